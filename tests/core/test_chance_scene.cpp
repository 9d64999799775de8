#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chance/action.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

// A scene armed for a shot as the chance button leaves it.
void arm(action& a, int16_t kind) {
    a.wasi = kind;
    for (auto& zone : a.Image16) zone.Enabled = true;
}

bool anyZoneEnabled(const action& a) {
    for (const auto& zone : a.Image16)
        if (zone.Enabled) return true;
    return false;
}

// The pictures on view, as "list/number", front to back does not matter.
std::vector<std::string> shownPictures(action& a) {
    std::vector<std::string> out;
    for (Picture* p : {&a.Image1, &a.Image2, &a.Image3, &a.Image13, &a.Image18, &a.Image19, &a.Image20, &a.Image22,
                       &a.Image23, &a.Image24, &a.Image28, &a.Image29, &a.Image30})
        if (p->Visible) out.push_back(p->list + "/" + std::to_string(p->number));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

class ChanceScene : public test::GameFixture {
protected:
    void SetUp() override {
        openTrainingScreen();
        game.frmMDI().Label2.Caption = "Rico Brandt";
        game.Form2().aufg.Caption = PlayerStatus::OnTheField;
        rnd.reseeds = 0;
    }
    action& scene() { return game.action(); }
    // Holds zone `zone` for `ms` milliseconds.
    void shoot(int zone, int64_t ms) {
        scene().Image16_MouseDown(zone);
        clock.ms += ms;
        scene().Image16_MouseUp(zone);
    }
};

TEST_F(ChanceScene, ReleaseFixesTheBarFromTheHoldingTime) {
    struct Case {
        int64_t ms;
        double bar;
        int deviation;
    };
    const Case cases[] = {
        {250, 25, 0},  {300, 30, 10}, {495, 50, 50}, {494, 49, 48}, {2000, 50, 50},
        {15, 2, 46},   {14, 1, 48},   {4, 1, 48},    {0, 1, 48},    {125, 12, 26}, // 12.5 rounds to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        arm(scene(), 8); // a kind without an outcome: only the bar is at stake
        shoot(4, c.ms);
        EXPECT_EQ(scene().schu.Value, c.bar);
        EXPECT_EQ(scene().barValue, c.bar);
        EXPECT_EQ(scene().timingDeviation(), c.deviation);
        EXPECT_EQ(scene().heldFlag, 0);
        EXPECT_FALSE(anyZoneEnabled(scene()));
    }
    EXPECT_EQ(rnd.reseeds, 0);
}

TEST_F(ChanceScene, AShotHeldOverMidnightIsMeasuredLikeAnyOther) {
    arm(scene(), 8);
    clock.seconds = 86399.9;
    scene().Image16_MouseDown(0);
    clock.seconds = 0.15;
    clock.ms += 250;
    scene().Image16_MouseUp(0);
    EXPECT_EQ(scene().schu.Value, 25);
}

TEST_F(ChanceScene, TheBarChargesWhileAZoneIsHeldAndTheReleaseIsExact) {
    action& a = scene();
    arm(a, 8);
    a.Timer1_Timer(); // nothing held: an idle tick changes nothing
    EXPECT_EQ(a.schu.Value, 0);

    a.Image16_MouseDown(7);
    EXPECT_EQ(a.heldFlag, 1);
    for (auto [at, bar] : {std::pair{0, 1}, std::pair{100, 10}, std::pair{123, 12}, std::pair{205, 20},
                           std::pair{450, 45}, std::pair{700, 50}}) {
        clock.ms = 1000 + at;
        a.Timer1_Timer();
        EXPECT_EQ(a.schu.Value, bar) << at;
    }
    clock.ms = 1000 + 137;
    a.Image16_MouseUp(7); // between two ticks: the clock, not the last tick, decides
    EXPECT_EQ(a.schu.Value, 14);
    clock.ms += 300;
    a.Timer1_Timer(); // released: the bar stays put
    EXPECT_EQ(a.schu.Value, 14);
}

TEST_F(ChanceScene, DisabledZonesTakeNoPressAndNoRelease) {
    action& a = scene();
    arm(a, 8);
    shoot(2, 300);
    ASSERT_EQ(a.schu.Value, 30);
    // A second shot in the same scene: the zones are off, nothing moves.
    shoot(2, 100);
    a.Timer1_Timer();
    EXPECT_EQ(a.heldFlag, 0);
    EXPECT_EQ(a.schu.Value, 30);

    // A choice scene offers no shot at all until a choice arms the zones.
    a.Image16[5].Enabled = false;
    a.wasi = 1;
    shoot(5, 250);
    EXPECT_EQ(a.schu.Value, 30);
    EXPECT_EQ(rnd.reseeds, 0);
}

// The release plays exactly the outcome of the scene's kind: the same shot
// played on a twin game by calling that outcome directly ends the same way.
TEST_F(ChanceScene, ReleasePlaysTheOutcomeOfTheScenesKind) {
    using Outcome = void (action::*)(int);
    const std::pair<int16_t, Outcome> kinds[] = {
        {0, &action::goalKickOutcome},    {1, &action::penaltyOutcome},      {2, &action::freeKickOutcome},
        {3, &action::cornerOutcome},      {4, &action::keeperErrorOutcome},  {5, &action::strikeOutcome},
        {6, &action::centreHeaderOutcome}, {20, &action::throwInHeaderOutcome}, {7, &action::forceShotOutcome},
    };
    struct World {
        test::ScriptedRandom rnd;
        test::RecordingUi ui;
        test::FakeClock clock;
        test::RecordingSound snd;
        test::FakeDisplay display;
        test::TempFolder folder;
        Game game{ui, rnd, clock, snd, display, folder.path()};
        explicit World(int16_t kind) {
            rnd.script.assign(32, 0.5);
            game.Form1(); // the skills as the training screen first leaves them
            rnd.script.clear();
            game.Form2().aufg.Caption = PlayerStatus::OnTheField;
            game.action().mau = true;
            arm(game.action(), kind);
        }
        std::vector<std::string> seen() {
            action& a = game.action();
            std::vector<std::string> s{a.erga.Caption, a.ergb.Caption, a.ergc.Caption, game.Form2().tb.Caption,
                                       game.Form1().Label3[6].Caption, std::to_string(anyZoneEnabled(a))};
            for (auto& p : shownPictures(a)) s.push_back(p);
            return s;
        }
    };
    // Draws that reach a goal in some kinds and a miss or a save in others.
    for (double draw : {0.1, 0.6, 0.95}) {
        for (auto [kind, outcome] : kinds) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " draw " << draw);
            World released(kind), direct(kind);
            released.rnd.script.assign(12, draw);
            direct.rnd.script.assign(12, draw);

            action& a = released.game.action();
            a.Image16_MouseDown(10);
            released.clock.ms += 270;
            a.Image16_MouseUp(10);

            action& b = direct.game.action();
            b.schu.Value = 27;
            for (auto& zone : b.Image16) zone.Enabled = false;
            (b.*outcome)(10);

            EXPECT_EQ(released.seen(), direct.seen());
            EXPECT_EQ(released.rnd.script.size(), direct.rnd.script.size());
            EXPECT_GE(released.rnd.reseeds, 1);
        }
    }
}

