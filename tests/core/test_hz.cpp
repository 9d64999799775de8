/*
 * Exercises the pause screen that the match engine raises at halftime, the final phase, overtime,
 * a second leg and a penalty shoot-out, and the start state of the chance scene. The BreakScreen
 * fixture stages a cup match under way on the board. pauseAt puts the board and the pause screen
 * where the engine leaves them. Each test queues draws on the scripted random source, presses
 * Continue, and checks board, sound and statistics. The engine's run shows as every queued draw
 * used and the chance heading and button shown again.
 */
#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "chance/action.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

namespace {
// Draws that make the engine's first minute an attack: no event, an attack,
// then the two strength draws. The engine stops there and offers the chance.
constexpr std::initializer_list<double> kAttackAtOnce = {0.5, 0.95, 0.5, 0.5};
// Continue plays this sound only for the exact titles "halftime", "overtime" and "second leg" with
// sound on; the cases with "Final phase", a capitalised "Halftime" or sound off expect kSilence.
const std::vector<std::string> kWhistle = {"whistleshort.wav"};
const std::vector<std::string> kSilence = {};
} // namespace

class BreakScreen : public test::GameFixture {
protected:
    // Board label indices the tests rely on: [1] is the match number the Champions league group
    // reads, [2] and [3] the club names a shoot-out overwrites, and [4] the venue a second leg
    // swaps.
    void SetUp() override {
        openTrainingScreen();
        Form2& f = f2();
        const char* board[7] = {"Cup", "2", "FC Home", "SV Away", "home match", "60", "60"};
        for (size_t i = 0; i < 7; ++i) f.Label2[i].Caption = board[i];
        f.aufg.Caption = PlayerStatus::OnTheField;
        f.Spielart = Competition::Cup;
        f.kickoffCount = 1; // the match is under way
        // A 1:1 score, which a second leg outside the Champions league group carries over
        // unchanged.
        f.tb.Caption = "1";
        f.ta.Caption = "1";
        // Season and career match counts of 3 and 10, so a second leg that fields the player shows
        // them as 4 and 11.
        game.Form4().spi[2].Caption = "3";
        game.Form4().spito[2].Caption = "10";
        // A competition other than "Champions league", so a second leg carries the score over
        // unless a case sets the competition itself.
        game.Form3().wetin.Caption = "out";
    }
    Form2& f2() { return game.Form2(); }
    HZ& hz() { return game.HZ(); }
    // The board as the engine leaves it at a pause.
    void pauseAt(const char* title, double bar, double resume) {
        // cok and Label2[12] are hidden so expectEngineRan can tell that the engine showed them
        // again; the substitution text lets Continue be seen clearing Label1, and clearing
        // snd.played leaves only the sounds Continue plays.
        f2().hze.Value = bar;
        f2().abc = resume;
        f2().cok.Visible = false;
        f2().Label2[12].Visible = false;
        hz().Label5.Caption = title;
        hz().Label1.Caption = "You are being substituted. ";
        game.show(hz());
        snd.played.clear();
    }
    // The engine has been called: its entry shows the chance heading and,
    // with the scripted attack, the chance button, having used every draw.
    void expectEngineRan() {
        EXPECT_TRUE(rnd.script.empty());
        EXPECT_TRUE(f2().Label2[12].Visible);
        EXPECT_TRUE(f2().cok.Visible);
        EXPECT_FALSE(f2().Command1.Visible);
    }
};

