// The titles screen's button: the next season starts, the finished season's
// honours are booked, titles may qualify the club for a European
// competition, a pending change of club is carried out, and the game goes
// on with the awards screen or the newspaper. In the game-over mode the same
// press closes the career.

#include <string>

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "match/Form2.h"
#include "season/Form8.h"
#include "season/SeasonEnd.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

namespace {

// The national team's phase for the season that starts: the four-season
// cycle from season 2 to 24; a qualification season opens it again.
void TournamentPhase(Game& g) {
    const std::string season = g.Form4().saison.Caption;
    auto& n = g.national();
    for (int k = 2; k <= 24; ++k) {
        if (season != std::to_string(k)) continue;
        switch (k % 4) {
        case 2: n.wmem.Caption = "European championship"; break;
        case 3: n.wmem.Caption = "World Cup Qualification"; n.qual.Caption = "*"; break;
        case 0: n.wmem.Caption = "World Cup"; break;
        default: n.wmem.Caption = "European Cup Qualification"; n.qual.Caption = "*"; break;
        }
    }
}

// The own strength as the club list holds it after the season end's drift.
void OwnStrengthFromTheList(Game& g) {
    const std::string strength = g.Form3().List2.List(g.Formstart().nr);
    g.saison().starke = strength;
    g.Form3().Label1[3].Caption = strength;
}

void PerSeasonResets(Game& g) {
    auto& s = g.saison();
    g.Form5().karten.Caption = "0";
    s.Steig.Caption = "0";
    EndOutages(g);
    OwnStrengthFromTheList(g);
    g.Form2().Spieltag = 0;
    g.Form2().cu = 0;
    // Group points stay 0 in a season outside the Champions league:
    // FinalWinnersFromTheTieRecords takes points above 0 to mean that competition.
    g.Form3().chpu.Caption = "0";
    for (auto& l : g.titel().tauf) l.Caption = "";
    for (auto& l : s.we) l.Caption = "";
}

// After the career: the statistics, the high score and a new game only.
void GameOverNavigation(Game& g) {
    NavigationLock(g, 1, 19, LockLoad | LockSave | LockBeatGoalie);
    NavigationUnlock(g, 2, 2, LockNew);
    NavigationUnlock(g, 4, 4, 0);
}

void ClearOpponentLists(Game& g) {
    auto& f3 = g.Form3();
    for (auto& l : f3.intgegner) l.Caption = "-";
    for (size_t i = 0; i <= 5; ++i) f3.pogegner[i].Caption = "-";
    g.titel().welt.Visible = false;
    g.titel().weltu.Visible = false;
}

// Adds one title and its points to an honour pair of the career score.
void Book(std::array<Label, 2>& pair, int points) {
    pair[1].Caption = str(whole(pair[1]) + 1);
    pair[0].Caption = str(whole(pair[0]) + points);
}

void CareerHonours(Game& g) {
    auto& t = g.titel();
    auto& f6 = g.Form6();
    const std::string player = g.frmMDI().Label2.Caption;
    const std::string club = g.frmMDI().Label10.Caption;
    if (t.ttor.Caption == player) Book(f6.konig, 80);
    if (t.tfu.Caption == player) Book(f6.fuja, 50);
    if (t.tme.Caption == club) Book(f6.meis, 30);
    if (t.tpo.Caption == club) Book(f6.pok, 20);
    if (t.tue.Caption == club) Book(f6.uefa, 25);
    if (t.tch.Caption == club) Book(f6.champ, 35);
}

void PlayChampionsLeague(Form3& f3) {
    f3.wetin.Caption = "Champions league";
    f3.chpu.Caption = "0";
    f3.chpu.Visible = true;
    f3.chpul.Visible = true;
}

// A cup or UEFA-cup win lifts a club without a European place; a
// Champions-league win takes the club there whatever it had.
void TitleQualification(Game& g) {
    auto& t = g.titel();
    auto& f3 = g.Form3();
    const std::string club = g.frmMDI().Label10.Caption;
    if (t.tpo.Caption == club && f3.wetin.Caption == "out") f3.wetin.Caption = "UEFA-Cup";
    if (t.tue.Caption == club && f3.wetin.Caption == "out") f3.wetin.Caption = "UEFA-Cup";
    if (t.tch.Caption == club && f3.wetin.Caption != "Champions league") PlayChampionsLeague(f3);
}

// The move stays undone: the old club keeps the player and its titles count.
void StayWithTheOldClub(Game& g, const char* text) {
    g.saison().veralt = "";
    g.ui.msgBox(text, "no transfer", MsgButtons::OK);
    TitleQualification(g);
}

// The new club's European competition: its place in the table (the newly
// loaded league's order after a move abroad), then its titles.
void NewClubsCompetition(Game& g, const std::string& club) {
    auto& f3 = g.Form3();
    auto& t = g.titel();
    f3.wetin.Caption = "out";
    for (int p = 0; p <= 2; ++p)
        if (f3.tabver.List(p) == club) PlayChampionsLeague(f3);
    for (int p = 3; p <= 5; ++p)
        if (f3.tabver.List(p) == club) f3.wetin.Caption = "UEFA-Cup";
    if (t.tch.Caption == club) PlayChampionsLeague(f3);
    if ((t.tue.Caption == club || t.tpo.Caption == club) && f3.wetin.Caption == "out") f3.wetin.Caption = "UEFA-Cup";
}

void PendingTransfer(Game& g) {
    auto& s = g.saison();
    auto& t = g.titel();
    const std::string club = s.veralt.text();
    for (auto& relegated : t.tab) {
        if (relegated.Caption == club) {
            StayWithTheOldClub(g, "You better stay with your old team, since your new team plays in the second league now.");
            return;
        }
    }
    auto& f3 = g.Form3();
    // Carried out also when the accepted flag was lost: a named club is enough.
    s.wechsleja = 0;
    if (!s.wechsela()) {
        StayWithTheOldClub(g, ("The move to " + club + " cannot be made, you stay with your old team.").c_str());
        return;
    }
    f3.chpu.Visible = false;
    f3.chpul.Visible = false;
    g.Formstart().nr = g.Form2().swe;
    g.frmMDI().Label10.Caption = club;
    OwnStrengthFromTheList(g);
    f3.Label1[2].Caption = club;
    g.Form6().staver.Caption = g.Form6().staver.Caption.str() + club + " * ";
    NewClubsCompetition(g, club);
}

// The footballer of the year sees his award first; everyone else the paper.
void AwardsOrNewspaper(Game& g, bool gameOver) {
    auto& t = g.titel();
    if (!gameOver && t.tfu.Caption == g.frmMDI().Label2.Caption) {
        NavigationLock(g, 1, 19, LockAllItems);
        auto& f8 = g.Form8();
        f8.Label5.Caption = t.Label2[8].Caption;
        f8.Label1.Caption = t.tfu.Caption;
        f8.Label2.Caption = t.tme.Caption;
        f8.Label3.Caption = t.tpo.Caption;
        t.tpo.Caption = "";
        ShowAtCorner(g, f8);
        return;
    }
    t.tpo.Caption = "";
    g.hide(g.saison());
    g.hide(t);
    ShowAtCorner(g, g.erg());
}

} // namespace

void titel::Command1_Click() {
    Game& g = game;
    const bool gameOver = IsGameOverCaption(Command1.Caption);
    TournamentPhase(g);
    PerSeasonResets(g);
    if (gameOver) GameOverNavigation(g);
    ClearOpponentLists(g);
    CareerHonours(g);
    auto& s = g.saison();
    if (s.veralt.text().empty()) TitleQualification(g);
    else PendingTransfer(g);
    // Nothing pending survives the press, nor the country of a flag clicked for it.
    s.veralt = "";
    s.offerCountry = "";
    if (!gameOver) NavigationUnlock(g, 1, 19, LockAllItems);
    Command1.Caption = TitlesButton::NextSeason;
    tch.Caption = "";
    tue.Caption = "";
    AwardsOrNewspaper(g, gameOver);
}

} // namespace ks
