#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "chance/action.h"
#include "life/Form5.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

namespace {
// Draws that make one engine minute do nothing: no event, no attack.
constexpr double kNoEvent = 0.5;  // e = 1500
constexpr double kNoAttack = 0.5; // Int(0.6) = 0
constexpr double kAttack = 0.95;  // Int(1.05) = 1
double eventDraw(int e) { return e / 3000.0; }
} // namespace

class MatchEngine : public test::GameFixture {
protected:
    void SetUp() override {
        setUpMatchBoard();
        f2().Spielart = 0;
        snd.played.clear();
    }
    Form2& f2() { return game.Form2(); }
    // The last minute of the first half, played from the board in front once
    // the screen between parts of the case before has gone.
    void lastMinuteOfTheHalf() {
        game.hide(game.HZ());
        game.show(f2());
        f2().abc = 45;
        f2().hze.Value = 44;
        f2().halftime = 45;
    }
    void quiet(int minutes) {
        for (int i = 0; i < minutes; ++i) rnd.push({kNoEvent, kNoAttack});
    }
    void event(int e) { rnd.push({eventDraw(e), kNoAttack}); }
    // An attack in this minute, with the two strength draws.
    void attackMinute(double r1, double r2) { rnd.push({kNoEvent, kAttack, r1, r2}); }
    std::vector<std::string> titles() {
        std::vector<std::string> t;
        for (auto& b : ui.boxes) t.push_back(b.title);
        return t;
    }
};

TEST_F(MatchEngine, FirstHalfWithAnInjuryEndsAtTheHalfTimeBoard) {
    game.Form1().Label3[6].Caption = "349";
    quiet(3);
    event(3000);
    quiet(42); // minutes 4 to 45: no more events for an injured player
    f2().start_Click();
    EXPECT_TRUE(rnd.script.empty());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "You got  injured");
    EXPECT_EQ(ui.boxes[0].title, "Injury");
    EXPECT_EQ(f2().aufg.Caption, "newly injured");
    EXPECT_EQ(f2().ausf, 3);
    EXPECT_EQ(game.Form5().injured[0].Caption, "injured");
    EXPECT_EQ(game.Form5().injured[1].Caption, "3");
    EXPECT_FALSE(game.Form1().Command1.Enabled);
    EXPECT_FALSE(game.Form1().UpDown1[4].Enabled);
    EXPECT_EQ(snd.names(), (std::vector<std::string>{"whistleshort.wav", "injured.wav"}));
    EXPECT_EQ(f2().hze.Value, 45);
    EXPECT_EQ(game.HZ().Label5.Caption, "halftime");
    EXPECT_TRUE(game.HZ().Visible);
    EXPECT_EQ(game.HZ().hb[0].Caption, "FC Home");
    EXPECT_FALSE(f2().start.Visible);
    EXPECT_TRUE(f2().cok.Visible);
}

TEST_F(MatchEngine, InjuryLengthRoundsHalfToEven) {
    // At a total of 50 or less the rounding gives none: still one match out,
    // as every other injury.
    for (auto [total, out] : {std::pair{250, 2}, std::pair{350, 4}, std::pair{349, 3}, std::pair{150, 2},
                              std::pair{50, 1}, std::pair{0, 1}}) {
        f2().aufg.Caption = "on the field";
        f2().ausf = 0;
        game.Form1().Label3[6].Caption = str(total);
        lastMinuteOfTheHalf();
        event(3000);
        f2().playOn(); // play resumes from the minute set above
        EXPECT_EQ(f2().ausf, out) << total;
    }
}

TEST_F(MatchEngine, YellowThenSecondYellowIsARedCardAndABan) {
    game.Form5().karten.Caption = "4";
    event(3);    // fussing: yellow
    quiet(5);
    event(2942); // foul: second yellow, red
    quiet(39);
    f2().start_Click();
    EXPECT_EQ(titles(), (std::vector<std::string>{"fussing", "fussing"}));
    EXPECT_EQ(ui.boxes[0].text, "You get the yellow card due to fussings.");
    EXPECT_EQ(ui.boxes[1].text, "You get the red card after 2 yellows and are barred from the next match.");
    EXPECT_EQ(game.Form5().karten.Caption, "4"); // +1, then -1 for the red
    EXPECT_EQ(f2().aufg.Caption, "newly barred");
    EXPECT_EQ(game.Form5().injured[0].Caption, "barred");
    EXPECT_EQ(f2().ausf, 1);
    EXPECT_EQ(f2().matchYellows, 2);
}