TEST_F(BreakScreen, ContinueSetsTheNextStopAndPlaysOn) {
    // Each case gives the pause title, where the bar and the resume minute stood, and what
    // Continue leaves: a "halftime" pause at 45 sets the next stop to 75 and resumes at 45, while
    // "overtime" with resume minute 1 sets the stop to 30 and resumes at 1.
    struct Case {
        const char* title;
        bool soundOff;
        double bar, resume;            // where the engine paused
        std::vector<std::string> sounds;
        int16_t halftime;              // the next stop
        double resumeAfter;            // where play picks up again
    } cases[] = {
        {"halftime", false, 45, 45, kWhistle, 75, 45},
        {"halftime", true, 45, 45, kSilence, 75, 45},
        {"Final phase", false, 75, 75, kSilence, 90, 75},
        {"overtime", false, 30, 1, kWhistle, 30, 1},
        {"overtime", false, 0, 1, kWhistle, 30, 1}, // a cup tie: the engine left the bar at 0
        {"Halftime", false, 45, 45, kSilence, 90, 45}, // any other title goes on to full time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.soundOff ? ", sound off" : ""));
        game.frmMDI().soundaus = c.soundOff ? 1 : 0;
        pauseAt(c.title, c.bar, c.resume);
        hz().Label3.Visible = true; // a stale result box is cleared too
        // The board is hidden so the test sees Continue show it again and put it at the front of
        // the z-order.
        game.hide(f2());
        // Queued after pauseAt, so the engine's first minute takes exactly these four draws.
        rnd.push(kAttackAtOnce);

        hz().Command1_Click();

        EXPECT_EQ(snd.names(), c.sounds);
        // The bar was not 0 on entry, so the engine kept the stop it was given.
        EXPECT_EQ(f2().halftime, c.halftime);
        EXPECT_EQ(f2().abc.num(), c.resumeAfter);
        EXPECT_EQ(f2().hze.Value, c.resumeAfter); // the attack came in the first minute played
        expectEngineRan();
        EXPECT_FALSE(hz().Visible);
        EXPECT_TRUE(hz().Label1.Caption.empty());
        for (Label* l : hz().resultBox()) EXPECT_FALSE(l->Visible);
        EXPECT_TRUE(f2().Visible);
        EXPECT_EQ(game.zOrder().back(), &f2());
    }
}

// With schalb[0] set, the single queued draw ends the engine's run before it moves the bar, so the
// 46 comes from Continue alone, for both titles.
TEST_F(BreakScreen, ContinueLeavesTheMinuteBarAt46) {
    for (const char* title : {"halftime", "Final phase"}) {
        SCOPED_TRACE(title);
        // title[0] tells the two titles apart: "halftime" pauses at 45, "Final phase" at 75.
        pauseAt(title, title[0] == 'h' ? 45 : 75, title[0] == 'h' ? 45 : 75);
        game.Form1().schalb[0].Value = true;
        rnd.push({2594 / 3000.0}); // a dive penalty at once: the engine leaves the bar alone
        hz().Command1_Click();
        EXPECT_EQ(f2().hze.Value, 46);
        game.hide(game.action());
    }
}

// Neither board button may act while the pause screen is up: the resume minute, the score, the
// armed pause flag and the random source stay unchanged, and the pause screen keeps its title.
TEST_F(BreakScreen, TheBoardsButtonsWaitWhileThePauseIsUp) {
    for (const char* title : {"halftime", "Final phase", "second leg", "overtime"}) {
        SCOPED_TRACE(title);
        pauseAt(title, 90, 90);
        f2().cok.Visible = true; // a strip of it shows beside the pause screen
        f2().weiter.Visible = true;
        f2().chanceSide = 0;
        // Snapshot of the reseed counter; an unchanged count shows that neither click drew a
        // number.
        const int reseeds = rnd.reseeds;
        f2().cok_Click();
        f2().weiter_Click();
        EXPECT_EQ(f2().abc.num(), 90);
        EXPECT_EQ(f2().tb.Caption, "1");
        EXPECT_EQ(f2().pauseArmed.num(), 0);
        EXPECT_TRUE(hz().Visible);
        EXPECT_EQ(hz().Label5.Caption, title);
        EXPECT_EQ(rnd.reseeds, reseeds); // nothing was drawn
    }
}

