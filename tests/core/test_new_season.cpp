// The titles screen's button (the new season, its honours, a pending change
// of club, the career's end), the awards screen, and the transfer offer's
// flags and "Change Team".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Form8.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/League.h"
#include "support/Fakes.h"

using namespace ks;

// SetUp is also called inside a table loop to restore this state between rows.
class NewSeason : public test::GameFixture {
protected:
    // The German league as loaded, the player "Hans" at club 5, season 2
    // about to start, the titles screen in front with the navigation locked.
    void SetUp() override {
        // Opening the training screen and then loading Germany gives club lists that the tests
        // index by number; index 5 is the player's club.
        openTrainingScreen();
        ASSERT_TRUE(LoadLeague(game, "Germany"));
        auto& fs = game.Formstart();
        fs.land = "Germany";
        fs.nr = 5;
        auto& mdi = game.frmMDI();
        mdi.Label2.Caption = "Hans";
        mdi.Label10.Caption = game.Form3().List1.List(5);
        // staver keeps the career's clubs as "* name * "; a completed change of club appends the
        // new name in the same form.
        game.Form6().staver.Caption = "* " + club(5) + " * ";
        game.Form4().saison.Caption = "2";
        game.Form3().wetin.Caption = "out";
        game.Form2().swe = 7;
        // Locks toolbar positions 1 to 19 with LockAllItems; the tests check which positions and
        // menus the press gives back.
        NavigationLock(game, 1, 19, LockAllItems);
        // Touches the results screen so that it exists; after the press it is expected on top.
        game.erg();
        ShowAtCorner(game, game.titel());
    }
    std::string club(int i) { return game.Form3().List1.List(i); }
    auto& titles() { return game.titel(); }
    // In the Form6 honour rows, index 0 holds points and index 1 the number of titles, as the sums
    // and counts below read them.
    std::pair<std::string, std::string> pair(const std::array<Label, 2>& p) { return {p[0].Caption, p[1].Caption}; }
    bool usable(int pos) { return game.frmMDI().tlbMDI.Buttons[static_cast<size_t>(pos)].Enabled; }
    // The offer of club `swe` accepted in the present league.
    void acceptOwnLeagueOffer(int swe) {
        // Mimics the offer screen: swe names the offering club, and we[1] and we[2] take its name
        // and strength from the present lists before the accept button is pressed.
        auto& s = game.saison();
        game.Form2().swe = static_cast<int16_t>(swe);
        s.we[1].Caption = club(swe);
        s.we[2].Caption = game.Form3().List2.List(swe);
        s.wechsel_Click();
    }
};

// ---- honours and the European places that titles give ---------------------------

