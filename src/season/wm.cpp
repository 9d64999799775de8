/*
 * Runs the summer tournament screen: the constructor lays out the design captions, and the
 * button's caption chooses between setting up the next match and closing the summer. nextMatch
 * takes the row from the match number, settles the player's role, his injury or ban count and his
 * fitness cost, fills the match-day screen and hands over to it, then advances the number. end
 * clears the results, passes the winner and tournament name to the titles screen, resets the news
 * and the national screen, grants the title when it was earned and opens the titles screen.
 */
#include "season/wm.h"

#include <algorithm>

#include "chance/erg.h"
#include "core/Text.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

ks::wm& Game::wm() { return get<ks::wm>(); }

// Design values: the schedule reads "Spielplan" until the first draw.
wm::wm(Game& g) : Screen(g, "wm") {
    Picture1.list = "flags";
    for (size_t k = 0; k < 7; ++k) {
        bo[k].Caption = "Spielplan";
        geg[k].Caption = "Spielplan";
        st[k].Caption = "-";
        put[k].Caption = ":";
    }
    for (auto& s : gegst) {
        s.Caption = "Spielplan";
        s.Visible = false;
    }
    const char* rounds[4] = {"2. round", "Quarter-finals", "Semifinal", "Final"};
    // Rows 3 to 6 take the knockout headings: k - 3 maps row 3 to "2. round" and row 6 to "Final".
    for (size_t k = 3; k <= 6; ++k) ru[k].Caption = rounds[k - 3];
    // Group rows 0 to 2 show no separators or heading of their own; Label2 0 to 2 and 3, 6, 9
    // stand in for them.
    for (size_t k : {0, 1, 2}) {
        st[k].Visible = false;
        put[k].Visible = false;
        ru[k].Visible = false;
    }
    for (size_t k = 3; k <= 6; ++k) showRow(k, false);
    we[7].Caption = "Winner:";
    we[7].Visible = false;
    for (size_t k = 0; k < 7; ++k) we[k].Visible = false;
    welt.Caption = "Weltmeister";
    welt.Visible = false;
    spnr.Caption = "1";
    nsp.Caption = "the next match";
    wmp.Caption = "0";
    tore.Caption = "0";
    fit.Caption = "Fitness:";
    tot.Caption = "Total";
    Frame1.Caption = "";
    eins[0].Caption = "yes";
    eins[0].Value = true;
    // Only eins[0] and ein[1] are on screen; with eins[0] chosen, the default is full action at 5
    // fitness a match.
    ein[1].Caption = "no";
    ein[0].Visible = false;
    ueber.Caption = "Neuer Spieler bei";
    spa.Caption = "Neuer Spieler bei";

    for (auto& l : Label2) l.Visible = false;
    auto label2 = [&](size_t i, const char* text) {
        Label2[i].Caption = text;
        Label2[i].Visible = true;
    };
    for (size_t i : {0, 1, 2}) label2(i, "-");
    for (size_t i : {3, 6, 9}) label2(i, ":");
    label2(10, "Points:");
    label2(16, "actual score:");
    label2(30, "Match");
    label2(32, "1. round");
    label2(35, "Training");
    label2(36, "World Sport");
    const char* l1[6] = {"Physical fitness:", "", "", "Total:", "skills", "Exercising with full action?"};
    for (size_t i = 0; i < Label1.size(); ++i) {
        Label1[i].Caption = l1[i];
        Label1[i].Visible = *l1[i] != '\0';
    }
    Command1.Caption = "next match";
    Image2.list = ImageList;
    Image2.number = 1;
}

void wm::showRow(size_t k, bool visible) {
    if (k >= bo.size()) return;
    for (Label* l : {&ru[k], &bo[k], &st[k], &geg[k], &tb[k], &ta[k], &put[k]}) l->Visible = visible;
}

// The two one-button arrays act as a single yes/no pair: choosing one clears the other, and any
// other index does nothing.
void wm::eins_Click(int Index) {
    if (Index != 0) return;
    eins[0].Value = true;
    ein[1].Value = false;
}

void wm::ein_Click(int Index) {
    if (Index != 1) return;
    ein[1].Value = true;
    eins[0].Value = false;
}

void wm::Command1_Click() {
    // Compared exactly; any other caption plays the next match.
    if (Command1.Caption == "End") return end();
    nextMatch();
}