// A second leg swaps the venue (home to away, away or "-" to home) and resets the chance counter
// to 0. A replaced player is picked again by one coin draw: 0.7 fields him and adds one to both
// match counts, while 0.5 benches him and leaves the counts as they were.
TEST_F(BreakScreen, SecondLegSwapsTheVenueAndPicksAReplacedPlayerAnew) {
    struct Case {
        const char* status;
        std::vector<double> coin;
        const char* venue;
        const char* statusAfter;
        const char* venueAfter;
        const char* season; // matches played, Form4.spi(2) after; 3 before
        const char* career; // Form4.spito(2) after; 10 before
    } cases[] = {
        {PlayerStatus::Replaced, {0.7}, "home match", PlayerStatus::OnTheField, "away match", "4", "11"},
        {PlayerStatus::Replaced, {0.5}, "away match", PlayerStatus::OnTheBench, "home match", "3", "10"}, // 0.5 rounds to 0
        {PlayerStatus::OnTheField, {}, "-", PlayerStatus::OnTheField, "home match", "4", "11"},
        {PlayerStatus::OnTheBench, {}, "home match", PlayerStatus::OnTheBench, "away match", "3", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " at " + c.venue);
        Form4& f4 = game.Form4();
        f4.spi[2].Caption = "3";
        f4.spito[2].Caption = "10";
        f2().Spielart = Competition::European;
        f2().aufg.Caption = c.status;
        f2().Label2[4].Caption = c.venue;
        // A nonzero chance count on both the board and the chance scene, so the reset to 0 can be
        // seen.
        f2().chance = 2;
        game.action().Label1[1].Caption = "2";
        pauseAt("second leg", 0, 1);
        // The coin draw is queued ahead of the engine's draws because the pick comes before the
        // engine runs; players on the field or on the bench take no coin.
        for (double d : c.coin) rnd.push({d});
        rnd.push(kAttackAtOnce);
        // Counted from zero so the check below covers this press only.
        rnd.reseeds = 0;

        hz().Command1_Click();

        EXPECT_EQ(rnd.reseeds, 3); // the engine's event, attack and strength rolls; the coin reseeds nothing
        EXPECT_EQ(snd.names(), kWhistle);
        EXPECT_EQ(f2().aufg.Caption, c.statusAfter);
        EXPECT_EQ(f2().Label2[4].Caption, c.venueAfter);
        EXPECT_EQ(f4.spi[2].Caption, c.season);
        EXPECT_EQ(f4.spito[2].Caption, c.career);
        EXPECT_EQ(f2().chance, 0);
        EXPECT_EQ(game.action().Label1[1].Caption, "0");
        EXPECT_EQ(f2().halftime, 45);
        // Outside the Champions league the second match goes on from the first one's score.
        EXPECT_EQ(f2().tb.Caption + ":" + f2().ta.Caption, "1:1");
        expectEngineRan();
        EXPECT_FALSE(hz().Visible);
    }
}