TEST_F(MatchEngine, EventsOutsideTheLeagueAndWithoutDives) {
    struct Case { int16_t spielart; bool dives; int e; size_t boxes; const char* status; } cases[] = {
        {1, true, 3, 0, "on the field"},      // cards only in the league
        {1, true, 2994, 1, "newly barred"},   // sent off, but no ban outside the league
        {0, false, 2894, 0, "on the field"},  // a dive needs the dive option
        {0, false, 2994, 1, "newly barred"},  // fouled and sent off whatever the option says
        {0, true, 2990, 1, "on the field"},   // "Well done": the opponent scores
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.e);
        ui.boxes.clear();
        f2().aufg.Caption = "on the field";
        f2().ausf = 0;
        f2().ta.Caption = "0";
        game.Form5().injured[0].Caption = "healthy";
        f2().Spielart = c.spielart;
        game.Form1().schalb[0].Value = c.dives;
        game.Form1().schalb[1].Value = !c.dives;
        lastMinuteOfTheHalf();
        event(c.e);
        f2().playOn(); // play resumes from the minute set above
        EXPECT_EQ(ui.boxes.size(), c.boxes);
        EXPECT_EQ(f2().aufg.Caption, c.status);
        EXPECT_EQ(game.Form5().injured[0].Caption, c.spielart == 0 && c.e == 2994 ? "barred" : "healthy");
        EXPECT_EQ(f2().ausf, c.spielart == 0 && c.e == 2994 ? 1 : 0);
        EXPECT_EQ(f2().ta.Caption, c.e == 2990 ? "1" : "0");
    }
}

TEST_F(MatchEngine, ADivePenaltySetsUpTheChanceScene) {
    game.Form1().schalb[0].Value = true;
    game.show(f2());
    quiet(10);
    rnd.push({eventDraw(2594)});
    f2().start_Click();
    EXPECT_TRUE(rnd.script.empty());
    auto& act = game.action();
    EXPECT_EQ(act.was.Caption, "Penalty kick (after dive)");
    EXPECT_EQ(act.wasi, 1);
    EXPECT_EQ(act.erg.Caption, "The audience waits for the penalty shot.");
    EXPECT_TRUE(act.Check1.Visible);
    EXPECT_EQ(act.Label1[1].Caption, "1");
    EXPECT_EQ(f2().chance, 1);
    for (auto& z : act.Image16) EXPECT_TRUE(z.Enabled);
    EXPECT_TRUE(act.Visible);
    EXPECT_EQ(game.zOrder().back(), static_cast<Screen*>(&act));
    EXPECT_TRUE(f2().Visible); // the board stays shown beneath the scene
    EXPECT_FALSE(f2().cok.Visible); // the penalty is the one chance on offer
    EXPECT_EQ(f2().cf.Caption, "FC Home");
    EXPECT_EQ(f2().abc.num(), 9); // the last quiet minute
    EXPECT_EQ(snd.names().back(), "14.wav");
}

TEST_F(MatchEngine, ADivePenaltyInTheLastMinuteStillLetsTheMatchEnd) {
    // The minute-90 attack has been played; the engine resumes at minute 90.
    game.Form1().schalb[0].Value = true;
    game.show(f2());
    f2().halftime = 90;
    f2().hze.Value = 89;
    f2().abc = 90;
    rnd.push({eventDraw(2594)});
    f2().start_Click();
    ASSERT_TRUE(game.action().Visible);
    EXPECT_FALSE(f2().cok.Visible);
    f2().cok_Click(); // "O.K." under the scene: no extra chance, no draw
    f2().weiter_Click();
    EXPECT_EQ(f2().abc.num(), 90);
    EXPECT_EQ(f2().chance, 1);
    EXPECT_EQ(f2().tb.Caption, "0");
    rnd.push({0.0}); // the scene's "continue": the coach keeps him on
    game.action().Command1_Click();
    EXPECT_TRUE(f2().weiter.Visible);
    EXPECT_FALSE(f2().cok.Visible);
    quiet(1); // minute 90 once more, then full time
    f2().weiter_Click();
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_TRUE(f2().Command1.Visible);
    EXPECT_FALSE(f2().cok.Visible);
}