TEST_F(NewSeason, HonoursAreBookedAndTitlesQualifyTheClub) {
    // Each row lists which titles name the player ("ttor", "tfu") or club 5 (the rest), along with
    // the competition before and after and the points added.
    struct Case {
        const char* name;
        std::vector<const char*> won; // of "ttor", "tfu", "tme", "tpo", "tue", "tch"
        const char* wetinBefore;
        const char* wetinAfter;
        int points;
    };
    const Case cases[] = {
        {"top scorer and player of the year", {"ttor", "tfu"}, "out", "out", 130},
        {"all four club titles", {"tme", "tpo", "tue", "tch"}, "out", "Champions league", 110},
        {"cup with a Champions-league place", {"tpo"}, "Champions league", "Champions league", 20},
        {"cup without a place", {"tpo"}, "out", "UEFA-Cup", 20},
        {"UEFA cup without a place", {"tue"}, "out", "UEFA-Cup", 25},
        {"Champions league from the UEFA cup", {"tch"}, "UEFA-Cup", "Champions league", 35},
        {"nothing", {}, "UEFA-Cup", "UEFA-Cup", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& t = titles();
        auto& f6 = game.Form6();
        // All six honour rows start at zero except the league row, which holds 30 points and one
        // title; the check subtracts those 30, so the last row can confirm that nothing was added.
        for (auto* p : {&f6.konig, &f6.fuja, &f6.meis, &f6.pok, &f6.uefa, &f6.champ}) (*p)[0].Caption = (*p)[1].Caption = "0";
        f6.meis[0].Caption = "30";
        f6.meis[1].Caption = "1";
        // "someone else" keeps any title not named in the row from counting.
        for (auto* l : {&t.ttor, &t.tfu, &t.tme, &t.tpo, &t.tue, &t.tch}) l->Caption = "someone else";
        for (const char* w : c.won) {
            const std::string name = w;
            Label* l = name == "ttor" ? &t.ttor : name == "tfu" ? &t.tfu : name == "tme" ? &t.tme
                     : name == "tpo" ? &t.tpo : name == "tue" ? &t.tue : &t.tch;
            l->Caption = (name == "ttor" || name == "tfu") ? "Hans" : club(5);
        }
        game.Form3().wetin.Caption = c.wetinBefore;
        game.Form3().chpul.Visible = false;
        t.Command1.Caption = TitlesButton::NextSeason;
        t.Command1_Click();
        // A player-of-the-year title brings up the award screen; its button closes it before the
        // points are read.
        if (game.isLoaded<Form8>() && game.Form8().Visible) game.Form8().Command1_Click();
        double points = 0;
        for (auto* p : {&f6.konig, &f6.fuja, &f6.meis, &f6.pok, &f6.uefa, &f6.champ}) points += (*p)[0].Caption.num();
        // The rows fix the values: cup 20, UEFA cup 25 and Champions league 35. All four club
        // titles make 110, so the league title alone is worth 30, and top scorer plus player of
        // the year give 130.
        EXPECT_EQ(points - 30, c.points);
        // A cup win lifts a club that is out to the UEFA-Cup but does not lower one already in the
        // Champions league; a Champions-league win lifts a UEFA-Cup club.
        EXPECT_EQ(game.Form3().wetin.Caption, c.wetinAfter);
        // The points label shows only when the club newly reaches the Champions league.
        EXPECT_EQ(game.Form3().chpul.Visible, std::string(c.wetinAfter) == "Champions league" && std::string(c.wetinBefore) != "Champions league");
    }
    EXPECT_EQ(pair(game.Form6().meis), (std::pair<std::string, std::string>{"30", "1"})) << "the last row booked nothing";
}

TEST_F(NewSeason, SeasonNumberSetsTheTournamentPhase) {
    struct Case {
        const char* season;
        const char* wmem;
        const char* qual;
    };
    const Case cases[] = {
        {"2", "European championship", "qualified"}, {"3", "World Cup Qualification", "*"},
        {"4", "World Cup", "qualified"},             {"5", "European Cup Qualification", "*"},
        {"24", "World Cup", "qualified"},            {"25", "unchanged", "qualified"},
    };
    // Season 2 gives the European championship, and seasons 4 and 24 the World Cup, all with
    // "qualified"; seasons 3 and 5 give the qualifications with "*"; season 25 leaves both
    // captions as set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        auto& n = game.national();
        n.wmem.Caption = "unchanged";
        n.qual.Caption = "qualified";
        game.Form4().saison.Caption = c.season;
        titles().Command1_Click();
        EXPECT_EQ(n.wmem.Caption, c.wmem);
        EXPECT_EQ(n.qual.Caption, c.qual);
    }
}

