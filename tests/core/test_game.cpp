#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/RealPorts.h"
#include "life/Tor.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "shell/sound.h"
#include "shell/start.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;
using ks::test::GameFixture;

using GameTest = GameFixture;

TEST_F(GameTest, ScreensComeIntoBeingAtFirstUseMainWindowFirst) {
    EXPECT_FALSE(game.isLoaded<ks::start>());
    game.start();
    // The launcher opens the main window, whose load step opens the new-game
    // screen, which plays its jingle and fills the league screens.
    EXPECT_EQ(game.loadLog(),
              (std::vector<std::string>{"frmMDI", "Formstart", "sound", "Form2", "Form4", "Form3", "start"}));
    EXPECT_FALSE(game.isLoaded<ks::Tor>());
    game.Tor();
    game.Tor();
    EXPECT_EQ(game.loadLog().back(), "Tor");
    EXPECT_EQ(game.loadLog().size(), 8u);
    // The launcher is in front of the new-game screen once shown.
    game.show(game.start());
    EXPECT_EQ(game.zOrder().back(), static_cast<Screen*>(game.find<ks::start>()));
}

TEST_F(GameTest, ARecordMadeAheadIsTheOneTheFirstUseTakes) {
    game.start();
    const size_t loaded = game.loadLog().size();
    Tor& ahead = game.madeAhead<Tor>();
    EXPECT_EQ(&game.madeAhead<Tor>(), &ahead) << "one record ahead per screen";
    // Out of play until its first use: not loaded, not in the z-order.
    EXPECT_FALSE(game.isLoaded<Tor>());
    EXPECT_EQ(game.find<Tor>(), nullptr);
    EXPECT_EQ(game.loadLog().size(), loaded);
    EXPECT_EQ(std::count(game.zOrder().begin(), game.zOrder().end(), &ahead), 0);

    EXPECT_EQ(&game.Tor(), &ahead);
    EXPECT_TRUE(game.isLoaded<Tor>());
    EXPECT_EQ(game.loadLog().back(), "Tor");
    EXPECT_EQ(game.zOrder().front(), static_cast<Screen*>(&ahead)) << "behind the shown ones, as a new screen";
    // Taken once: a record discarded and used again is made afresh.
    game.unload<Tor>();
    EXPECT_NE(&game.Tor(), &ahead);
}

TEST_F(GameTest, NewGameDiscardsEveryScreen) {
    game.start();
    auto& mdi = game.frmMDI();
    mdi.Label2.Caption = "Someone";
    mdi.mnu3_Click();
    mdi.tlbMDI.Visible = true;
    mdi.mnuSpeichern.Enabled = true;
    mdi.mnuNeu.Enabled = true;
    game.Tor();
    mdi.mnuNeu_Click();
    game.collectGarbage();

    auto& fresh = game.frmMDI();
    EXPECT_EQ(fresh.Label2.Caption, "");
    EXPECT_FALSE(fresh.tlbMDI.Visible);
    EXPECT_EQ(fresh.verzog, 1);
    EXPECT_TRUE(fresh.mnu1.Checked);
    EXPECT_TRUE(fresh.mnuÖffnen.Enabled);
    EXPECT_FALSE(fresh.mnuSpeichern.Enabled);
    EXPECT_FALSE(fresh.mnuNeu.Enabled);
    EXPECT_FALSE(game.isLoaded<ks::Tor>());
    EXPECT_FALSE(game.isLoaded<ks::start>());
    EXPECT_TRUE(game.Formstart().Visible);
    // The new-game screen's load step ran again: a second jingle.
    EXPECT_EQ(snd.names(), (std::vector<std::string>{"sound2.wav", "sound2.wav"}));
}

TEST(RandomPort, ReseedingInOneClockTickNeverRepeatsDraws) {
    test::FakeClock clock; // frozen: every reseed sees the same time
    MixingRandom r(clock);
    std::set<double> seen;
    for (int i = 0; i < 50; ++i) {
        r.Randomize();
        double d = r.Rnd();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        EXPECT_TRUE(seen.insert(d).second) << "draw repeated after reseed " << i;
    }
    // Different generators with the same clock also diverge only by their state,
    // so a fresh one replays: the reseed is a mix, not a reset to the clock.
    MixingRandom a(clock), b(clock);
    a.Randomize();
    b.Randomize();
    EXPECT_EQ(a.Rnd(), b.Rnd());
}

TEST(RandomPort, ScriptedRandomPlaysItsScript) {
    test::ScriptedRandom r;
    r.push({0.25, 0.75});
    EXPECT_EQ(r.Rnd(), 0.25);
    r.Randomize();
    EXPECT_EQ(r.Rnd(), 0.75);
    EXPECT_EQ(r.reseeds, 1);
}