TEST_F(MatchEngine, APartEndsOnceItsLastMinuteIsReachedOrPassed) {
    struct Case { double resume; int16_t halftime; int16_t spielart; const char* pause; std::vector<double> draws; const char* title; } cases[] = {
        {46, 45, 0, "Halftime", {}, "halftime"},
        {45, 45, 0, "Halftime", {kNoEvent, kNoAttack}, "halftime"},
        {91, 90, 0, "Final phase", {}, ""},                // full time: the match is over
        {31, 30, 1, "overtime", {0.5, 0.2}, "Penalty kick"}, // still level after extra time
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.resume);
        game.hide(game.HZ());
        game.HZ().Label5.Caption = c.pause;
        f2().Command1.Visible = false;
        f2().Spielart = c.spielart;
        f2().abc = c.resume;
        f2().halftime = c.halftime;
        f2().hze.Value = c.halftime - 1; // the bar as the last attack left it
        for (double d : c.draws) rnd.push({d});
        f2().playOn(); // play resumes from the minute set above
        EXPECT_TRUE(rnd.script.empty());
        EXPECT_EQ(f2().hze.Value, c.halftime);
        if (*c.title) {
            EXPECT_TRUE(game.HZ().Visible);
            EXPECT_EQ(game.HZ().Label5.Caption, c.title);
        } else {
            EXPECT_TRUE(f2().Command1.Visible);
        }
    }
}

TEST_F(MatchEngine, AttackGoesToTheStrongerRollWithHomeBonusAndLeagueDamping) {
    struct Case { const char* own; const char* opp; const char* venue; int16_t spielart; double r1, r2; int side; } cases[] = {
        // v = Int(own + home - d) * (r2 + .5) - Int(opp) * (r1 + .5); v <= 0 is the opponent's
        {"54", "58", "home match", 0, 0.5, 0.5, 0}, // 59 - 58: no damping below 55
        {"55", "59", "home match", 0, 0.5, 0.5, 1}, // damped by 1: 59 - 59 = 0, a tie is the opponent's
        {"70", "68", "home match", 0, 0.5, 0.5, 1}, // damped by 8: 67 - 68
        {"70", "67", "away match", 1, 0.5, 0.5, 0}, // cups are never damped: 70 - 67
        {"60", "-", "away match", 0, 0.9, 0.0, 0},  // no opponent strength: its term is 0
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " vs " + c.opp);
        f2().Label2[5].Caption = c.own;
        f2().Label2[6].Caption = c.opp;
        f2().Label2[4].Caption = c.venue;
        f2().Spielart = c.spielart;
        f2().abc = 10;
        f2().hze.Value = 5;
        f2().halftime = 45;
        attackMinute(c.r1, c.r2);
        f2().playOn(); // play resumes from the minute set above
        EXPECT_EQ(f2().chanceSide, c.side);
        EXPECT_EQ(f2().cf.Caption, c.side == 0 ? "FC Home" : "SV Away");
        EXPECT_TRUE(f2().cok.Visible);
        EXPECT_EQ(f2().hze.Value, 10);
    }
}