void wm::nextMatch() {
    Game& g = game;
    auto& f1 = g.Form1();
    auto& f2 = g.Form2();
    auto& f4 = g.Form4();
    auto& f5 = g.Form5();
    // Rows past the final do not exist; the button reads "End" long before.
    const int k = clampedInt(spnr.Caption.num()) - 1;
    if (k < 0 || k > 6) return;
    const size_t row = static_cast<size_t>(k);

    f2.Command1.Visible = false;
    // Example: nT[6] at 450 gives 4, dif is 1 and nabo 7 gives 3, so the score is 8, enough for
    // the field; 3 to 7 means the bench, below 3 the stand.
    const double lineupScore = Int(f1.nT[6].Caption.num() / 100) + f1.dif + Int(f4.nabo.Caption.num() / 2);
    f2.halftime = 45;
    // A kader below 2 puts the player in the audience whatever the score, and it also skips the
    // fitness cost below.
    if (f2.kader < 2) {
        f2.aufg.Caption = PlayerStatus::Audience;
    } else if (lineupScore >= 8) {
        f2.aufg.Caption = PlayerStatus::OnTheField;
        // Every tournament match is a national match, the first one too.
        f4.spi[3].Caption = str(f4.spi[3].Caption.num() + 1);
        f4.spito[3].Caption = str(f4.spito[3].Caption.num() + 1);
    } else if (lineupScore >= 3) {
        f2.aufg.Caption = PlayerStatus::OnTheBench;
    } else {
        f2.aufg.Caption = PlayerStatus::OnTheStand;
    }
    // Injuries heal and bans are served in tournament matches too. A count
    // that has run out ends the injury or ban, whatever brought it to 0.
    for (const char* state : {PlayerStatus::Injured, PlayerStatus::Barred}) {
        if (f5.injured[0].Caption != state) continue;
        f2.aufg.Caption = state;
        f2.ausf = sat16(std::max(0, f2.ausf - 1));
        const double left = std::max(0.0, f5.injured[1].Caption.num() - 1);
        f5.injured[1].Caption = str(left);
        if (left <= 0) f5.injured[0].Caption = "healthy";
    }
    f2.start.Visible = true;
    f2.halftime = 45;
    // The cost comes off the skills as they stand: goals and chances since
    // the draw have moved them, and the total must keep following them.
    fit.Caption = str(Int(f1.Label3[5].Caption.num()));
    tot.Caption = str(Int(f1.Label3[6].Caption.num()));
    // Example: fitness 12 with full action drops to 7 and the total falls by 5 as well; below 10
    // nothing is taken.
    if (f2.kader >= 2 && fit.Caption.num() >= 10) {
        const int cost = eins[0].Value ? 5 : 2;
        fit.Caption = str(Int(fit.Caption.num()) - cost);
        f1.Label3[5].Caption = fit.Caption;
        tot.Caption = str(Int(tot.Caption.num()) - cost);
        f1.Label3[6].Caption = tot.Caption;
    }
    const bool ec = tur.Caption == TournamentName::EuropeanChampionship;
    f2.Label2[0].Caption = ec ? "EC match" : "WC match";
    f2.Label2[4].Caption = ec ? "EC-stadium" : "WC-stadium";
    f2.Label2[1].Caption = spnr.Caption;
    f2.Label2[2].Caption = bo[row].Caption;
    f2.Label2[3].Caption = geg[row].Caption;
    f2.Label2[5].Caption = nast.Caption;
    f2.Label2[6].Caption = gegst[row].Caption;
    g.hide(*this);
    if (auto* paper = g.find<erg>()) g.hide(*paper);
    f2.Spielart = Competition::National;
    ShowAtCorner(g, f2);
    // The number advances only after Form2 has copied it, so the match day shows the match being
    // played.
    spnr.Caption = str(Int(spnr.Caption.num()) + 1);
}

void wm::end() {
    Game& g = game;
    for (size_t k = 0; k < 7; ++k) {
        tb[k].Caption = "";
        ta[k].Caption = "";
    }
    auto& f4 = g.Form4();
    // The national goal and match counters start over; nextMatch counted each tournament match in
    // spi[3].
    f4.Tor[3].Caption = "0";
    f4.spi[3].Caption = "0";
    Command1.Caption = "next match";
    auto& t = g.titel();
    // The winner and the tournament name must reach the titles screen before tur and welt are
    // emptied further down.
    t.welt.Caption = welt.Caption;
    t.weltu.Caption = tur.Caption;
    t.welt.Visible = true;
    t.weltu.Visible = true;
    auto& mdi = g.frmMDI();
    auto& paper = g.erg();
    paper.ueber.Caption = "The new season starts!";
    paper.Label2[0].Caption = "Dori - Sports Magazine";
    paper.spa.Caption = mdi.Label2.Caption + " looks forward to the new season.";
    paper.spaz.Caption = "-";
    auto& nat = g.national();
    nat.nagegner[0].Caption = "-";
    nat.nagegner[1].Caption = "-";
    auto& f3 = g.Form3();
    f3.Label1[3].Caption = g.saison().starke.text();
    f3.Label1[2].Caption = mdi.Label10.Caption;
    auto& f2 = g.Form2();
    // A title only for a nation that really won, with the player in its squad.
    if (f2.kader >= 2 && welt.Caption == nation.Caption) {
        auto& f6 = g.Form6();
        const bool ec = tur.Caption == TournamentName::EuropeanChampionship;
        // A won tournament adds one to the count and 60 points for a World Cup or 40 for a
        // European championship to honour[0].
        auto& honour = ec ? f6.euro : f6.wm;
        honour[1].Caption = str(Int(honour[1].Caption.num()) + 1);
        honour[0].Caption = str(Int(honour[0].Caption.num()) + (ec ? 40 : 60));
    }
    f2.Command1.Visible = true;
    f2.gewna = 1;
    // An empty tur marks that no tournament runs; spnr back at 1 restarts the schedule.
    tur.Caption = "";
    spnr.Caption = "1";
    we[7].Visible = false;
    welt.Visible = false;
    for (size_t k = 3; k <= 6; ++k) showRow(k, false);
    g.hide(*this);
    NavigationLock(g, 1, 19, 0);
    f2.Label2[0].Caption = "match day";
    nat.qual.Caption = "*";
    f2.Label2[1].Caption = "0";
    f2.Label2[4].Caption = "-";
    welt.Caption = "";
    tore.Caption = "0";
    wmp.Caption = "0";
    ShowAtCorner(g, t);
}

} // namespace ks
