#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "life/Tor.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "shell/sound.h"
#include "shell/start.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

class PracticeGame : public test::GameFixture {
protected:
    // Opening the main window has sounds of its own; only the game's count.
    void SetUp() override {
        tor();
        snd.played.clear();
    }
    Tor& tor() { return game.Tor(); }
    // One shot on a ring, held for `holdMs` on the monotonic clock.
    void shoot(int ring, int64_t holdMs) {
        tor().Image1_MouseDown(ring);
        clock.ms += holdMs;
        tor().Image1_MouseUp(ring);
    }
    std::string hitSound() const { return std::filesystem::path(SoundTable()[29]).filename().string(); }
};

} // namespace

TEST_F(PracticeGame, OpensWithItsCaptionsAndEmptyCounters) {
    Tor& t = tor();
    EXPECT_EQ(t.Label1.Caption, "Training - Beat the Goalie");
    EXPECT_EQ(t.Command1.Caption, "Finish training");
    const char* statics[] = {"Shot", "Optimal", "Attempts", "Hits"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(t.Label21[i].Caption, statics[i]) << i;
    EXPECT_EQ(t.Versuche.Caption, "0");
    EXPECT_EQ(t.treffer.Caption, "0");
    EXPECT_EQ(t.schu.Min, 0);
    EXPECT_EQ(t.schu.Max, 50);
    EXPECT_EQ(t.schu.Value, 0);
    EXPECT_TRUE(t.Timer1.Enabled);
    EXPECT_EQ(t.Timer1.Interval, 100);
    EXPECT_TRUE(t.Frame1.Visible);
    EXPECT_TRUE(t.Image1[0].Enabled);
    EXPECT_TRUE(t.Image1[1].Enabled);
    EXPECT_EQ(t.shotcharging, 0);
}

TEST_F(PracticeGame, TheHoldTimeDecidesPowerAndResult) {
    struct Case { int ring; int64_t holdMs; double power; const char* result; } cases[] = {
        {0, 250, 25, "Hit!"},  {1, 230, 23, "Hit!"},  {0, 270, 27, "Hit!"},
        {1, 226, 23, "Hit!"},  {0, 274, 27, "Hit!"},
        // Exactly on the edges the half goes to the even number, and misses.
        {1, 225, 22, "Past!"}, {0, 275, 28, "Past!"},
        {1, 220, 22, "Past!"}, {0, 280, 28, "Past!"},
        {1, 600, 50, "Past!"}, {0, 3000, 50, "Past!"},
        {1, 3, 1, "Past!"},    {0, 0, 1, "Past!"},
    };
    int shots = 0, hits = 0;
    for (const Case& c : cases) {
        size_t sounds = snd.played.size();
        shoot(c.ring, c.holdMs);
        ++shots;
        const bool hit = std::string(c.result) == "Hit!";
        if (hit) ++hits;
        EXPECT_EQ(tor().shotpower, c.power) << c.holdMs;
        EXPECT_EQ(tor().schu.Value, c.power) << c.holdMs;
        EXPECT_EQ(tor().ere.Caption, c.result) << c.holdMs;
        EXPECT_EQ(tor().Versuche.Caption, std::to_string(shots)) << c.holdMs;
        EXPECT_EQ(tor().treffer.Caption, std::to_string(hits)) << c.holdMs;
        ASSERT_EQ(snd.played.size(), sounds + (hit ? 1 : 0)) << c.holdMs;
        if (hit) {
            EXPECT_EQ(snd.names().back(), hitSound());
        }
        EXPECT_EQ(tor().shotcharging, 0);
        EXPECT_TRUE(tor().Image1[static_cast<size_t>(c.ring)].Enabled);
    }
}

TEST_F(PracticeGame, AShotHeldAcrossMidnightCountsLikeAnyOther) {
    clock.seconds = 86399.9;
    tor().Image1_MouseDown(0);
    clock.seconds = 0.15; // the time of day wraps; the monotonic clock does not
    clock.ms += 250;
    tor().Image1_MouseUp(0);
    EXPECT_EQ(tor().shotpower, 25);
    EXPECT_EQ(tor().ere.Caption, "Hit!");
    EXPECT_EQ(tor().treffer.Caption, "1");
}

TEST_F(PracticeGame, HitsAreSilentWithTheSoundOff) {
    game.frmMDI().soundaus = 1;
    shoot(1, 250);
    EXPECT_EQ(tor().ere.Caption, "Hit!");
    EXPECT_EQ(tor().treffer.Caption, "1");
    EXPECT_EQ(tor().Versuche.Caption, "1");
    EXPECT_TRUE(snd.played.empty());
}

TEST_F(PracticeGame, TheBarFollowsTheHoldOnEachTick) {
    Tor& t = tor();
    t.Timer1_Timer(); // nothing held: nothing moves
    EXPECT_EQ(t.schu.Value, 0);
    t.Image1_MouseDown(1);
    EXPECT_EQ(t.shotcharging, 1);
    EXPECT_FALSE(t.Image1[1].Enabled);
    EXPECT_TRUE(t.Image1[0].Enabled);
    struct Step { int64_t ms; double bar; } steps[] = {{0, 1}, {4, 1}, {100, 10}, {105, 10}, {115, 12}, {200, 20},
                                                     {1000, 50}};
    const int64_t pressed = clock.ms;
    for (const Step& s : steps) {
        clock.ms = pressed + s.ms;
        t.Timer1_Timer();
        EXPECT_EQ(t.schu.Value, s.bar) << s.ms;
        EXPECT_EQ(t.shottime, clock.ms);
    }
    // The release reads the clock itself, whatever the last tick showed.
    clock.ms = pressed + 260;
    t.Image1_MouseUp(1);
    EXPECT_EQ(t.schu.Value, 26);
    EXPECT_EQ(t.ere.Caption, "Hit!");
    EXPECT_TRUE(t.Image1[1].Enabled);
    size_t bar = static_cast<size_t>(t.schu.Value);
    clock.ms += 500;
    t.Timer1_Timer();
    EXPECT_EQ(static_cast<size_t>(t.schu.Value), bar);
}

TEST_F(PracticeGame, OnlyAPressOnAnEnabledRingStartsAShot) {
    Tor& t = tor();
    // A release without a press is no shot.
    t.Image1_MouseUp(0);
    EXPECT_EQ(t.Versuche.Caption, "0");
    EXPECT_EQ(t.ere.Caption, "");
    // The held ring takes no second press; the clock of the first press stays.
    t.Image1_MouseDown(0);
    const int64_t pressed = clock.ms;
    clock.ms += 100;
    t.Image1_MouseDown(0);
    EXPECT_EQ(t.shotstart, pressed);
    // Indexes beyond the two rings are ignored.
    t.Image1_MouseDown(2);
    t.Image1_MouseUp(-1);
    EXPECT_EQ(t.shotcharging, 1);
    clock.ms += 150;
    t.Image1_MouseUp(0);
    EXPECT_EQ(t.shotpower, 25);
    EXPECT_EQ(t.Versuche.Caption, "1");
}

TEST_F(PracticeGame, LaterShotsCountLikeTheFirst) {
    for (int i = 1; i <= 9; ++i) shoot(i % 2, i % 3 == 0 ? 250 : 400);
    EXPECT_EQ(tor().Versuche.Caption, "9");
    EXPECT_EQ(tor().treffer.Caption, "3");
    // Counters read as the game reads numbers, the fraction dropped.
    tor().Versuche.Caption = "12.7";
    shoot(0, 250);
    EXPECT_EQ(tor().Versuche.Caption, "13");
    EXPECT_EQ(tor().treffer.Caption, "4");
}

TEST_F(PracticeGame, FinishingResetsTheCountersAndTheBarAndShowsTheRanking) {
    // In a career; before one, there is no ranking to show (see the shell's tests).
    game.Formstart().Text1_Change("Ana");
    pressStartGame();
    game.show(game.Form4());
    game.frmMDI().mnutor_Click();
    shoot(0, 250);
    shoot(1, 400);
    Tor& t = tor();
    ASSERT_EQ(t.Versuche.Caption, "2");
    ASSERT_EQ(t.schu.Value, 40);
    size_t sounds = snd.played.size();
    t.Command1_Click();
    EXPECT_EQ(t.Versuche.Caption, "0");
    EXPECT_EQ(t.treffer.Caption, "0");
    EXPECT_EQ(t.schu.Value, 0);
    EXPECT_EQ(t.ere.Caption, "Past!"); // the last result is not cleared
    EXPECT_FALSE(t.Visible);
    EXPECT_TRUE(game.Form3().Visible);
    EXPECT_EQ(game.Form3().Left, 0);
    EXPECT_EQ(game.Form3().Top, 0);
    EXPECT_EQ(game.zOrder().back()->name(), std::string("Form3"));
    auto& m = game.frmMDI();
    for (int p = 1; p <= 19; ++p) EXPECT_TRUE(m.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled) << p;
    EXPECT_TRUE(m.mnuÖffnen.Enabled);
    EXPECT_TRUE(m.mnuSpeichern.Enabled);
    EXPECT_TRUE(m.mnutor.Enabled);
    EXPECT_EQ(snd.played.size(), sounds);

    // Back for another round: the counters start afresh.
    m.mnutor_Click();
    EXPECT_TRUE(t.Visible);
    shoot(1, 240);
    EXPECT_EQ(t.Versuche.Caption, "1");
    EXPECT_EQ(t.treffer.Caption, "1");
}

// "Finish training" by the keyboard with a ring held: the shot ends unshot,
// the release that comes later is no shot, and both rings take presses again.
TEST_F(PracticeGame, FinishingWithARingHeldEndsTheShotUnshot) {
    Tor& t = tor();
    t.Image1_MouseDown(1);
    ASSERT_FALSE(t.Image1[1].Enabled);
    clock.ms += 250;
    t.Command1_Click();
    EXPECT_EQ(t.shotcharging, 0);
    EXPECT_TRUE(t.Image1[0].Enabled && t.Image1[1].Enabled);
    t.Image1_MouseUp(1);
    EXPECT_EQ(t.Versuche.Caption, "0");
    shoot(1, 250);
    EXPECT_EQ(t.Versuche.Caption, "1");
    EXPECT_EQ(t.treffer.Caption, "1");
}
