// Whole matches through the real handlers: the engine, the chance button, the
// pause timer and the screen between match parts.

#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "chance/erg.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "shell/start.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

class MatchFlow : public test::GameFixture {
protected:
    void SetUp() override {
        setUpMatchBoard();
        game.show(f2());
        snd.played.clear();
    }
    Form2& f2() { return game.Form2(); }
    HZ& hz() { return game.HZ(); }
    void quiet(int minutes) {
        for (int i = 0; i < minutes; ++i) rnd.push({0.5, 0.5});
    }
    void event(int e) { rnd.push({e / 3000.0, 0.5}); }
};

TEST_F(MatchFlow, CupMatchGoesThroughExtraTimeToTheShootOut) {
    f2().Spielart = 1;
    f2().Label2[0].Caption = "Cup round";
    quiet(46); // minutes 0 to 45
    f2().start_Click();
    ASSERT_EQ(hz().Label5.Caption, "halftime");
    quiet(31 + 16); // 45 to 75, then straight on (the player is on the field) to 90
    hz().Command1_Click();
    EXPECT_EQ(hz().Label5.Caption, "overtime");
    EXPECT_FALSE(f2().Visible);
    EXPECT_TRUE(hz().Visible);
    quiet(30); // extra time, minutes 1 to 30
    rnd.push({0.75, 0.2}); // three penalties each and one more for us
    hz().Command1_Click();
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_EQ(hz().Label5.Caption, "Penalty kick");
    EXPECT_EQ(hz().tb.Caption, "4");
    EXPECT_EQ(hz().ta.Caption, "3");
    EXPECT_EQ(hz().Label3.Caption, "Been lucky - you won!");
    EXPECT_TRUE(hz().Label3.Visible);
    EXPECT_EQ(f2().tb.Caption, "0"); // the board keeps the score after extra time
    hz().Command1_Click();
    EXPECT_EQ(f2().tb.Caption, "4");
    EXPECT_EQ(f2().ta.Caption, "3");
    EXPECT_TRUE(f2().Command1.Visible);
    EXPECT_FALSE(f2().cok.Visible);
    EXPECT_EQ(snd.names(), (std::vector<std::string>{"whistleshort.wav", "whistleshort.wav", "10.wav", "whistleshort.wav"}));
}

TEST_F(MatchFlow, ShootOutResultsAsATable) {
    struct Case { const char* tb; const char* ta; double x, coin; const char* own; const char* opp; const char* verdict; } cases[] = {
        {"2", "2", 0.75, 0.2, "6", "5", "Been lucky - you won!"},
        {"2", "2", 0.1, 0.9, "2", "3", "Bad luck - you lost!"},
        {"0", "0", 0.99, 0.4, "5", "4", "Been lucky - you won!"},
    };
    for (auto& c : cases) {
        // Each shoot-out from the board in front, as after extra time.
        game.hide(hz());
        game.show(f2());
        f2().Spielart = 1;
        f2().tb.Caption = c.tb;
        f2().ta.Caption = c.ta;
        hz().Label5.Caption = "overtime";
        f2().hze.Value = 29;
        f2().halftime = 30;
        f2().abc = 30;
        quiet(1);
        rnd.push({c.x, c.coin});
        f2().playOn(); // play resumes from the minute set above
        EXPECT_EQ(hz().tb.Caption, c.own);
        EXPECT_EQ(hz().ta.Caption, c.opp);
        EXPECT_EQ(hz().Label3.Caption, c.verdict);
        EXPECT_EQ(hz().ab.Caption, c.own);
        EXPECT_EQ(hz().aa.Caption, c.opp);
    }
}

TEST_F(MatchFlow, EuropeanSecondLegIsDecidedOnAggregate) {
    f2().Spielart = 2;
    f2().Label2[0].Caption = "UEFA-Cup";
    f2().uefavar = 1;
    f2().tb.Caption = "2"; // a first leg won 2:0
    quiet(46);
    rnd.push({0.5}); // leading at half time: the substitution draw
    f2().start_Click();
    quiet(47);
    hz().Command1_Click();
    ASSERT_EQ(hz().Label5.Caption, "second leg");
    EXPECT_EQ(f2().uefavar.num(), 0);
    EXPECT_TRUE(f2().Visible);
    // The second leg goes on from 2:0; the opponent scores twice after our blunders.
    quiet(10);
    event(2990);
    quiet(20);
    event(2989);
    quiet(13); // minutes 1 to 45
    hz().Command1_Click();
    EXPECT_EQ(f2().Label2[4].Caption, "away match");
    ASSERT_EQ(hz().Label5.Caption, "halftime");
    EXPECT_EQ(f2().ta.Caption, "2");
    quiet(47);
    hz().Command1_Click();
    // 2:2 on aggregate after the deciding match: extra time.
    EXPECT_EQ(hz().Label5.Caption, "overtime");
    EXPECT_EQ(f2().halftime, 30);
    EXPECT_TRUE(rnd.script.empty());
}

TEST_F(MatchFlow, AWinOnAggregateEndsWithoutExtraTime) {
    f2().Spielart = 2;
    f2().Label2[0].Caption = "UEFA-Cup";
    f2().uefavar = 0;
    f2().tb.Caption = "2";
    f2().ta.Caption = "1";
    f2().hze.Value = 89;
    f2().halftime = 90;
    f2().abc = 90;
    quiet(1);
    f2().start_Click();
    EXPECT_TRUE(f2().Command1.Visible);
    EXPECT_FALSE(hz().Visible);
}