TEST_F(ChanceScene, CheckBoxesRecordTheTickAndTheOptionPairTheShot) {
    action& a = scene();
    a.Check1.Value = 1;
    EXPECT_EQ(a.tickFlag, 1);
    a.Check1.Value = 0;
    EXPECT_EQ(a.tickFlag, 0);
    a.Check2.Value = 1;
    EXPECT_EQ(a.tickFlag, 1);
    a.Check2.Value = 0;
    EXPECT_EQ(a.tickFlag, 0);

    a.Option1_Click(1);
    EXPECT_FALSE(a.mau);
    a.Option1_Click(0);
    EXPECT_TRUE(a.mau);
}

TEST_F(ChanceScene, EachZoneShowsTheSavePoseOfItsPartOfTheGoal) {
    // Column by column from the left, top to bottom in each.
    const char* poses[12] = {"keeper/1", "keeper/1", "keeper/2", "keeper/3", "keeper/3", "keeper/4",
                             "keeper/5", "keeper/5", "keeper/6", "keeper/7", "keeper/8", "keeper/9"};
    action& a = scene();
    for (int zone = 0; zone < 12; ++zone) {
        a.ShowScene(zone);
        EXPECT_EQ(shownPictures(a), std::vector<std::string>{poses[zone]}) << zone;
    }
    // Outside the goal: no keeper at all; the goal, the clearance and the
    // ball boy are not the save's business.
    a.Image2.Visible = true;
    a.Image3.Visible = true;
    a.Image22.Visible = true;
    for (int zone : {12, -1}) {
        a.Image13.Visible = true;
        a.ShowScene(zone);
        EXPECT_EQ(shownPictures(a), (std::vector<std::string>{"action/2", "action/22", "action/3"})) << zone;
    }
}