TEST_F(MatchEngine, ChanceButtonAutomaticAndInteractive) {
    struct Case { int16_t side; const char* status; std::vector<double> draws; const char* toran; const char* ta; const char* tb; bool scene; } cases[] = {
        {1, "on the field", {0.75}, " GOAL ", "1", "0", false},    // the opponent's attack is never a scene
        {1, "on the field", {0.69}, " no goal ", "0", "0", false},
        {0, "on the bench", {0.75}, " GOAL ", "0", "1", false},    // own goal without the player
        {0, "on the field", {0.3, 0.5}, " no goal ", "0", "0", false}, // no scene (r < 0.4), then automatic
        {0, "on the field", {0.45, 8.0 / 22}, "", "0", "0", true},   // a scene: force shot, short line
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.draws[0]);
        f2().ta.Caption = "0";
        f2().tb.Caption = "0";
        f2().toran.Caption = "";
        f2().chanceSide = c.side;
        f2().aufg.Caption = c.status;
        f2().abc = 20;
        f2().chance = 0;
        f2().pauseArmed = 0;
        f2().cok.Visible = true; // as the attack left it
        game.show(f2());
        snd.played.clear();
        for (double d : c.draws) rnd.push({d});
        f2().cok_Click();
        EXPECT_TRUE(rnd.script.empty());
        EXPECT_EQ(f2().abc.num(), 21);
        EXPECT_FALSE(f2().cok.Visible);
        EXPECT_EQ(f2().toran.Caption, c.toran);
        EXPECT_EQ(f2().ta.Caption, c.ta);
        EXPECT_EQ(f2().tb.Caption, c.tb);
        EXPECT_EQ(snd.names(), std::string(c.tb) == "1" ? std::vector<std::string>{"sound2.wav"} : std::vector<std::string>{});
        EXPECT_EQ(f2().chance, c.scene ? 1 : 0);
        EXPECT_EQ(f2().pauseArmed.num(), c.scene ? 0 : 1);
        if (c.scene) {
            EXPECT_FALSE(f2().Visible);
            EXPECT_EQ(game.action().wasi, 7);
            EXPECT_EQ(game.action().erg.Caption, "You try a force shot.");
            EXPECT_EQ(game.action().Label1[1].Caption, "1");
        }
    }
}

TEST_F(MatchEngine, ChoiceSetUpsDisableTheZonesAndGoalKicksSelectTheChip) {
    game.action().Option1[1].Value = true; // the player chose "standard shot" last time
    game.action().Option1[0].Value = false;
    for (int k = 0; k <= 22; ++k) {
        for (auto& z : game.action().Image16) z.Enabled = true;
        f2().applyChanceSetup(k);
        bool choice = k == 9 || k == 10 || k == 11 || k == 15 || k == 16 || k == 18 || k == 19 || k == 21 || k == 22;
        for (auto& z : game.action().Image16) EXPECT_EQ(z.Enabled, !choice) << k;
    }
    f2().applyChanceSetup(0);
    EXPECT_TRUE(game.action().mau);
    EXPECT_TRUE(game.action().Option1[0].Value);
    EXPECT_FALSE(game.action().Option1[1].Value);
}

TEST_F(MatchEngine, PauseTimerWaitsTheRoundedDelayOnTheMonotonicClock) {
    struct Case { double delay; int64_t waitMs; bool resumes; } cases[] = {
        {0, 0, true},  {0.5, 499, false}, {0.5, 501, true}, {1, 499, false}, {1, 501, true},
        {2, 1499, false}, {2, 1500, true}, {3, 2499, false}, {3, 2501, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.waitMs);
        game.frmMDI().verzog = c.delay;
        game.hide(game.HZ()); // the last case's half time is over
        f2().chanceSide = 1;
        f2().abc = 44;
        f2().halftime = 45;
        f2().hze.Value = 44;
        rnd.push({0.1}); // no goal
        f2().cok.Visible = true;
        clock.ms = 86'399'000; // just before midnight: the pause spans it
        clock.seconds = 86399.0;
        f2().cok_Click();
        clock.ms += c.waitMs;
        clock.seconds = 0.0 + (c.waitMs - 1000) / 1000.0;
        if (c.resumes) quiet(1); // minute 45, then half time
        f2().Timer1_Timer();
        EXPECT_EQ(f2().pauseArmed.num(), c.resumes ? 0 : 1);
        EXPECT_TRUE(rnd.script.empty());
        f2().pauseArmed = 0;
    }
}
