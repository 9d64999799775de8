/*
 * Tests the toolbar's key handler, which receives each key as text through
 * frmMDI().tlbMDI_ButtonClick. Every test starts on the training screen. It then checks the
 * captions, the visibility and the z-order of the game's screens, along with what the fake sound
 * and random sources recorded. Random draws are queued with rnd.push before a click, and
 * rnd.reseeds counts how often the handler reseeds. The fixture's helpers write and read the seven
 * Form1.Label3 captions as the skill values that the Training key works on.
 */
#include <gtest/gtest.h>

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "shell/Formstart.h"
#include "shell/Toolbar.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "support/Fakes.h"
#include "week/Week.h"

using namespace ks;

// Each test starts with the training screen open. The members below are shorthands for the toolbar
// click and for Form1's skill captions.
class ToolbarKeys : public test::GameFixture {
protected:
    void SetUp() override {
        openTrainingScreen();
    }
    void click(const char* key) { game.frmMDI().tlbMDI_ButtonClick(key); }
    Form1& f1() { return game.Form1(); }
    // Writes each value through str, so a case can set a skill to a value no integer holds, such
    // as 5e9.
    void skills(std::array<double, 7> v) {
        for (size_t i = 0; i < 7; ++i) f1().Label3[i].Caption = str(v[i]);
    }
    // Reads the captions back as text, so expected values must also pass through str to compare
    // equal.
    std::array<std::string, 7> skillTexts() {
        std::array<std::string, 7> out;
        for (size_t i = 0; i < 7; ++i) out[i] = f1().Label3[i].Caption;
        return out;
    }
};

// Any key, even an empty one, first copies Form5's injured[1] caption (3 here) into Form2.ausf as
// a number and hides the new-game screen, with no sound of its own.
TEST_F(ToolbarKeys, EveryClickCopiesTheMatchesOutAndHidesTheNewGameScreen) {
    game.show(game.Formstart());
    game.Form5().injured[1].Caption = "3";
    click(""); // a placeholder: nothing but the common step
    EXPECT_EQ(game.Form2().ausf, 3);
    EXPECT_FALSE(game.Formstart().Visible);
    EXPECT_TRUE(snd.played.empty());
}

