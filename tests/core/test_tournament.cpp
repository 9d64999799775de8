// The tournament summer: the draw of the seven opponents, the tournament
// screen's button, the bookings after each match and the national coach's
// three actions.

#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/SeasonEnd.h"
#include "season/Tournament.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "season/wm.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "support/Fakes.h"
#include "support/Pools.h"

using namespace ks;
using ks::test::fillPool;

namespace {

// The draw that makes round(rnd * span) come out at t.
double drawFor(int t, int span) { return t < span ? (t + 0.2) / span : (t - 0.2) / span; }

} // namespace

// Fills the World Cup pool with 54 entries and the European pool with 34, with their strength
// lists. It also sets the own nation Kestria at strength 72 and qualified, the player Ana at club
// FC Home, the club strength 61, fitness 80 and total 400. The End step later restores FC Home and
// 61 into Form3.
class Tournament : public test::GameFixture {
protected:
    void SetUp() override {
        openTrainingScreen();
        auto& f3 = game.Form3();
        fillPool(f3.na, f3.nast, "Na", 54);
        fillPool(f3.nae, f3.naest, "Nae", 34);
        auto& nat = game.national();
        nat.nation.Caption = "Kestria";
        nat.nast.Caption = "72";
        nat.qual.Caption = "qualified";
        game.frmMDI().Label2.Caption = "Ana";
        game.frmMDI().Label10.Caption = "FC Home";
        game.saison().starke = "61";
        game.Form1().Label3[5].Caption = "80";
        game.Form1().Label3[6].Caption = "400";
        // A kader of 3 puts Ana in the tournament team; kader 1 leaves her out, as the draw's news
        // and the match statuses below show.
        game.Form2().kader = 3;
    }
    wm& w() { return game.wm(); }
    Form2& f2() { return game.Form2(); }
    // The seven opponents in schedule order, from the first group match to the final.
    std::vector<std::string> opponents() {
        std::vector<std::string> out;
        for (auto& l : w().geg) out.push_back(l.Caption);
        return out;
    }
    // Draws x = base + t for each of the seven rows, given as t and span.
    void script(std::initializer_list<std::pair<int, int>> rows) {
        // For t below span the draw is (t + 0.2) / span, so rnd * span is t + 0.2 and rounds to t.
        // For example, drawFor(2, 16) = 0.1375 gives 2.2, which rounds to 2. At t == span the draw
        // is (t - 0.2) / span, which keeps it below 1.
        for (auto [t, span] : rows) rnd.push({drawFor(t, span)});
    }
    // The draw must return true, use every scripted draw, and reseed once for each of the seven
    // opponents.
    void draw(const char* season) {
        game.Form4().saison.Caption = season;
        rnd.reseeds = 0;
        ASSERT_TRUE(TournamentDraw(game));
        EXPECT_TRUE(rnd.script.empty());
        EXPECT_EQ(rnd.reseeds, 7);
    }
};

// World Cup in seasons 5 and 25, European championship in 7 and 3, nothing in 6 or 29. Any qual
// caption other than "qualified", including "*", means no tournament.
TEST_F(Tournament, OnlyAQualifiedNationPlaysAndOnlyInItsSummers) {
    struct Case {
        const char* season;
        const char* qual;
        const char* tournament;
    } cases[] = {
        {"5", "qualified", "World Cup"},          {"25", "qualified", "World Cup"},
        {"7", "qualified", "European championship"}, {"3", "qualified", "European championship"},
        {"6", "qualified", ""},                   {"29", "qualified", ""},
        {"9", "not qualified", ""},               {"9", "*", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.season) + " " + c.qual);
        // Unloading wm makes every case start from a freshly loaded tournament screen.
        game.unload<wm>();
        game.national().qual.Caption = c.qual;
        game.Form4().saison.Caption = c.season;
        // Seven draws are queued either way, so the count left over tells whether a draw took
        // place.
        rnd.script.assign(7, 0.5);
        const bool summer = *c.tournament != '\0';
        EXPECT_EQ(TournamentDraw(game), summer);
        if (summer) {
            EXPECT_EQ(w().tur.Caption, c.tournament);
            EXPECT_TRUE(w().Visible);
        } else {
            EXPECT_EQ(rnd.script.size(), 7u); // no draw at all
        }
    }
}