TEST_F(BreakScreen, ChampionsLeagueGroupWeekBooksTheFirstMatchAndStartsAgainFromNil) {
    // Worked cases, with 4 points before: a 1:1 in group match 3 gives 5, a 0:2 loss in match 2
    // leaves 4, and a 10:9 win in match 1 gives 7, each restarting at 0:0. From match 4, or in the
    // UEFA-Cup, the score carries over and the points stay at 4.
    struct Case {
        const char* competition;
        const char* matchNo;
        const char* own;
        const char* opp;
        const char* points;   // Form3.chpu after; 4 before
        int16_t champpunkt;   // 4 before
        const char* score;    // the second match starts from
        bool pointsShown;
    } cases[] = {
        {"Champions league", "3", "1", "1", "5", 5, "0:0", true},
        {"Champions league", "2", "0", "2", "4", 4, "0:0", true},
        {"Champions league", "1", "10", "9", "7", 7, "0:0", true}, // scores compare as numbers
        {"Champions league", "4", "2", "0", "4", 4, "2:0", true},  // past the group: one tie over two legs
        {"UEFA-Cup", "2", "2", "0", "4", 4, "2:0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.competition) + " match " + c.matchNo + ", " + c.own + ":" + c.opp);
        Form3& f3 = game.Form3();
        f3.wetin.Caption = c.competition;
        f3.chpu.Caption = "4";
        f3.chpu.Visible = false;
        f3.chpul.Visible = false;
        hz().champpunkt = 4;
        f2().Spielart = Competition::European;
        f2().Label2[1].Caption = c.matchNo;
        f2().tb.Caption = c.own;
        f2().ta.Caption = c.opp;
        pauseAt("second leg", 0, 1);
        rnd.push(kAttackAtOnce);

        hz().Command1_Click();

        EXPECT_EQ(f3.chpu.Caption, c.points);
        EXPECT_EQ(hz().champpunkt, c.champpunkt);
        EXPECT_EQ(f3.chpu.Visible, c.pointsShown);
        EXPECT_EQ(f3.chpul.Visible, c.pointsShown);
        EXPECT_EQ(f2().tb.Caption + ":" + f2().ta.Caption, c.score);
        if (std::string(c.score) == "0:0") {
            EXPECT_TRUE(f2().Image1.Visible); // the score pictures followed
        }
        expectEngineRan();
    }
}

// After a shoot-out, the penalty score and club names from the pause screen go onto the board and
// into ab and aa, and the result box closes. Only the button to the next week is left, with no
// sound and no engine call.
TEST_F(BreakScreen, ShootOutEndsAClubMatchWithThePenaltiesInTheScore) {
    struct Case {
        int16_t competition;
        const char* own;
        const char* opp;
        // Pointer to the board picture that must become visible, chosen per competition: Image5 in
        // the cup case, Image3 in the European one.
        const Picture Form2::*picture;
    } cases[] = {
        {Competition::Cup, "6", "5", &Form2::Image5},
        {Competition::European, "2", "3", &Form2::Image3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.own) + ":" + c.opp);
        f2().Spielart = c.competition;
        f2().tb.Caption = "2";
        f2().ta.Caption = "2";
        f2().Label2[2].Caption = "-";
        f2().Label2[3].Caption = "-";
        f2().Command1.Visible = false;
        f2().weiter.Visible = true;
        pauseAt("Penalty kick", 30, 1);
        f2().cok.Visible = true;
        game.hide(f2());
        hz().Label2[2].Caption = "FC Home";
        hz().Label2[3].Caption = "SV Away";
        hz().tb.Caption = c.own;
        hz().ta.Caption = c.opp;
        for (Label* l : hz().resultBox()) l->Visible = true;

        hz().Command1_Click();

        EXPECT_EQ(f2().Label2[2].Caption, "FC Home");
        EXPECT_EQ(f2().Label2[3].Caption, "SV Away");
        EXPECT_EQ(f2().tb.Caption, c.own);
        EXPECT_EQ(f2().ta.Caption, c.opp);
        EXPECT_TRUE((f2().*c.picture).Visible);
        EXPECT_EQ(hz().ab.Caption, c.own);
        EXPECT_EQ(hz().aa.Caption, c.opp);
        for (Label* l : hz().resultBox()) EXPECT_FALSE(l->Visible);
        // The match is over: only "starting next week" is left, and the engine was not called.
        EXPECT_TRUE(f2().Command1.Visible);
        EXPECT_FALSE(f2().cok.Visible);
        EXPECT_FALSE(f2().weiter.Visible);
        EXPECT_FALSE(f2().Label2[12].Visible);
        EXPECT_EQ(f2().halftime, 90);
        EXPECT_EQ(f2().hze.Value, 46);
        EXPECT_TRUE(hz().Label1.Caption.empty());
        EXPECT_FALSE(hz().Visible);
        EXPECT_TRUE(f2().Visible);
        EXPECT_TRUE(snd.played.empty());
    }
}

// In the national competition the shoot-out result still reaches ab and aa, but the board stays
// hidden, with its bar at 0 and all three buttons hidden.
TEST_F(BreakScreen, ShootOutInTheSummerTournamentHandsOverWithoutTheMatchScreen) {
    f2().Spielart = Competition::National;
    pauseAt("Penalty kick", 30, 1);
    f2().Command1.Visible = true;
    f2().cok.Visible = true;
    f2().weiter.Visible = true;
    game.hide(f2());
    hz().tb.Caption = "5";
    hz().ta.Caption = "4";
    for (Label* l : hz().resultBox()) l->Visible = true;

    hz().Command1_Click();

    EXPECT_EQ(hz().ab.Caption, "5");
    EXPECT_EQ(hz().aa.Caption, "4");
    for (Label* l : hz().resultBox()) EXPECT_FALSE(l->Visible);
    EXPECT_FALSE(f2().Visible);
    EXPECT_EQ(f2().hze.Value, 0);
    for (const Button* b : {&f2().Command1, &f2().cok, &f2().weiter}) EXPECT_FALSE(b->Visible);
    EXPECT_TRUE(hz().Label1.Caption.empty());
    EXPECT_FALSE(hz().Visible);
    EXPECT_TRUE(rnd.script.empty());
}

// ---- the chance scene's record ------------------------------------------------

using ChanceSceneRecord = test::GameFixture;