TEST_F(NewSeason, PressStartsTheSeasonAndEndsOnThePaperOrTheAward) {
    auto& t = titles();
    auto& f3 = game.Form3();
    auto& f5 = game.Form5();
    // Cards, an injury, ausf and the disabled training button are preset so the checks can see the
    // press reset each of them.
    f5.karten.Caption = "4";
    f5.injured[0].Caption = "barred";
    f5.injured[1].Caption = "1";
    game.Form2().ausf = 1;
    game.Form1().Command1.Enabled = false;
    game.Form2().Spieltag = 0;
    game.Form2().cu = 5;
    // The club's strength entry is set to 77, so the check can see it copied to the main screen
    // and the season screen.
    f3.List2.SetList(5, "77");
    // All cup and European opponent labels are filled; the press sets European index 6 and cup
    // index 5 to "-" but leaves cup index 6.
    for (auto& l : f3.pogegner) l.Caption = "Cup club";
    for (auto& l : f3.intgegner) l.Caption = "Euro club";
    t.tauf[0].Caption = "up";
    t.welt.Visible = true;
    // tfu names the player, so the award screen must follow the press.
    t.tfu.Caption = "Hans";
    t.tme.Caption = "Champion FC";
    t.tpo.Caption = "Cup FC";
    t.tch.Caption = "Euro FC";
    t.Command1_Click();

    EXPECT_EQ(f5.karten.Caption, "0");
    EXPECT_EQ(f5.injured[0].Caption, "healthy");
    EXPECT_EQ(game.Form2().ausf, 0);
    EXPECT_TRUE(game.Form1().Command1.Enabled);
    EXPECT_EQ(f3.Label1[3].Caption, "77");
    EXPECT_EQ(game.saison().starke.text(), "77");
    EXPECT_EQ(game.Form2().cu, 0);
    EXPECT_EQ(f3.intgegner[6].Caption, "-");
    EXPECT_EQ(f3.pogegner[5].Caption, "-");
    EXPECT_EQ(f3.pogegner[6].Caption, "Cup club") << "the seventh cup entry keeps its value";
    EXPECT_EQ(t.tauf[0].Caption, "");
    EXPECT_FALSE(t.welt.Visible);
    EXPECT_EQ(t.Command1.Caption, TitlesButton::NextSeason);
    EXPECT_EQ(t.tch.Caption, "");
    EXPECT_EQ(t.tpo.Caption, "");

    // The player is footballer of the year: the award comes first, over the
    // titles screen, with the navigation locked.
    auto& f8 = game.Form8();
    // The award comes first: it shows over the titles screen, and the toolbar and save menu stay
    // locked until its own button is pressed.
    EXPECT_TRUE(f8.Visible);
    EXPECT_TRUE(t.Visible);
    EXPECT_EQ(f8.Label5.Caption, "footballer of the year");
    EXPECT_EQ(f8.Label1.Caption, "Hans");
    EXPECT_EQ(f8.Label2.Caption, "Champion FC");
    EXPECT_EQ(f8.Label3.Caption, "Cup FC");
    for (int p = 1; p <= 19; ++p) EXPECT_FALSE(usable(p)) << p;
    EXPECT_FALSE(game.frmMDI().mnuSpeichern.Enabled);
    // Closing the award hides both screens, leaves the results screen on top and unlocks positions
    // 1 to 19 and the four menus.
    f8.Command1_Click();
    EXPECT_FALSE(f8.Visible);
    EXPECT_FALSE(t.Visible);
    EXPECT_EQ(game.zOrder().back(), &game.erg());
    for (int p = 1; p <= 19; ++p) EXPECT_TRUE(usable(p)) << p;
    auto& m = game.frmMDI();
    EXPECT_TRUE(m.mnuNeu.Enabled && m.mnuÖffnen.Enabled && m.mnuSpeichern.Enabled && m.mnutor.Enabled);
}

TEST_F(NewSeason, GameOverModeLeavesOnlyStatisticsHighscoreAndNewGame) {
    // Each of the three end captions is tried in turn; the lock is applied again per row because
    // the press changes it.
    for (const char* caption : {TitlesButton::Relegated, TitlesButton::Over, TitlesButton::OverNoTransfer}) {
        SCOPED_TRACE(caption);
        NavigationLock(game, 1, 19, LockAllItems);
        auto& t = titles();
        t.Command1.Caption = caption;
        // Titles naming the player still add one to the konig count, but they bring no award once
        // the career ends.
        t.tfu.Caption = "Hans"; // no award after the career
        t.ttor.Caption = "Hans";
        const double before = game.Form6().konig[1].Caption.num();
        ShowAtCorner(game, t);
        t.Command1_Click();
        // Only positions 2 and 4 and the new-game menu stay usable.
        for (int p = 1; p <= 19; ++p) EXPECT_EQ(usable(p), p == 2 || p == 4) << p;
        auto& m = game.frmMDI();
        EXPECT_TRUE(m.mnuNeu.Enabled);
        EXPECT_FALSE(m.mnuÖffnen.Enabled || m.mnuSpeichern.Enabled || m.mnutor.Enabled);
        EXPECT_FALSE(game.isLoaded<Form8>() && game.Form8().Visible);
        EXPECT_EQ(game.zOrder().back(), &game.erg());
        EXPECT_EQ(t.Command1.Caption, TitlesButton::NextSeason);
        EXPECT_EQ(game.Form6().konig[1].Caption.num(), before + 1) << "the last season's honours still count";
    }
}