TEST_F(MatchFlow, LeagueMatchWithAnAutomaticChanceAndThePause) {
    f2().Spielart = 0;
    game.frmMDI().verzog = 1;
    quiet(20);
    rnd.push({0.5, 0.95, 0.9, 0.9}); // minute 20: an attack, our side the stronger
    f2().start_Click();
    ASSERT_TRUE(f2().cok.Visible);
    EXPECT_EQ(f2().cf.Caption, "FC Home");
    EXPECT_EQ(f2().hze.Value, 19);
    f2().aufg.Caption = "on the bench"; // so the chance is played automatically
    rnd.push({0.8});                     // a goal
    f2().cok_Click();
    EXPECT_EQ(f2().tb.Caption, "1");
    EXPECT_EQ(f2().toran.Caption, " GOAL ");
    f2().Timer1_Timer(); // no time has passed
    EXPECT_EQ(f2().toran.Caption, " GOAL ");
    clock.ms += 600;
    quiet(26); // minutes 20 to 45: the chance button moved the resume minute on by one
    // On the bench, leading at half time: a draw above 20 and low fan support keep him there.
    rnd.push({0.9});
    f2().Timer1_Timer();
    EXPECT_EQ(f2().toran.Caption, "");
    EXPECT_EQ(hz().Label5.Caption, "halftime");
    EXPECT_EQ(f2().aufg.Caption, "on the bench");
    EXPECT_TRUE(rnd.script.empty());
}

TEST_F(MatchFlow, FinalPhaseWithoutASubstitutionGoesStraightOn) {
    struct Case { const char* tb; const char* ta; const char* fans; bool screen; } cases[] = {
        {"2", "0", "9", false}, // a lead of exactly two: nobody comes on, the match goes on
        {"3", "0", "2", false}, // three up, the fans too cool to demand him
        {"3", "0", "5", true},  // three up, the fans demand him
        {"1", "0", "0", true},  // a close game: the coach brings him on
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.tb) + ":" + c.ta + " fans " + c.fans);
        f2().Spielart = 0;
        f2().aufg.Caption = "on the bench";
        f2().tb.Caption = c.tb;
        f2().ta.Caption = c.ta;
        game.Form4().fabo.Caption = c.fans;
        hz().Label5.Caption = "halftime";
        game.hide(hz());
        f2().Command1.Visible = false;
        f2().hze.Value = 74;
        f2().halftime = 75;
        f2().abc = 75;
        quiet(1);
        if (std::string(c.fans) == "5") rnd.push({0.2}); // the coach doesn't react
        if (!c.screen) quiet(16);                        // minutes 75 to 90
        f2().playOn(); // play resumes from the minute set above
        EXPECT_TRUE(rnd.script.empty());
        EXPECT_EQ(hz().Visible, c.screen);
        EXPECT_EQ(f2().Command1.Visible, !c.screen); // full time reached at once
        if (c.screen) {
            EXPECT_EQ(hz().Label5.Caption, "Final phase");
        }
    }
}

// "End game" and "Playing on" leave the launcher and then the statistics
// screen over the match: the player's presses beside them and the game's own
// continuation under them go on, while the paper still holds the board.
TEST_F(MatchFlow, AMatchGoesOnUnderTheLauncherAndTheStatisticsScreen) {
    game.frmMDI().tlbMDI.Visible = true; // a career runs
    auto endAndPlayOn = [&] {
        game.frmMDI().mnuDEnde_Click();
        game.start().Command7_Click();
        game.collectGarbage();
        ASSERT_TRUE(game.Form4().Visible);
    };
    // Before kick-off; minute 0 brings an attack of the opponent's.
    endAndPlayOn();
    rnd.push({0.5, 0.95, 0.9, 0.0});
    f2().start_Click();
    ASSERT_TRUE(f2().cok.Visible) << "kicked off";
    // "O.K." waits.
    endAndPlayOn();
    rnd.push({0.1}); // no goal
    f2().cok_Click();
    ASSERT_EQ(f2().pauseArmed.num(), 1) << "the chance was played";
    // The pause ends while the launcher is in front.
    game.frmMDI().mnuDEnde_Click();
    quiet(45); // minutes 1 to 45
    clock.ms += 5000;
    f2().Timer1_Timer();
    EXPECT_EQ(f2().pauseArmed.num(), 0);
    ASSERT_TRUE(hz().Visible) << "played on to half time";
    // The player chose "End game": he sees the launcher until he leaves it,
    // so half time comes behind it, within reach of a press on what shows.
    EXPECT_TRUE(EndGameLauncherInFront(game)) << "half time came over the launcher";
    EXPECT_TRUE(MayBringForward(game, hz()));
    // Half time.
    game.start().Command7_Click();
    game.collectGarbage();
    endAndPlayOn();
    quiet(31 + 16); // the player on the field: straight on from 75 to 90
    hz().Command1_Click();
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_TRUE(f2().Command1.Visible) << "full time";
    EXPECT_FALSE(f2().waitsForAnotherScreen());
    // The week closed: the paper over the board holds it, the statistics
    // screen in front or not.
    game.show(game.erg());
    EXPECT_TRUE(f2().waitsForAnotherScreen());
    game.show(game.Form4());
    EXPECT_TRUE(f2().waitsForAnotherScreen());
}