// The first access to the scene runs the load step first, even when that access is a write to one
// of its labels. Loading puts the player's name into Label1[1] and zeroes the flags and the goal
// count.
TEST_F(ChanceSceneRecord, LoadsAtFirstTouchWithThePlayersNameInTheChanceNumber) {
    game.frmMDI().Label2.Caption = "Dori Keller";
    // The first touch may be a write: the load step has run before it lands.
    game.action().was.Caption = "Penalty kick";
    action& a = game.action();
    EXPECT_EQ(a.Label1[1].Caption, "Dori Keller");
    EXPECT_EQ(a.tickFlag, 0);
    EXPECT_EQ(a.heldFlag, 0);
    EXPECT_EQ(a.nGOALt, 0);
    EXPECT_EQ(a.was.Caption, "Penalty kick");

    // A loaded value is changed and the scene touched again, to show that the load step does not
    // rerun.
    a.nGOALt = 2;
    game.action();
    EXPECT_EQ(a.nGOALt, 2) << "the load step runs once per career";

    // A new career's scene loads afresh, with the new player's name.
    game.discardAll();
    // After discardAll the next access loads afresh and picks up the name set after the discard.
    game.frmMDI().Label2.Caption = "Ada Brenz";
    EXPECT_EQ(game.action().Label1[1].Caption, "Ada Brenz");
    EXPECT_EQ(game.action().nGOALt, 0);
    EXPECT_EQ(game.action().tickFlag, 0);
}

// Once loaded, the scene shows only the neutral heading, the shot bar at 0, the continue button
// and Image13; every check box, the option frame, each button pair and the other pictures are
// hidden.
TEST_F(ChanceSceneRecord, StartsNeutralWithTheKeeperReadyAndEveryChoiceHidden) {
    action& a = game.action();
    EXPECT_EQ(a.wasi, 0);
    EXPECT_FALSE(a.mau);
    EXPECT_EQ(a.Label1[0].Caption, ". score chance for you");
    for (const Label* l : {&a.was, &a.erg, &a.erga, &a.ergb, &a.ergc}) EXPECT_TRUE(l->Caption.empty());
    EXPECT_EQ(a.schu.Value, 0);
    EXPECT_EQ(a.schu.Max, 50); // "Optimal" marks the middle, 25
    EXPECT_EQ(a.Label2[0].Caption, "Shot");
    EXPECT_EQ(a.Label2[1].Caption, "Optimal");
    EXPECT_TRUE(a.Timer1.Enabled);
    EXPECT_EQ(a.Timer1.Interval, 100);

    struct Box { const CheckBox* box; const char* caption; } boxes[] = {
        {&a.Check1, "Outplay the keeper"}, {&a.Check2, "dive"}};
    for (const Box& b : boxes) {
        EXPECT_EQ(b.box->Caption, b.caption);
        EXPECT_EQ(b.box->Value, 0);
        EXPECT_FALSE(b.box->Visible);
    }
    EXPECT_FALSE(a.Frame1.Visible);
    EXPECT_EQ(a.Option1[0].Caption, "try a chip shot");
    EXPECT_TRUE(a.Option1[0].Value);
    EXPECT_EQ(a.Option1[1].Caption, "standard shot");
    EXPECT_FALSE(a.Option1[1].Value);
    EXPECT_EQ(a.Command1.Caption, "continue");
    EXPECT_TRUE(a.Command1.Visible);
    EXPECT_TRUE(a.Command1.Enabled);

    // The seven button pairs of the scene's choices, with each pair's left and right caption; both
    // buttons of each pair are hidden at the start.
    struct Pair { const std::array<Button, 2>* pair; const char* left; const char* right; } pairs[] = {
        {&a.los, "outplay defense", "Distance shot"},       {&a.konter, "Sprint towards goal", "Distance shot"},
        {&a.torw, "Outplay the keeper", "Shot"},             {&a.fall, "bicycle kick", "Header"},
        {&a.fallfl, "Breakaway", "cross pass"},              {&a.losab, "Playing a chip pass", "overrun the feint"},
        {&a.losfo, "execute quickly", "take time"},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ((*p.pair)[0].Caption, p.left);
        EXPECT_EQ((*p.pair)[1].Caption, p.right);
        for (const Button& b : *p.pair) EXPECT_FALSE(b.Visible) << p.left;
    }

    EXPECT_TRUE(a.Image13.Visible);
    for (const Picture* p : {&a.Image1, &a.Image2, &a.Image3, &a.Image18, &a.Image19, &a.Image20, &a.Image22,
                             &a.Image23, &a.Image24, &a.Image28, &a.Image29, &a.Image30})
        EXPECT_FALSE(p->Visible);
    EXPECT_EQ(a.Image16.size(), 12u);
    EXPECT_FALSE(a.inSwitchSet());
    EXPECT_FALSE(a.Visible);
}