// ---- a pending change of club ------------------------------------------------------

TEST_F(NewSeason, TransferInsideTheLeagueTakesTheClubsPlaceAndCompetition) {
    struct Case {
        int tablePlace;
        const char* title; // "tch", "tpo" or ""
        const char* wetin;
    };
    // The old club was in the Champions league, so each row shows that the competition comes from
    // the new club. Index 1 or a Champions-league win gives the Champions league, index 4 with a
    // cup the UEFA-Cup, and index 12 with no title "out".
    const Case cases[] = {
        {1, "tpo", "Champions league"}, {9, "tch", "Champions league"}, {4, "tpo", "UEFA-Cup"}, {12, "", "out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tablePlace);
        // Runs the fixture again, so each row starts from club 5 in Germany.
        SetUp();
        auto& f3 = game.Form3();
        const std::string target = club(7);
        // The target club stands at the given place of the final table.
        const int at = std::find(f3.tabver.items.begin(), f3.tabver.items.end(), target) - f3.tabver.items.begin();
        // Swaps the target with whatever stood at the row's index of the final-table list.
        std::swap(f3.tabver.items[static_cast<size_t>(at)], f3.tabver.items[static_cast<size_t>(c.tablePlace)]);
        f3.wetin.Caption = "Champions league";
        f3.chpu.Visible = f3.chpul.Visible = true;
        auto& t = titles();
        t.tch.Caption = std::string(c.title) == "tch" ? target : "other";
        t.tpo.Caption = std::string(c.title) == "tpo" ? target : "other";
        t.tue.Caption = "other";
        acceptOwnLeagueOffer(7);
        t.Command1_Click();
        EXPECT_EQ(game.frmMDI().Label10.Caption, target);
        EXPECT_EQ(game.Formstart().nr, 7);
        EXPECT_EQ(f3.Label1[2].Caption, target);
        EXPECT_EQ(f3.Label1[3].Caption, f3.List2.List(7));
        EXPECT_EQ(game.Formstart().land, "Germany");
        // After a completed change, fan support restarts at "1" and coach support at "2".
        EXPECT_EQ(game.Form4().fabo.Caption, "1");
        EXPECT_EQ(game.Form4().trbo.Caption, "2");
        EXPECT_EQ(game.Form6().staver.Caption, "* " + club(5) + " * " + target + " * ");
        EXPECT_EQ(f3.wetin.Caption, c.wetin);
        EXPECT_EQ(f3.chpul.Visible, std::string(c.wetin) == "Champions league");
        // A completed change clears the remembered old-club name and the pending flag.
        EXPECT_TRUE(game.saison().veralt.text().empty());
        EXPECT_EQ(game.saison().wechsleja, 0);
    }
}

TEST_F(NewSeason, TransferToARelegatedClubIsDropped) {
    auto& t = titles();
    const std::string own = club(5);
    const std::string target = club(7);
    acceptOwnLeagueOffer(7);
    // With the target named in tab[1], the press refuses the change and shows the box checked
    // below.
    t.tab[1].Caption = target;
    // The old club's cup win lifts it from "out" to the UEFA-Cup, and the cup is booked exactly
    // once.
    t.tpo.Caption = own; // the old club's cup win still lifts it
    game.Form3().wetin.Caption = "out";
    const double cups = game.Form6().pok[1].Caption.num();
    t.Command1_Click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "You better stay with your old team, since your new team plays in the second league now.");
    EXPECT_EQ(ui.boxes[0].title, "no transfer");
    EXPECT_EQ(game.frmMDI().Label10.Caption, own);
    EXPECT_EQ(game.Formstart().nr, 5);
    EXPECT_EQ(game.Form6().pok[1].Caption.num(), cups + 1) << "booked once";
    EXPECT_EQ(game.Form3().wetin.Caption, "UEFA-Cup");
    EXPECT_TRUE(game.saison().veralt.text().empty());
}