TEST_F(Tournament, TheSeasonEndOpensTheSummerOfAQualifiedNation) {
    // Season 5 is a World Cup summer and opens wm in front, while season 6 opens the titles screen
    // instead. The season screen is hidden in both cases.
    for (const char* season : {"5", "6"}) {
        SCOPED_TRACE(season);
        game.unload<wm>();
        game.Form4().saison.Caption = season;
        game.show(game.saison());
        rnd.script.assign(7, 0.5);
        TitlesOrTournamentSummer(game);
        const bool summer = std::string(season) == "5";
        EXPECT_EQ(game.isLoaded<wm>() && w().Visible, summer);
        EXPECT_EQ(game.titel().Visible, !summer);
        EXPECT_FALSE(game.saison().Visible);
        EXPECT_EQ(game.zOrder().back()->name(), std::string(summer ? "wm" : "titel"));
    }
}

TEST_F(Tournament, TheDrawFillsTheScheduleAndTheNews) {
    // With t = 0 in every row, each opponent is its row's base entry: Na30, Na15, Na7, Na16, Na4
    // and Na0, with Na1 last.
    script({{0, 16}, {0, 14}, {0, 12}, {0, 20}, {0, 14}, {0, 16}, {0, 7}});
    draw("9");
    EXPECT_EQ(opponents(), (std::vector<std::string>{"Na30", "Na15", "Na7", "Na16", "Na4", "Na0", "Na1"}));
    EXPECT_EQ(w().gegst[0].Caption, "80");
    EXPECT_EQ(w().bo[6].Caption, "Kestria");
    EXPECT_EQ(w().nation.Caption, "Kestria");
    EXPECT_EQ(w().nast.Caption, "72");
    EXPECT_EQ(w().spnr.Caption, "1");
    EXPECT_EQ(w().nsp.Caption, "Na30");
    EXPECT_EQ(w().nspst.Caption, "80");
    // The fitness and total on the tournament screen are copied from Form1.Label3[5] and [6] at
    // the draw.
    EXPECT_EQ(w().fit.Caption, "80");
    EXPECT_EQ(w().tot.Caption, "400");
    EXPECT_EQ(w().ueber.Caption, "Kestria prepares for the first match.");
    EXPECT_EQ(w().spa.Caption, "Ana is in the World Cup-team.");
    EXPECT_FALSE(game.titel().Visible);
    EXPECT_EQ(game.zOrder().back(), &w());

    game.unload<wm>();
    // With kader 1, the news says Ana is left out of the team.
    f2().kader = 1;
    script({{0, 12}, {0, 12}, {0, 12}, {0, 12}, {0, 8}, {0, 8}, {0, 6}});
    // Season 11 draws from the European pool, so the names come from Nae.
    draw("11");
    EXPECT_EQ(w().spa.Caption, "Ana isn't in the European championship-team.");
    EXPECT_EQ(opponents(), (std::vector<std::string>{"Nae20", "Nae8", "Nae0", "Nae4", "Nae3", "Nae2", "Nae1"}));
}