TEST_F(ChanceScene, ContinueResetsTheSceneAndReturnsToTheMatch) {
    action& a = scene();
    Form2& f2 = game.Form2();
    game.hide(f2);
    game.show(a);
    // A penalty just saved after ticking "Outplay the keeper", with the
    // standard shot chosen earlier in the match.
    a.Check1.Visible = true;
    a.Check1.Value = 1;
    a.Check2.Visible = true;
    a.Frame1.Visible = true;
    a.Option1[0].Value = false;
    a.Option1[1].Value = true;
    for (auto* pair : {&a.los, &a.konter, &a.torw, &a.fall, &a.fallfl, &a.losab, &a.losfo})
        for (auto& b : *pair) b.Visible = true;
    a.ShowScene(4);
    a.Image2.Visible = a.Image3.Visible = a.Image22.Visible = true;
    a.schu.Value = 31;
    a.erga.Caption = "You shoot.";
    a.ergb.Caption = "The keeper";
    a.ergc.Caption = "saves.";
    a.Label1[1].Caption = "1";
    f2.weiter.Visible = false;
    rnd.push({0.9});

    a.Command1_Click();

    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(shownPictures(a), std::vector<std::string>{"action/13"});
    EXPECT_EQ(a.tickFlag, 0);
    EXPECT_EQ(a.Check1.Value, 0);
    EXPECT_EQ(a.Check2.Value, 0);
    EXPECT_FALSE(a.Check1.Visible || a.Check2.Visible || a.Frame1.Visible);
    for (auto* pair : {&a.los, &a.konter, &a.torw, &a.fall, &a.fallfl, &a.losab, &a.losfo})
        for (auto& b : *pair) EXPECT_FALSE(b.Visible);
    EXPECT_EQ(a.schu.Value, 0);
    EXPECT_EQ(a.erga.Caption.str() + a.ergb.Caption.str() + a.ergc.Caption.str(), "");
    EXPECT_FALSE(a.Visible);
    EXPECT_TRUE(f2.Visible);
    EXPECT_EQ(game.zOrder().back(), &f2);
    EXPECT_TRUE(f2.weiter.Visible);
    EXPECT_EQ(f2.aufg.Caption, PlayerStatus::OnTheField);
    // The next goal kick plays what it shows.
    EXPECT_TRUE(a.Option1[1].Value);
    f2.applyChanceSetup(0);
    EXPECT_TRUE(a.mau);
    EXPECT_TRUE(a.Option1[0].Value);
    EXPECT_FALSE(a.Option1[1].Value);
}

TEST_F(ChanceScene, TheCoachMayTakeThePlayerOffAfterTheChance) {
    struct Case {
        double draw;
        int chances, goals;
        const char* fans;
        const char* message; // nullptr: he stays on
    };
    const Case cases[] = {
        {0.9, 6, 2, "5", "You are being replaced. The fans cheer you up enthusiastically."},
        {0.21, 6, 1, "2", "You are being replaced. The fans cheer you up!"},
        {0.9, 3, 0, "2.5", "You are being replaced. The fans boo at you!"},
        {0.9, 5, 5, "10", "You are being replaced. The fans celebrate and shout your name:  Rico Brandt - "
                          "Rico Brandt - Rico Brandt - Rico Brandt Football god!"},
        {0.9, 4, 0, "9", "You are being replaced. The fans cheer you up enthusiastically."},
        {0.2, 6, 0, "5", nullptr}, // the coach looks away one time in five
        {0.0, 9, 5, "5", nullptr},
        {0.9, 3, 1, "5", nullptr},
        {0.9, 5, 4, "5", nullptr},
        {0.9, 2, 0, "5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chances << " chances, " << c.goals << " goals, draw " << c.draw);
        ui.boxes.clear();
        Form2& f2 = game.Form2();
        Form4& f4 = game.Form4();
        f2.aufg.Caption = PlayerStatus::OnTheField;
        f4.fabo.Caption = c.fans;
        f4.trbo.Caption = "-20";
        f4.nabo.Caption = "0";
        f4.prbo.Caption = "7";
        action& a = scene();
        a.Label1[1].Caption = std::to_string(c.chances);
        a.nGOALt = static_cast<int16_t>(c.goals);
        rnd.push({c.draw});

        a.Command1_Click();

        EXPECT_TRUE(rnd.script.empty());
        EXPECT_TRUE(f2.weiter.Visible);
        if (!c.message) {
            EXPECT_TRUE(ui.boxes.empty());
            EXPECT_EQ(f2.aufg.Caption, PlayerStatus::OnTheField);
            EXPECT_EQ(f4.trbo.Caption, "-20");
            continue;
        }
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        EXPECT_EQ(ui.boxes[0].title, "Replacement");
        EXPECT_EQ(ui.boxes[0].buttons, MsgButtons::OK);
        EXPECT_EQ(f2.aufg.Caption, "replaced");
        EXPECT_EQ(f4.fabo.Caption, std::to_string(static_cast<int>(std::floor(std::stod(c.fans))) - 1));
        EXPECT_EQ(f4.trbo.Caption, "-21"); // not held at the bottom of the scale here
        EXPECT_EQ(f4.nabo.Caption, "-1");
        EXPECT_EQ(f4.prbo.Caption, "6");
    }
}