TEST_F(NewSeason, TransferAbroadLoadsTheLeagueAndKeepsTheNation) {
    auto& s = game.saison();
    game.national().nation.Caption = "Germany";
    game.Formstart().landnr = 1;
    game.Form2().swe = 5;
    // Image1 index 3 is Spain; the offer is read from Spain's club file at record swe, here 5.
    s.Image1_Click(3); // Spain
    std::string problem;
    // The test reads the same file itself to learn which name and strength record 5 holds.
    auto spain = readClubFile(game, "fussball.spanien", problem);
    ASSERT_TRUE(spain);
    EXPECT_EQ(s.we[1].Caption, spain->names[5]);
    EXPECT_EQ(s.we[2].Caption, spain->strengths[5]);
    EXPECT_EQ(s.we[3].Caption, " would like to engage you.");
    s.wechsel_Click();
    titles().Command1_Click();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(game.Formstart().land, "Spain");
    // Spain's league has 20 clubs, so its last index is 19, against 17 for Germany.
    EXPECT_EQ(game.LeagueLastIndex, 19);
    // The national team stays with the player's country: landnr and the nation caption do not
    // follow the club abroad.
    EXPECT_EQ(game.Formstart().landnr, 1);
    EXPECT_EQ(game.national().nation.Caption, "Germany");
    EXPECT_EQ(game.frmMDI().Label10.Caption, spain->names[5]);
    EXPECT_EQ(game.Form3().List1.List(5), spain->names[5]);
    EXPECT_EQ(game.Form3().Label1[3].Caption, spain->strengths[5]);
    // Place 5 of the newly loaded league's order.
    EXPECT_EQ(game.Form3().wetin.Caption, "UEFA-Cup");
    EXPECT_TRUE(s.offerCountry.empty());
}

// ---- the offer's flags and "Change Team" --------------------------------------------