// In the first row, {2, 16} lands on entry 32, renamed Kestria, and moves on to Na33. In the third
// row, 7 + 8 = 15 clashes with Na15 and moves to Na16. The fourth row's Na16 then clashes and
// moves to Na17, and the fifth row's 4 + 11 = 15 moves past 16 and 17 to Na18.
TEST_F(Tournament, ClashesMoveOnAndTheNationNeverMeetsItself) {
    struct Case {
        const char* what;
        const char* season;
        std::vector<std::pair<int, const char*>> entries; // list entries renamed before the draw
        std::initializer_list<std::pair<int, int>> draws;
        std::vector<std::string> expected;
    } cases[] = {
        {"own nation drawn, then clashes in the knock-out rows", "5", {{32, "Kestria"}},
         {{2, 16}, {0, 14}, {8, 12}, {0, 20}, {11, 14}, {13, 16}, {0, 7}},
         {"Na33", "Na15", "Na16", "Na17", "Na18", "Na13", "Na0"}},
        {"opponent 2 meets opponent 1 once; 0 and 1 are never compared", "7", {{9, "Nae8"}},
         {{0, 12}, {0, 12}, {9, 12}, {0, 12}, {0, 8}, {0, 8}, {0, 6}},
         {"Nae20", "Nae8", "Nae10", "Nae4", "Nae3", "Nae2", "Nae0"}},
        {"the move of opponent 2 steps over the own nation", "7", {{11, "Kestria"}},
         {{0, 12}, {2, 12}, {10, 12}, {0, 12}, {0, 8}, {0, 8}, {0, 6}},
         {"Nae20", "Nae10", "Nae12", "Nae4", "Nae3", "Nae2", "Nae0"}},
        {"a later move steps over the own nation", "7", {{5, "Kestria"}},
         {{0, 12}, {0, 12}, {0, 12}, {0, 12}, {1, 8}, {2, 8}, {4, 6}},
         {"Nae20", "Nae8", "Nae0", "Nae4", "Nae6", "Nae7", "Nae9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Running SetUp again refills the pools, so a name changed by the previous case does not
        // carry over.
        SetUp();
        game.unload<wm>();
        for (auto [i, name] : c.entries) {
            // The entry is renamed in both pools, so it takes effect whichever tournament the
            // season picks.
            game.Form3().na.SetList(i, name);
            game.Form3().nae.SetList(i, name);
        }
        script(c.draws);
        draw(c.season);
        EXPECT_EQ(opponents(), c.expected);
        for (auto& o : w().geg) EXPECT_NE(o.Caption, "Kestria");
    }
}

// With all 40 names empty, names cannot tell the rows apart. The draw must still return after
// using all seven draws, and each opponent is an empty name.
TEST_F(Tournament, AShortListWithEmptyNamesEndsTheDrawInsideTheList) {
    auto& f3 = game.Form3();
    f3.na.Clear();
    f3.nast.Clear();
    for (int i = 0; i < 40; ++i) {
        f3.na.AddItem("");
        f3.nast.AddItem("");
    }
    rnd.script.assign(7, 0.5);
    game.Form4().saison.Caption = "13";
    ASSERT_TRUE(TournamentDraw(game)); // ends, whatever the names
    EXPECT_TRUE(rnd.script.empty());
    for (auto& o : w().geg) EXPECT_EQ(o.Caption, "");
}

// Starts from a season-5 World Cup draw with the schedule Na30, Na15, Na7, Na16, Na4, Na0 and Na1,
// as in the draw test.
class TournamentMatches : public Tournament {
protected:
    void SetUp() override {
        Tournament::SetUp();
        script({{0, 16}, {0, 14}, {0, 12}, {0, 20}, {0, 14}, {0, 16}, {0, 7}});
        draw("5"); // Na30, Na15, Na7, Na16, Na4, Na0, Na1
    }
    // The board at the end of match n, as the engine leaves it.
    void played(int n, const char* own, const char* opp, const char* status = PlayerStatus::OnTheField, int goals = 0) {
        // The match type is set to national, and spnr is set one past the match just played, as
        // the engine leaves them at the whistle. tb and ta hold the own and the opponent's goals,
        // and nGOALt holds Ana's goals.
        f2().Spielart = Competition::National;
        f2().Label2[1].Caption = std::to_string(n);
        w().spnr.Caption = std::to_string(n + 1);
        f2().tb.Caption = own;
        f2().ta.Caption = opp;
        f2().aufg.Caption = status;
        game.action().nGOALt = static_cast<int16_t>(goals);
    }
};

// Taking part costs 5 fitness and 5 total (80 to 75, 400 to 395); watching from the stand costs 2.
// An audience pays nothing, and so does a fitness of 9, while a fitness of 10 still pays and drops
// to 5. The cost is taken from Form1's values, so 81 and 403 become 76 and 398. Only the
// on-the-field, injured and barred statuses count a national match. One injury week left clears
// the injury, and a ban of 2 drops to 1.
TEST_F(TournamentMatches, NextMatchPicksThePlayerAndTakesTheTrainingCost) {
    struct Case {
        const char* what;
        int16_t kader;
        const char* nabo;
        const char* fit;   // Form1.Label3(5) as the match comes up
        const char* total; // Form1.Label3(6)
        bool fullAction;
        const char* injured;
        const char* weeks;
        const char* status;
        const char* spi;      // national matches this season, "0" before
        const char* fitAfter; // wm.fit and Form1.Label3(5)
        const char* totAfter;
        const char* injuredAfter;
        const char* weeksAfter;
    } cases[] = {
        {"score exactly 8", 3, "7", "80", "400", true, "healthy", "0", "on the field", "1", "75", "395", "healthy", "0"},
        {"score exactly 3", 3, "-3", "80", "400", true, "healthy", "0", "on the bench", "0", "75", "395", "healthy", "0"},
        {"score 2", 3, "-5", "80", "400", false, "healthy", "0", "on the stand", "0", "78", "398", "healthy", "0"},
        {"not in the squad", 1, "7", "80", "400", true, "healthy", "0", "audience", "0", "80", "400", "healthy", "0"},
        {"too tired for a cost", 2, "7", "9", "400", true, "healthy", "0", "on the field", "1", "9", "400", "healthy", "0"},
        {"a cost down to 5", 2, "7", "10", "400", true, "healthy", "0", "on the field", "1", "5", "395", "healthy", "0"},
        {"goals since the draw raised the total", 2, "7", "81", "403", true, "healthy", "0", "on the field", "1", "76", "398", "healthy", "0"},
        {"last injured match", 3, "7", "80", "400", true, "injured", "1", "injured", "1", "75", "395", "healthy", "0"},
        {"an injury count already run out", 3, "7", "80", "400", true, "injured", "0", "injured", "1", "75", "395", "healthy", "0"},
        {"a ban served", 3, "7", "80", "400", true, "barred", "2", "barred", "1", "75", "395", "barred", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& f1 = game.Form1();
        auto& f4 = game.Form4();
        auto& f5 = game.Form5();
        // Starting from League shows that the button itself switches the board to a national
        // match.
        f2().Spielart = Competition::League; // as the season's last week left it
        f2().kader = c.kader;
        f2().Command1.Visible = true;
        f1.nT[6].Caption = "399";
        f1.dif = 2;
        f4.nabo.Caption = c.nabo;
        f4.spi[3].Caption = "0";
        f4.spito[3].Caption = "0";
        // The screen still shows the values of the draw; the skills count.
        w().fit.Caption = "80";
        w().tot.Caption = "400";
        f1.Label3[5].Caption = c.fit;
        f1.Label3[6].Caption = c.total;
        c.fullAction ? w().eins_Click(0) : w().ein_Click(1);
        f5.injured[0].Caption = c.injured;
        f5.injured[1].Caption = c.weeks;
        w().spnr.Caption = "1";
        game.show(w());

        w().Command1_Click();

        EXPECT_EQ(f2().aufg.Caption, c.status);
        EXPECT_EQ(f4.spi[3].Caption, c.spi);
        EXPECT_EQ(f4.spito[3].Caption, c.spi);
        // Only column 3 of the match counts changes; column 0 stays 0.
        EXPECT_EQ(f4.spi[0].Caption, "0");
        EXPECT_EQ(w().fit.Caption, c.fitAfter);
        EXPECT_EQ(w().tot.Caption, c.totAfter);
        EXPECT_EQ(f1.Label3[5].Caption, c.fitAfter);
        EXPECT_EQ(f1.Label3[6].Caption, c.totAfter);
        EXPECT_EQ(f5.injured[0].Caption, c.injuredAfter);
        EXPECT_EQ(f5.injured[1].Caption, c.weeksAfter);
        // The board of the first match.
        EXPECT_EQ(f2().Spielart, Competition::National);
        EXPECT_EQ(f2().Label2[0].Caption, "WC match");
        EXPECT_EQ(f2().Label2[4].Caption, "WC-stadium");
        EXPECT_EQ(f2().Label2[1].Caption, "1");
        EXPECT_EQ(f2().Label2[2].Caption, "Kestria");
        EXPECT_EQ(f2().Label2[3].Caption, "Na30");
        EXPECT_EQ(f2().Label2[5].Caption, "72");
        EXPECT_EQ(f2().Label2[6].Caption, "80");
        // A regular match plays 45-minute halves; extra time uses 30.
        EXPECT_EQ(f2().halftime, 45);
        EXPECT_TRUE(f2().start.Visible);
        EXPECT_FALSE(f2().Command1.Visible);
        EXPECT_TRUE(f2().Visible);
        EXPECT_FALSE(w().Visible);
        EXPECT_EQ(w().spnr.Caption, "2");
    }
}

// A win earns 3 points and a draw 1. So 3 + 1 + 0 = 4 goes out, 3 + 1 + 1 = 5 goes through, and
// three wins make 9. The player's goals are summed into tore: 2 from the first match and none
// after.
TEST_F(TournamentMatches, GroupResultsDecideTheSecondRound) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> results;
        const char* points;
        const char* message;
        bool through;
    } cases[] = {
        {{{"2", "1"}, {"1", "1"}, {"0", "1"}}, "4", "You've just reached 4 points in the first round. You are out.", false},
        {{{"2", "1"}, {"1", "1"}, {"0", "0"}}, "5", "You have reached 5 points. This brings you among the last sixteen.", true},
        {{{"10", "9"}, {"3", "0"}, {"2", "1"}}, "9", "You have reached 9 points. This brings you among the last sixteen.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        ui.boxes.clear();
        w().wmp.Caption = "0";
        w().tore.Caption = "0";
        w().Command1.Caption = "next match";
        // Round row 3 is hidden first, so its visibility afterwards shows whether the second round
        // was opened.
        w().showRow(3, false);
        f2().gewna = 1;
        for (int n = 1; n <= 3; ++n) {
            auto [own, opp] = c.results[static_cast<size_t>(n - 1)];
            played(n, own, opp, PlayerStatus::OnTheField, n == 1 ? 2 : 0);
            TournamentFullTime(game);
            EXPECT_EQ(w().tb[static_cast<size_t>(n - 1)].Caption, own);
            EXPECT_EQ(w().ta[static_cast<size_t>(n - 1)].Caption, opp);
            // Form2's own score is reset to 0 once the result is copied to the schedule.
            EXPECT_EQ(f2().tb.Caption, "0");
            EXPECT_TRUE(w().Visible);
            EXPECT_FALSE(f2().Visible);
        }
        EXPECT_EQ(w().wmp.Caption, c.points);
        EXPECT_EQ(w().tore.Caption, "2");
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        EXPECT_EQ(ui.boxes[0].title, "National team.");
        EXPECT_EQ(f2().gewna, c.through ? 1 : 0);
        EXPECT_EQ(w().ru[3].Visible, c.through);
        EXPECT_EQ(w().Command1.Caption, c.through ? "next match" : "End");
        if (c.through) {
            // Going through makes geg[3], Na16, the next opponent.
            EXPECT_EQ(w().nsp.Caption, "Na16");
        } else {
            EXPECT_EQ(w().welt.Caption, "Na1"); // the final's opponent is named the winner
            EXPECT_TRUE(w().welt.Visible);
        }
    }
    // The three headlines of the group.
    played(1, "2", "1");
    TournamentFullTime(game);
    EXPECT_EQ(w().ueber.Caption, "Kestria wins against Na30 with 2 : 1 .");
    EXPECT_EQ(w().spa.Caption, "Ana did play.");
    played(2, "1", "1", PlayerStatus::Replaced, 1);
    TournamentFullTime(game);
    EXPECT_EQ(w().ueber.Caption, "Kestria tied against Na15 1 : 1 .");
    EXPECT_EQ(w().spa.Caption, "Ana was replaced. Ana scored.");
    played(2, "0", "3", PlayerStatus::Audience);
    TournamentFullTime(game);
    EXPECT_EQ(w().ueber.Caption, "Kestria loses against Na15 with 0 : 3 .");
    EXPECT_EQ(w().spa.Caption, "Ana was replaced. Ana scored."); // an audience leaves the line
}

// A knock-out match level after 90 minutes goes to extra time of 30 minutes. The result is not
// booked into the schedule until that ends.
TEST_F(TournamentMatches, KnockOutMatchesGoThroughExtraTimeAndPenalties) {
    // Level after 90 minutes: extra time.
    played(4, "1", "1");
    TournamentFullTime(game);
    EXPECT_EQ(game.HZ().Label5.Caption, "overtime");
    EXPECT_EQ(f2().halftime, 30);
    EXPECT_FALSE(f2().Visible);
    EXPECT_EQ(w().tb[3].Caption, "");

    // Matches 4 to 7 are the knock-out rounds and 7 is the final. Whenever Kestria drops out, the
    // final's opponent Na1 is named winner; winning the final names Kestria.
    struct Case {
        const char* how;
        int n;
        const char* own;
        const char* opp;
        const char* headline;
        bool on;
        const char* winner; // "" while the tournament goes on
    } cases[] = {
        {"time", 4, "3", "1", "Kestria enters the next round, 3 : 1 against Na16.", true, ""},
        {"time", 5, "0", "2", "Kestria drops out. After the defeat against Na4 with 0 : 2 .", false, "Na1"},
        {"time", 7, "3", "1", "Kestria is the champion. It wins 3 : 1 against Na1.", false, "Kestria"},
        {"extra", 4, "2", "1", "Kestria with luck to next round: 2 : 1 against Na16 (n.V.).", true, ""},
        {"extra", 6, "1", "2", "Kestria left with bad luck. After the defeat against Na0 with 1 : 2 (n.V.).", false, "Na1"},
        {"extra", 7, "2", "1", "Kestria is the champion. They win after overtime with 2 : 1 against Na1.", false, "Kestria"},
        {"penalties", 5, "6", "5", "Kestria makes it with a little luck into the next round, with 6 : 5 against Na4 (a.P.).", true, ""},
        {"penalties", 6, "4", "5", "Kestria is out. After the defeat in tiebreak against Na0 with 4 : 5 .", false, "Na1"},
        {"penalties", 7, "5", "4", "Kestria is the Champion, wins with 5 : 4 against Na1 (a.P.).", false, "Kestria"},
        {"penalties", 7, "4", "5", "Kestria is out. After the defeat in tiebreak against Na1 with 4 : 5 .", false, "Na1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " " + std::to_string(c.n) + " " + c.own + ":" + c.opp);
        w().welt.Caption = "";
        w().welt.Visible = false;
        w().Command1.Caption = "next match";
        f2().gewna = 1;
        // Rows 3 to 6 are hidden, so ru[n] afterwards shows whether the next round was opened.
        for (size_t k = 3; k <= 6; ++k) w().showRow(k, false);
        played(c.n, c.own, c.opp);
        if (std::string(c.how) == "time") TournamentFullTime(game);
        if (std::string(c.how) == "extra") TournamentAfterExtraTime(game);
        if (std::string(c.how) == "penalties") {
            // After penalties, the shoot-out score on the half-time screen is what gets booked as
            // the match result.
            game.HZ().tb.Caption = c.own;
            game.HZ().ta.Caption = c.opp;
            game.HZ().bookTournamentShootout();
        }
        EXPECT_EQ(w().ueber.Caption, c.headline);
        EXPECT_EQ(f2().gewna, c.on ? 1 : 0);
        EXPECT_EQ(w().tb[static_cast<size_t>(c.n - 1)].Caption, c.own);
        EXPECT_EQ(w().Command1.Caption, c.on ? "next match" : "End");
        EXPECT_EQ(w().welt.Caption, c.winner);
        EXPECT_EQ(w().welt.Visible, !c.on);
        if (c.on) {
            EXPECT_TRUE(w().ru[static_cast<size_t>(c.n)].Visible);
            // geg is zero-based, so after match n the next opponent is geg[n].
            EXPECT_EQ(w().nsp.Caption, w().geg[static_cast<size_t>(c.n)].Caption);
        }
        EXPECT_TRUE(w().Visible);
    }
}

TEST_F(TournamentMatches, TheMatchAfterAShootOutKicksOffAtTheFirstMinute) {
    // The sequence runs from the group's last match, through a second round that ends in a
    // shoot-out, to a quarter-final. The quarter-final must start at minute 1 again and play as
    // many regular minutes as the second round.
    f2().kader = 1; // he watches: no minute brings him an event
    f2().gewna = 1;
    w().spnr.Caption = "4";
    f2().abc = 1; // as the group's last match handed over
    // Kicks off with quiet minutes (no event, no attack) and plays to the
    // whistle of regular time, 0 : 0, which a knock-out match follows with
    // extra time. Returns the minutes the engine played, two draws each.
    auto regularTime = [&](int& firstHalf) {
        rnd.script.assign(400, 0.0);
        f2().start_Click();
        // Each minute uses two draws, so half the draws used up to half-time is the length of the
        // first half.
        firstHalf = static_cast<int>(400 - rnd.script.size()) / 2;
        EXPECT_EQ(game.HZ().Label5.Caption, "halftime");
        game.HZ().Command1_Click();
        EXPECT_EQ(game.HZ().Label5.Caption, "overtime");
        const int minutes = static_cast<int>(400 - rnd.script.size()) / 2;
        rnd.script.clear();
        return minutes;
    };

    w().Command1_Click(); // the second round
    EXPECT_EQ(f2().abc.num(), 1);
    int firstHalf = 0;
    const int regular = regularTime(firstHalf);
    EXPECT_EQ(firstHalf, 45);
    // Extra time stays level too; the shoot-out is won 3 : 2.
    rnd.script.assign(60, 0.0);
    rnd.push({0.5, 0.2});
    game.HZ().Command1_Click();
    ASSERT_EQ(game.HZ().Label5.Caption, "Penalty kick");
    game.HZ().Command1_Click();
    ASSERT_TRUE(w().Visible);
    // The shoot-out's own goals, 3, are booked as the second round's result.
    EXPECT_EQ(w().tb[3].Caption, "3");
    EXPECT_EQ(f2().abc.num(), 1);
    EXPECT_EQ(f2().matchMinute.num(), 1);

    w().Command1_Click(); // the quarter-final: a whole match again
    EXPECT_EQ(f2().Label2[1].Caption, "5");
    EXPECT_EQ(f2().abc.num(), 1);
    EXPECT_EQ(regularTime(firstHalf), regular);
    EXPECT_EQ(firstHalf, 45);
}

// A title counts only for the own nation with Ana in the squad: a World Cup adds 1 and 60 points,
// a European championship 1 and 40. A kader of 1, or another winner, adds nothing.
TEST_F(TournamentMatches, EndBooksARealWinAndOpensTheTitlesScreen) {
    struct Case {
        const char* tournament;
        int16_t kader;
        const char* winner;
        const char* wmCount, *wmPoints, *euroCount, *euroPoints;
    } cases[] = {
        {"World Cup", 3, "Kestria", "1", "60", "0", "0"},
        {"European championship", 2, "Kestria", "0", "0", "1", "40"},
        {"World Cup", 1, "Kestria", "0", "0", "0", "0"}, // outside the squad: no title
        {"World Cup", 4, "Na1", "0", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tournament) + " " + c.winner);
        auto& f6 = game.Form6();
        for (auto* honour : {&f6.wm, &f6.euro})
            for (auto& l : *honour) l.Caption = "0";
        w().tur.Caption = c.tournament;
        f2().kader = c.kader;
        w().welt.Caption = c.winner;
        w().welt.Visible = true;
        w().we[7].Visible = true;
        w().Command1.Caption = "End";
        w().tb[5].Caption = "2";
        w().tore.Caption = "3";
        w().wmp.Caption = "7";
        w().spnr.Caption = "8";
        w().showRow(5, true);
        game.Form4().Tor[3].Caption = "3";
        game.Form4().spi[3].Caption = "6";
        game.Form3().Label1[2].Caption = "Kestria";
        game.Form3().Label1[3].Caption = "72";
        f2().gewna = 0;
        game.show(w());

        w().Command1_Click();

        EXPECT_EQ(f6.wm[1].Caption, c.wmCount);
        EXPECT_EQ(f6.wm[0].Caption, c.wmPoints);
        EXPECT_EQ(f6.euro[1].Caption, c.euroCount);
        EXPECT_EQ(f6.euro[0].Caption, c.euroPoints);
        auto& t = game.titel();
        EXPECT_EQ(t.welt.Caption, c.winner);
        EXPECT_EQ(t.weltu.Caption, c.tournament);
        EXPECT_TRUE(t.welt.Visible);
        EXPECT_TRUE(t.Visible);
        EXPECT_FALSE(w().Visible);
        // The screen is clean for the next summer.
        EXPECT_EQ(w().Command1.Caption, "next match");
        EXPECT_EQ(w().tur.Caption, "");
        EXPECT_EQ(w().spnr.Caption, "1");
        EXPECT_EQ(w().welt.Caption, "");
        EXPECT_FALSE(w().welt.Visible);
        EXPECT_EQ(w().tore.Caption, "0");
        EXPECT_EQ(w().wmp.Caption, "0");
        EXPECT_EQ(w().tb[5].Caption, "");
        EXPECT_FALSE(w().ru[5].Visible);
        EXPECT_EQ(game.Form4().Tor[3].Caption, "0");
        EXPECT_EQ(game.Form4().spi[3].Caption, "0");
        // qual goes back to "*", which draws no tournament, so the next summer needs a fresh
        // qualification.
        EXPECT_EQ(game.national().qual.Caption, "*");
        EXPECT_EQ(game.national().nagegner[0].Caption, "-");
        // Form3 gets back the club name and club strength set in SetUp.
        EXPECT_EQ(game.Form3().Label1[2].Caption, "FC Home");
        EXPECT_EQ(game.Form3().Label1[3].Caption, "61");
        EXPECT_EQ(f2().gewna, 1);
        EXPECT_EQ(f2().Label2[0].Caption, "match day");
        EXPECT_EQ(f2().Label2[1].Caption, "0");
        EXPECT_EQ(game.erg().ueber.Caption, "The new season starts!");
        EXPECT_EQ(game.erg().spa.Caption, "Ana looks forward to the new season.");
        EXPECT_FALSE(game.frmMDI().tlbMDI.Buttons[18].Enabled);
    }
}

// For one action, draw 0.5 raises nabo by one and 0.3 lowers it; for another, 0.9 lowers it and
// 0.1 raises it. For the third, 0.2 adds 2 and 0.7 takes one off. The coach's view follows the new
// nabo, with 9 and 22 giving the same text, and it stays unchanged at -1.
TEST_F(Tournament, TheNationalCoachAnswersEachActionOncePerSeason) {
    struct Case {
        int index;
        double draw;
        const char* nabo;
        const char* after;
        const char* answer;
        const char* view; // nullptr: the view stays
    } cases[] = {
        {0, 0.5, "8", "9", "The national coach welcomes that you would like to play in the national team.",
         "The coach likes players of your kind."},
        {0, 0.3, "8", "7", "The national coach is angry that everybody's calling him.", "The coach likes the way you play football."},
        {1, 0.9, "0", "-1", "The national coach is peeved that you use the press for such remarks.", nullptr},
        {1, 0.1, "4", "5", "The national coach is pleased that you would like to play for your country.", "The coach supports you."},
        {2, 0.2, "20", "22", "The national coach accepts the advice of your coach and keeps an eye on you.",
         "The coach likes players of your kind."},
        {2, 0.7, "3", "2", "The national coach doesn't let himself be slipped up by local coaches.",
         "The coach doesn't like the way you play football."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + c.nabo);
        auto& nat = game.national();
        nat.Command1[static_cast<size_t>(c.index)].Enabled = true;
        nat.butrainer.Caption = "before";
        game.Form4().nabo.Caption = c.nabo;
        rnd.push({c.draw});
        rnd.reseeds = 0;
        nat.Command1_Click(c.index);
        // Each action reseeds once and then disables its button, so it answers only once until the
        // button is enabled again.
        EXPECT_EQ(rnd.reseeds, 1);
        EXPECT_EQ(game.Form4().nabo.Caption, c.after);
        EXPECT_EQ(nat.tel.Caption, c.answer);
        EXPECT_EQ(nat.butrainer.Caption, c.view ? c.view : "before");
        EXPECT_FALSE(nat.Command1[static_cast<size_t>(c.index)].Enabled);
    }
}