// Each row gives a key, the screen that must end up in front and the one sound it plays; Privat
// plays none.
TEST_F(ToolbarKeys, EachKeyShowsItsScreenWithItsSound) {
    struct Case { const char* key; const char* screen; const char* sound; } cases[] = {
        {"Statistik", "Form4", "24.wav"}, {"Privat", "Form5", nullptr},    {"highscore", "Form6", "20.wav"},
        {"presse", "Form7", "19.wav"},    {"Tabelle", "Form3", "27.wav"}, {"National", "national", "national.wav"},
        {"Zeitung", "erg", "23.wav"},
    };
    for (auto& c : cases) {
        snd.played.clear();
        // One draw is queued for keys whose handler draws. Clearing after the click keeps an
        // unused draw from reaching the next case.
        rnd.push({0.0});
        click(c.key);
        rnd.script.clear();
        EXPECT_EQ(game.zOrder().back()->name(), std::string(c.screen)) << c.key;
        // Counting visible screens of the switch set proves that showing one game screen hides
        // every other one.
        int visibleGameScreens = 0;
        for (Screen* s : game.zOrder()) visibleGameScreens += s->inSwitchSet() && s->Visible;
        EXPECT_EQ(visibleGameScreens, 1) << c.key;
        EXPECT_EQ(snd.names(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{}) << c.key;
    }
    // A nonzero soundaus silences the handler, so a key that sounded above now plays nothing.
    game.frmMDI().soundaus = 1;
    snd.played.clear();
    click("Tabelle");
    EXPECT_TRUE(snd.played.empty());
}

// The key lit on the toolbar is the one whose screen is in front, found by
// the screen itself, whatever came before; a screen no key shows lights none.
TEST_F(ToolbarKeys, TheKeyInFrontIsTheOneThatShowedTheScreenInFront) {
    for (const char* key : {"Statistik", "Privat", "highscore", "presse", "Tabelle", "National", "Zeitung", "Training",
                            "Spiel"}) {
        // Sixty-four draws of 0.5 cover whatever any key in the list draws, so no key runs out of
        // script.
        rnd.script.assign(64, 0.5);
        if (std::string(key) == "Spiel") f1().Command1_Click(); // the week's training first
        click(key);
        EXPECT_EQ(ToolbarKeyInFront(game), key);
    }
    // The new-game screen belongs to no key, so nothing is lit while it is in front. Hiding it
    // brings Spiel's screen back to the front.
    game.show(game.Formstart());
    EXPECT_EQ(ToolbarKeyInFront(game), "");
    game.hide(game.Formstart());
    EXPECT_EQ(ToolbarKeyInFront(game), "Spiel");
    for (Screen* s : game.zOrder()) game.hide(*s);
    EXPECT_EQ(ToolbarKeyInFront(game), "");
}

// The seventh value falls by exactly what the caps and decays take off the others. For example,
// 104 capped to 100 takes 420 to 416, and 85 to 83 plus 103 to 100 takes 268 to 263.
TEST_F(ToolbarKeys, TrainingCapsDecaysAndResetsTheLowFitnessBudget) {
    struct Case {
        const char* what;
        std::array<double, 7> before;
        double draw;
        std::array<double, 7> after;
    } cases[] = {
        {"cap, no decay", {104, 50, 50, 50, 50, 60, 420}, 0.2, {100, 50, 50, 50, 50, 60, 416}},
        {"decay of two skills", {50, 81, 90, 80, 50, 95, 446}, 0.5, {50, 79, 88, 80, 50, 95, 442}},
        {"0.3 rounds to even: no decay", {50, 81, 90, 80, 50, 95, 446}, 0.3, {50, 81, 90, 80, 50, 95, 446}},
        {"fitness over 100 capped, never decayed", {85, 20, 20, 20, 20, 103, 268}, 0.9, {83, 20, 20, 20, 20, 100, 263}},
        {"a hand-edited skill past any integer", {5e9, 50, 50, 50, 50, 60, 5e9 + 260}, 0.2, {100, 50, 50, 50, 50, 60, 360}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        skills(c.before);
        rnd.push({c.draw});
        int reseeds = rnd.reseeds;
        click("Training");
        // Each Training click reseeds exactly once, whatever the case.
        EXPECT_EQ(rnd.reseeds, reseeds + 1);
        std::array<std::string, 7> want;
        for (size_t i = 0; i < 7; ++i) want[i] = str(c.after[i]);
        EXPECT_EQ(skillTexts(), want);
        EXPECT_TRUE(f1().Visible);
    }
    // Fitness of 10 or less: the bonus plus one, reset on every visit.
    skills({50, 50, 50, 50, 50, 10, 260});
    f1().bonus[0].Caption = "2";
    for (int visit = 0; visit < 2; ++visit) {
        // Label5[5] is zeroed before each visit and reads 3 afterwards both times. This shows the
        // budget is set afresh to bonus 2 plus one, not added to.
        f1().Label5[5].Caption = "0";
        rnd.push({0.0});
        click("Training");
        EXPECT_EQ(f1().punkte[7].Caption, "1");
        EXPECT_EQ(f1().train.Caption, "3");
        EXPECT_EQ(f1().Label5[5].Caption, "3");
    }
}

// Only injured turns the start button off. Barred and healthy leave it as it was, so a disabled
// button stays disabled.
TEST_F(ToolbarKeys, AnInjuredPlayerCannotStartTheTrainingWeek) {
    struct Case { const char* status; bool before; bool after; } cases[] = {
        {"injured", true, false}, {"barred", true, true}, {"barred", false, false}, {"healthy", true, true},
    };
    for (auto& c : cases) {
        game.Form5().injured[0].Caption = c.status;
        f1().Command1.Enabled = c.before;
        rnd.push({0.0});
        click("Training");
        EXPECT_EQ(f1().Command1.Enabled, c.after) << c.status;
    }
}

// Each of the four popularity values is held to the range -20 to 20; 23 becomes 20, -25 becomes
// -20, and the bounds themselves stay.
TEST_F(ToolbarKeys, StatisticsClampsPopularity) {
    auto& f4 = game.Form4();
    f4.prbo.Caption = "23";
    f4.nabo.Caption = "-25";
    f4.fabo.Caption = "20";
    f4.trbo.Caption = "-20";
    click("Statistik");
    EXPECT_EQ(f4.prbo.Caption, "20");
    EXPECT_EQ(f4.nabo.Caption, "-20");
    EXPECT_EQ(f4.fabo.Caption, "20");
    EXPECT_EQ(f4.trbo.Caption, "-20");
    // Hand-edited numbers beyond any integer are clamped the same way.
    f4.prbo.Caption = "99999999999";
    f4.nabo.Caption = "-99999999999";
    click("Statistik");
    EXPECT_EQ(f4.prbo.Caption, "20");
    EXPECT_EQ(f4.nabo.Caption, "-20");
}

TEST_F(ToolbarKeys, PrivateSumsTheFortuneAndClampsContentment) {
    auto& f5 = game.Form5();
    f5.vakt.Caption = "1000";
    f5.Label1[7].Caption = "5000";
    f5.Label1[8].Caption = "20000";
    // Contentment is held to 0 to 8: 9 becomes 8, -1 becomes 0 and 4 stays.
    for (auto [in, out] : {std::pair{9, 8}, std::pair{-1, 0}, std::pair{4, 4}}) {
        f5.content = static_cast<int16_t>(in);
        click("Privat");
        EXPECT_EQ(f5.content, out);
    }
    // The fortune is depot plus Label1[7] plus Label1[8]: 1000 + 5000 + 20000 = 26000.
    EXPECT_EQ(f5.Label1[9].Caption, "26000");
    // The fortune's hook brought the career score's part up to date.
    EXPECT_EQ(game.Form6().scve.Caption, "3");
}

// The title steps up at 50, 100, 150 and 1000 points. For example, 100 + 49 = 149 is still wood
// foot while 150 is Iron foot, and 999 is still Superstar.
TEST_F(ToolbarKeys, HighscoreSumsTheFifteenPartsAndPicksTheTitle) {
    struct Case { int wife, league, champion; const char* title; } cases[] = {
        {49, 0, 0, "dishwasher"}, {50, 0, 0, "funny player"}, {100, 0, 0, "wood foot"},
        {100, 49, 0, "wood foot"}, {100, 50, 0, "Iron foot"}, {500, 300, 198, "Superstar"},
        {500, 300, 199, "Superstar"}, {500, 300, 200, "One of the greatest of all times"},
    };
    auto& f6 = game.Form6();
    for (auto& c : cases) {
        f6.scfr.Caption = str(c.wife);
        f6.scbu[0].Caption = str(c.league);
        f6.wm[0].Caption = str(c.champion);
        click("highscore");
        // Only these three parts are set, so the score must equal their sum, with every other part
        // zero from the fixture.
        EXPECT_EQ(f6.score.Caption, str(c.wife + c.league + c.champion));
        EXPECT_EQ(f6.Label1[20].Caption, c.title) << f6.score.Caption;
    }
}

// The fortune's part is the fortune's whole worth wherever the 32-bit score
// holds the sum, and held only where it would not: the score and the week's
// sum are then the range's bound and still the sum of the parts shown, even
// when goals come after the fortune last moved.
TEST_F(ToolbarKeys, TheRichestCareerScoresThePlainSumWhereItFitsAndTheSumOfItsPartsAlways) {
    // In the first row the fixed parts are 100 + 600 + 800 = 1500 and goals add 5000. That leaves
    // 2,100,000,000 of the 2,100,006,500 score for the fortune, one ten-thousandth of the 21e12
    // bank. The second row's fortune alone reaches INT32_MAX, so the score is held there. In every
    // row the week's sum is 800 below the score.
    struct Case { double bank, depot; int goals; double score, week; } cases[] = {
        {21'000'000'000'000, 0, 5000, 2'100'006'500, 2'100'005'700},
        {21'474'836'470'000, 0, 0, INT32_MAX, INT32_MAX - 800},
        {AccountCeiling, AccountCeiling, 5000, INT32_MAX, INT32_MAX - 800},
    };
    auto& f5 = game.Form5();
    auto& f6 = game.Form6();
    f6.scfr.Caption = "100";
    f6.scki.Caption = "600";
    f6.konig[0].Caption = "800";
    for (const auto& c : cases) {
        f6.scbu[0].Caption = "0";
        f5.vakt.Caption = str(c.depot);
        f5.Label1[7].Caption = str(c.bank);
        f5.Label1[8].Caption = "0";
        click("Privat");
        // Goals scored since, with no move of the fortune.
        f6.scbu[0].Caption = str(c.goals);
        click("highscore");
        EXPECT_EQ(f6.score.Caption, str(c.score)) << c.bank;
        double shown = 0;
        // The parts on screen must add up to the held score as well, so the fortune's shown part
        // is what shrinks when the sum would overflow.
        for (const Label* l : {&f6.scfr, &f6.scki, &f6.scve, &f6.scbu[0], &f6.konig[0]}) shown += l->Caption.num();
        EXPECT_EQ(shown, c.score) << c.bank;
        EXPECT_EQ(f6.Label1[20].Caption, "One of the greatest of all times");
        // One more goal raises the week's sum by one, except where it already sits at INT32_MAX
        // minus 800.
        f6.scbu[0].Caption = str(c.goals + 1);
        WeeklyCareerScore(game);
        EXPECT_EQ(f6.nscore, std::min(c.week + 1, double(INT32_MAX) - 800)) << c.bank;
    }
}

// Form2.rueck picks between the two captions of the resignation button on the press screen.
TEST_F(ToolbarKeys, PressCaptionFollowsTheResignation) {
    game.Form2().rueck = 1;
    click("presse");
    EXPECT_EQ(game.Form7().Command1[0].Caption, "Resignation from resignation.");
    game.Form2().rueck = 0;
    click("presse");
    EXPECT_EQ(game.Form7().Command1[0].Caption, "Declare resignation from National Team.");
}

TEST_F(ToolbarKeys, NationalShowsTheCoachsViewUnlessHeHasNone) {
    auto& nat = game.national();
    game.Form4().nabo.Caption = "9";
    click("National");
    EXPECT_EQ(nat.butrainer.Caption, "The coach likes players of your kind.");
    EXPECT_EQ(nat.Picture2.number, 5);
    // Clicking again with nabo 0 leaves the coach's view and the picture number exactly as the
    // click with nabo 9 set them.
    game.Form4().nabo.Caption = "0";
    click("National");
    EXPECT_EQ(nat.butrainer.Caption, "The coach likes players of your kind.");
    EXPECT_EQ(nat.Picture2.number, 5);
}