TEST_F(NewSeason, FlagOfThePresentLeagueShowsTheOfferAgainWithoutAFile) {
    auto& s = game.saison();
    game.Form2().swe = 7;
    // Removing the German club file shows that the own-league flag takes the offer from the lists
    // already loaded.
    std::filesystem::remove(folder.file("fussball.verein")); // not read for the own league
    s.Image1_Click(0);
    EXPECT_EQ(s.we[1].Caption, club(7));
    EXPECT_EQ(s.we[2].Caption, game.Form3().List2.List(7));
    EXPECT_EQ(s.offerCountry, "Germany");
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(NewSeason, FlagOnAMissingOrShortFileChangesNothing) {
    struct Case {
        const char* what;
        std::string bytes; // empty: the file is missing
    };
    std::string sevenClubs;
    // Each record is a name line followed by a strength line, so this file holds seven records.
    for (int i = 0; i < 7; ++i) sevenClubs += "Club " + std::to_string(i) + "\r\n60\r\n";
    for (const Case& c : {Case{"missing", ""}, Case{"short", sevenClubs}}) {
        SCOPED_TRACE(c.what);
        auto& s = game.saison();
        // Clicking the own flag first leaves Germany as the remembered country, so the check can
        // see that a failed read does not replace it.
        s.Image1_Click(0); // the present league is remembered first
        s.we[1].Caption = "Offered FC";
        s.we[2].Caption = "66";
        // swe 7 is the eighth record, one more than the short file holds.
        game.Form2().swe = 7; // record 7 needs eight records
        if (c.bytes.empty()) std::filesystem::remove(folder.file("fussball.italien"));
        else folder.write("fussball.italien", c.bytes);
        ui.boxes.clear();
        // A missing or short Italian file shows one box naming it and leaves the offer labels and
        // the country unchanged.
        s.Image1_Click(4);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_NE(ui.boxes[0].text.find("fussball.italien"), std::string::npos);
        EXPECT_EQ(s.we[1].Caption, "Offered FC");
        EXPECT_EQ(s.we[2].Caption, "66");
        EXPECT_EQ(s.offerCountry, "Germany");
    }
}

TEST_F(NewSeason, ChangeTeamBooksTheRaiseOnce) {
    struct Case {
        const char* steig;
        int level, after;
    };
    // A pending raise at level 8 moves the level to 9, no raise keeps 8, and a raise at level 10
    // keeps 10.
    for (Case c : {Case{"1", 8, 9}, {"0", 8, 8}, {"1", 10, 10}}) {
        SCOPED_TRACE(std::string(c.steig) + "/" + std::to_string(c.level));
        auto& s = game.saison();
        auto& f5 = game.Form5();
        s.Steig.Caption = c.steig;
        s.gehalt.Caption = "130000";
        game.Form2().gesu = static_cast<int16_t>(c.level);
        // The salary label starts at the amount for the current level, so after the change it must
        // equal salaryOf for the new level.
        f5.Label1[6].Caption = std::to_string(game.Form2().salaryOf(c.level));
        f5.Label1[7].Caption = "1000";
        f5.Label1[9].Caption = "5000";
        s.wechsel.Visible = true;
        acceptOwnLeagueOffer(7);
        const bool raise = c.after != c.level;
        EXPECT_EQ(game.Form2().gesu, c.after);
        EXPECT_EQ(f5.Label1[6].Caption, std::to_string(game.Form2().salaryOf(c.after)));
        // With a raise, gehalt goes from 130000 to 200000 and the labels at index 7 and 9 each
        // gain 20000; without one, all three stay.
        EXPECT_EQ(s.gehalt.Caption, raise ? "200000" : "130000");
        EXPECT_EQ(f5.Label1[7].Caption, raise ? "21000" : "1000");
        EXPECT_EQ(f5.Label1[9].Caption, raise ? "25000" : "5000");
        // Steig returns to 0 in every row, which is what keeps the raise from being booked a
        // second time.
        EXPECT_EQ(s.Steig.Caption, "0");
        EXPECT_EQ(s.wechsleja, 1);
        // The change is now pending: the flag is set, veralt holds the target's name, and the
        // accept button and own flag are hidden.
        EXPECT_EQ(s.veralt.text(), club(7));
        EXPECT_FALSE(s.wechsel.Visible);
        EXPECT_FALSE(s.Image1[0].Visible);
    }
}

// A foreign flag clicked in a season whose offer was then left: the country
// is forgotten with the press, so next season's offer from the own league
// does not carry the player into that country's league.
TEST_F(NewSeason, ForgottenOfferDoesNotLeaveAStaleCountry) {
    auto& s = game.saison();
    // England is clicked and then left without accepting; the press must forget it.
    s.Image1_Click(1); // England, then no "Change Team"
    EXPECT_EQ(s.offerCountry, "England");
    titles().Command1_Click();
    EXPECT_TRUE(s.offerCountry.empty());

    game.Form4().saison.Caption = "3";
    NavigationLock(game, 1, 19, LockAllItems);
    // Next season's own-league offer is accepted without a flag click; the press keeps Germany and
    // its 18 clubs and moves the player to club 7.
    acceptOwnLeagueOffer(7); // accepted without a flag click
    const std::string target = club(7);
    titles().Command1_Click();
    EXPECT_EQ(game.Formstart().land, "Germany");
    EXPECT_EQ(game.LeagueLastIndex, 17);
    EXPECT_EQ(game.frmMDI().Label10.Caption, target);
}

TEST_F(NewSeason, FailedLeagueLoadKeepsTheOldClubAndLeague) {
    auto& s = game.saison();
    game.Form2().swe = 5;
    game.Form4().fabo.Caption = "7";
    // France's club file reads fine at the click; removing its scorer file afterwards makes
    // loading the league fail only at the press.
    s.Image1_Click(2); // France, read fine
    s.wechsel_Click();
    std::filesystem::remove(folder.file("torj.frankreich")); // the league can no longer be loaded
    const std::string own = club(5);
    const auto clubs = game.Form3().List1.items;
    titles().Command1_Click();
    // Two boxes appear: first the file problem, then the refusal titled "no transfer".
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_NE(ui.boxes[0].text.find("torj.frankreich"), std::string::npos);
    EXPECT_EQ(ui.boxes[1].title, "no transfer");
    EXPECT_EQ(game.Formstart().land, "Germany");
    EXPECT_EQ(game.Formstart().nr, 5);
    EXPECT_EQ(game.frmMDI().Label10.Caption, own);
    EXPECT_EQ(game.Form3().List1.items, clubs);
    // Fan support keeps its 7, unlike a completed change, which resets it to "1".
    EXPECT_EQ(game.Form4().fabo.Caption, "7");
    EXPECT_TRUE(s.offerCountry.empty());
    EXPECT_TRUE(s.veralt.text().empty());
    EXPECT_EQ(game.Form6().staver.Caption, "* " + own + " * ");
    EXPECT_EQ(game.zOrder().back(), &game.erg()) << "the season starts all the same";
}
