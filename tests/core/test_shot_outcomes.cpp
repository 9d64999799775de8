/*
 * Checks each shot-outcome method of action against a table of scripted situations: the three
 * result lines, skill and total changes, goal booking, sounds and which pictures show. Each Row
 * gives a member pointer to the outcome, the skills and released bar value to set, the random
 * draws the fake generator returns in order, and the expected state afterwards. SetUp puts every
 * test in the same starting state: skills at 50, a total of 300, zero popularity, no goals and no
 * recorded sounds. The parameterized test applies one row, calls the outcome with kZone and
 * compares. The TEST_F cases cover the remaining side effects: the continue button and check
 * boxes, the dive, hiding the choice that led to a shot, national goals, silence, and fractional
 * skills at their floors.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chance/action.h"
#include "life/Form6.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

// SetUp writes this text into erga, ergb and ergc, so a row that expects kKept checks that the
// outcome left that line untouched.
constexpr const char* kKept = "(line before the shot)";
constexpr int kZone = 4; // centre-left, middle: its save pose is Image29

// What is to be seen over the goal after the shot.
enum class Shows { Keeper, Save, Goal, BallBoy, Clearing };

// One scripted shot and everything it must leave behind; rows are passed by value into the
// parameterized test.
struct Row {
    const char* name;
    // Called as (act().*outcome)(kZone), so every outcome under test must take the zone as its
    // only argument.
    void (action::*outcome)(int);
    std::vector<std::pair<int, int>> skills; // skill index and value before the shot
    int bar;                                 // released bar value V
    // Returned by the fake generator in this order; the test fails if any are left, so the count
    // must match the Rnd calls the path makes (for example, a single 0.3 for FreeKickIntoTheWall).
    std::vector<double> draws;
    // Expected captions of the three result lines after the shot; kKept means the outcome must not
    // write that line.
    const char* erga;
    const char* ergb;
    const char* ergc;
    // Only the listed indices are checked; skills not listed stay at the 50 from SetUp.
    std::vector<std::pair<int, int>> skillsAfter;
    // Expected change of the total in skill index 6, which starts at 300; ChipDoubledScores takes
    // cleverness from 15 to 17 and so expects +2, while ChipGoalAtTheCap keeps 90 and expects 0.
    int totalChange;
    // Chooses which of the checked pictures must be visible; a goal also means one booked goal and
    // the 9.wav sound.
    Shows shows;
    bool chip = true;   // goal kick: chip shot chosen
    int tick = 0;       // the shown check box ticked
    int fans = 0;       // change of the fans' popularity
    int coach = 0;      // change of the club coach's popularity
    // Null means no sound beyond the goal's own; ground kicks expect 16.wav even without a goal.
    const char* sound = nullptr; // a sound of the outcome's own
};

// clang-format off
const std::vector<Row> kRows = {
    // goal kick, chip: timed to two bar units of the mark, then cleverness or twice it against 30
    {"ChipMistimedIsSaved", &action::goalKickOutcome, {{3, 11}}, 28, {},
     "The keeper saves the ball!", kKept, kKept, {{3, 10}}, -1, Shows::Save},
    {"ChipSavedAtTheFloor", &action::goalKickOutcome, {{3, 10}}, 22, {},
     "The keeper saves the ball!", kKept, kKept, {{3, 10}}, 0, Shows::Save},
    {"ChipDoubledScores", &action::goalKickOutcome, {{3, 15}}, 27, {0.6},
     "The ball flies over the goalkeeper!", kKept, "Score! The fans are cheering - Goooaaal.", {{3, 17}}, 2, Shows::Goal,
     true, 0, 1},
    {"ChipSingleGoesWide", &action::goalKickOutcome, {{3, 15}}, 23, {0.4},
     "The ball flies over the goalkeeper!", kKept, "The ball went past the goal.", {{3, 14}}, -1, Shows::BallBoy},
    {"ChipDoubledFourteenGoesWide", &action::goalKickOutcome, {{3, 14}}, 25, {0.9},
     "The ball flies over the goalkeeper!", kKept, "The ball went past the goal.", {{3, 13}}, -1, Shows::BallBoy},
    {"ChipGoalRaisesPastTheCap", &action::goalKickOutcome, {{3, 89}}, 25, {0.1},
     "The ball flies over the goalkeeper!", kKept, "Score! The fans are cheering - Goooaaal.", {{3, 91}}, 2, Shows::Goal,
     true, 0, 1},
    {"ChipGoalAtTheCap", &action::goalKickOutcome, {{3, 90}}, 25, {0.1},
     "The ball flies over the goalkeeper!", kKept, "Score! The fans are cheering - Goooaaal.", {{3, 90}}, 0, Shows::Goal,
     true, 0, 1},
    // goal kick, standard shot: an even chance for the keeper, then cleverness less 3 D against 30
    {"StandardSaved", &action::goalKickOutcome, {{3, 11}}, 25, {0.6},
     "You shoot at the goal!", "The keeper saved the ball.", kKept, {{3, 10}}, -1, Shows::Save, false},
    {"StandardScores", &action::goalKickOutcome, {{3, 45}}, 27, {0.5, 0.7},
     "You shoot at the goal!", "The keeper is beaten.",
     "The ball is in the goal (however, a chip shot would have looked better), Goooaaaal.", {{3, 47}}, 2, Shows::Goal, false},
    {"StandardWide", &action::goalKickOutcome, {{3, 40}}, 27, {0.5, 0.7},
     "You shoot at the goal!", "The keeper is beaten.",
     "The ball went past the goal, you should have tried a chip shot.", {{3, 39}}, -1, Shows::BallBoy, false},
    {"StandardZeroDrawScoresNothing", &action::goalKickOutcome, {{3, 50}}, 25, {0.2, 0.0},
     "You shoot at the goal!", "The keeper is beaten.",
     "The ball went past the goal, you should have tried a chip shot.", {{3, 49}}, -1, Shows::BallBoy, false},
    {"StandardGoalCapIsEighty", &action::goalKickOutcome, {{3, 79}}, 25, {0.2, 0.3},
     "You shoot at the goal!", "The keeper is beaten.",
     "The ball is in the goal (however, a chip shot would have looked better), Goooaaaal.", {{3, 81}}, 2, Shows::Goal, false},
    {"StandardGoalAtEighty", &action::goalKickOutcome, {{3, 80}}, 25, {0.2, 0.3},
     "You shoot at the goal!", "The keeper is beaten.",
     "The ball is in the goal (however, a chip shot would have looked better), Goooaaaal.", {{3, 80}}, 0, Shows::Goal, false},

    // penalty: the keeper saves seven in ten unless outplayed; then skill (doubled above 0.9) less 3 D against 30
    {"PenaltySaved", &action::penaltyOutcome, {{4, 11}}, 25, {0.3},
     kKept, "The keeper saved the ball.", kKept, {{4, 10}}, -1, Shows::Save},
    {"PenaltyWide", &action::penaltyOutcome, {{4, 45}}, 30, {0.29, 0.89},
     kKept, "The keeper is beaten.", "The ball went past the goal.", {{4, 44}}, -1, Shows::BallBoy},
    {"PenaltyDoubledScores", &action::penaltyOutcome, {{4, 45}}, 30, {0.29, 0.91},
     kKept, "The keeper is beaten.", "The ball is in the gate - goooaaal.", {{4, 47}}, 2, Shows::Goal},
    {"PenaltyOutplayedThenWide", &action::penaltyOutcome, {{4, 20}}, 25, {0.31, 0.5},
     "You've outsmarted the keeper.", "The keeper is beaten.", "The ball went past the goal.", {{4, 19}}, -1,
     Shows::BallBoy, true, 1},
    {"PenaltyNotOutplayedThenSaved", &action::penaltyOutcome, {{4, 20}}, 25, {0.3, 0.3},
     "You couldn't outsmart the keeper.", "The keeper saved the ball.", kKept, {{4, 19}}, -1, Shows::Save, true, 1},
    {"PenaltyNotOutplayedThenBeaten", &action::penaltyOutcome, {{4, 89}}, 25, {0.3, 0.29, 0.5},
     "You couldn't outsmart the keeper.", "The keeper is beaten.", "The ball is in the gate - goooaaal.", {{4, 91}}, 2,
     Shows::Goal, true, 1},
    {"PenaltyWeakSkillNeedsDoubleAndTiming", &action::penaltyOutcome, {{4, 20}}, 26, {0.31, 0.95},
     "You've outsmarted the keeper.", "The keeper is beaten.", "The ball is in the gate - goooaaal.", {{4, 22}}, 2,
     Shows::Goal, true, 1},
    {"PenaltyWeakSkillTooFarOff", &action::penaltyOutcome, {{4, 20}}, 27, {0.31, 0.95},
     "You've outsmarted the keeper.", "The keeper is beaten.", "The ball went past the goal.", {{4, 19}}, -1,
     Shows::BallBoy, true, 1},

    // free kick: the wall, the keeper, then skill (doubled above 0.5) less 4 D against 45
    {"FreeKickIntoTheWall", &action::freeKickOutcome, {{4, 10}}, 25, {0.3},
     "The ball went straight into the wall!", kKept, kKept, {{4, 10}}, 0, Shows::Keeper},
    {"FreeKickSaved", &action::freeKickOutcome, {{4, 30}}, 25, {0.31, 0.31},
     "The ball goes over the wall!", "The keeper jumps and saves the ball.", kKept, {{4, 29}}, -1, Shows::Save},
    {"FreeKickScoresOnTheMark", &action::freeKickOutcome, {{4, 45}}, 25, {0.31, 0.3, 0.4},
     "The ball goes over the wall!", "The keeper is beaten.", "The ball is in the gate - goooaaal.", {{4, 47}}, 2,
     Shows::Goal},
    {"FreeKickSingleWide", &action::freeKickOutcome, {{4, 60}}, 28, {0.31, 0.3, 0.4},
     "The ball goes over the wall!", "The keeper is beaten.", "The ball flies past the goal.", {{4, 59}}, -1,
     Shows::BallBoy},
    {"FreeKickDoubledScores", &action::freeKickOutcome, {{4, 60}}, 28, {0.31, 0.3, 0.51},
     "The ball goes over the wall!", "The keeper is beaten.", "The ball is in the gate - goooaaal.", {{4, 62}}, 2,
     Shows::Goal},

    // ball won from the keeper: score drawn first, the keeper may recover, then 45; cleverness may fall to 9
    {"KeeperRecovers", &action::keeperErrorOutcome, {{3, 10}}, 25, {0.6, 0.3},
     kKept, kKept, "The keeper straightens out his mistake and saves the ball from your foot.", {{3, 9}}, -1,
     Shows::Clearing},
    {"KeeperErrorDoubledScores", &action::keeperErrorOutcome, {{3, 23}}, 25, {0.51, 0.31},
     kKept, kKept, "Of course that shot scored - goooaaal!", {{3, 25}}, 2, Shows::Goal},
    {"KeeperErrorSingleMisses", &action::keeperErrorOutcome, {{3, 23}}, 25, {0.4, 0.31},
     kKept, kKept, "The ball rolls past the goal. How could you waste that chance?", {{3, 22}}, -1, Shows::BallBoy},
    {"KeeperErrorMissAtTenFallsToNine", &action::keeperErrorOutcome, {{3, 10}}, 25, {0.9, 0.9},
     kKept, kKept, "The ball rolls past the goal. How could you waste that chance?", {{3, 9}}, -1, Shows::BallBoy},
    {"KeeperErrorLateBarStillScoresDoubled", &action::keeperErrorOutcome, {{3, 100}}, 50, {0.51, 0.9},
     kKept, kKept, "Of course that shot scored - goooaaal!", {{3, 100}}, 0, Shows::Goal},

    // chance to strike: an even chance for the keeper first, then goal instinct against 30
    {"StrikeSaved", &action::strikeOutcome, {{2, 10}}, 25, {0.51},
     kKept, "The keeper is fast and saves the ball.", kKept, {{2, 10}}, 0, Shows::Save},
    {"StrikeScores", &action::strikeOutcome, {{2, 89}}, 24, {0.5, 0.6},
     kKept, "The goalkeeper doesn't have any chance.", "The ball's in the goal, a real striker - goooaaal!", {{2, 91}}, 2,
     Shows::Goal},
    {"StrikeMisses", &action::strikeOutcome, {{2, 20}}, 25, {0.5, 0.4},
     kKept, "The goalkeeper doesn't have any chance.", "The ball flies past the goal. You could have scored this one.",
     {{2, 19}}, -1, Shows::BallBoy},

    // corner header: set-piece skill plus goal instinct less 3 D against 40
    {"CornerHeaderSaved", &action::cornerOutcome, {{2, 11}, {4, 50}}, 25, {0.51},
     "Beautiful header towards the goal!", "The keeper saved the ball.", kKept, {{2, 10}, {4, 50}}, -1, Shows::Save},
    {"CornerHeaderScores", &action::cornerOutcome, {{2, 30}, {4, 30}}, 28, {0.5, 0.3, 0.3},
     "Beautiful header towards the goal!", "The keeper is beaten.", "The ball is in the goal - great Goooaaal!",
     {{2, 31}, {4, 31}}, 2, Shows::Goal},
    {"CornerHeaderWide", &action::cornerOutcome, {{2, 30}, {4, 30}}, 29, {0.5, 0.3, 0.3},
     "Beautiful header towards the goal!", "The keeper is beaten.", "The ball flies past the goalpost - What a bummer!",
     {{2, 29}, {4, 29}}, -2, Shows::BallBoy},
    {"CornerHeaderGoalRaisesOnlyWhatIsBelowTheCap", &action::cornerOutcome, {{2, 50}, {4, 90}}, 25, {0.5, 0.3, 0.3},
     "Beautiful header towards the goal!", "The keeper is beaten.", "The ball is in the goal - great Goooaaal!",
     {{2, 51}, {4, 90}}, 1, Shows::Goal},
    {"CornerHeaderWideLowersBothOrNeither", &action::cornerOutcome, {{2, 11}, {4, 10}}, 25, {0.5, 0.3, 0.3},
     "Beautiful header towards the goal!", "The keeper is beaten.", "The ball flies past the goalpost - What a bummer!",
     {{2, 11}, {4, 10}}, 0, Shows::BallBoy},
    {"CornerHeaderZeroDrawLosesThatSkill", &action::cornerOutcome, {{2, 30}, {4, 30}}, 25, {0.5, 0.0, 0.3},
     "Beautiful header towards the goal!", "The keeper is beaten.", "The ball flies past the goalpost - What a bummer!",
     {{2, 29}, {4, 29}}, -2, Shows::BallBoy},

    // header after a centre: goal instinct less 3 D against 25, then the line
    {"CentreHeaderSaved", &action::centreHeaderOutcome, {{2, 11}}, 25, {0.51},
     "Beautiful header towards the goal!", "The keeper jumps and saves the ball.", kKept, {{2, 10}}, -1, Shows::Save},
    {"CentreHeaderScoresOnTheMark", &action::centreHeaderOutcome, {{2, 25}}, 25, {0.5, 0.3, 0.31},
     "Beautiful header towards the goal!", "The keeper jumps but misses.", "The ball flies towards the goal. GOOAL ",
     {{2, 26}}, 1, Shows::Goal},
    {"CentreHeaderOneStepOffMisses", &action::centreHeaderOutcome, {{2, 25}}, 26, {0.5, 0.3},
     "Beautiful header towards the goal!", "The keeper jumps but misses.", "The ball passes the goal by a hair's width.",
     {{2, 24}}, -1, Shows::BallBoy},
    {"CentreHeaderClearedOnTheLine", &action::centreHeaderOutcome, {{2, 25}}, 25, {0.5, 0.3, 0.3},
     "Beautiful header towards the goal!", "The keeper jumps but misses.",
     "The ball flies towards the goal. A defense player clears at the line.", {{2, 24}}, -1, Shows::Keeper},
    {"CentreHeaderGoalRaisesToTheCap", &action::centreHeaderOutcome, {{2, 89}}, 25, {0.5, 0.3, 0.9},
     "Beautiful header towards the goal!", "The keeper jumps but misses.", "The ball flies towards the goal. GOOAL ",
     {{2, 90}}, 1, Shows::Goal},

    // header after a throw-in: the keeper saves six in ten, goal instinct less 4 D against 40
    {"ThrowInHeaderSaved", &action::throwInHeaderOutcome, {{2, 10}}, 25, {0.41},
     "You fire a head shot towards the goal.", "The keeper saves without any trouble.", kKept, {{2, 10}}, 0, Shows::Save},
    {"ThrowInHeaderScoresAtTheEdge", &action::throwInHeaderOutcome, {{2, 100}}, 32, {0.4, 0.3, 0.31},
     "You fire a head shot towards the goal.", "The keeper doesn't react at all.",
     "The ball flies towards the goal. Beautiful header - goooaaal! ", {{2, 100}}, 0, Shows::Goal},
    {"ThrowInHeaderJustBeyondMisses", &action::throwInHeaderOutcome, {{2, 100}}, 33, {0.4, 0.3},
     "You fire a head shot towards the goal.", "The keeper doesn't react at all.",
     "The ball passes the goal by a hair's width.", {{2, 99}}, -1, Shows::BallBoy},
    {"ThrowInHeaderClearedOnTheLine", &action::throwInHeaderOutcome, {{2, 40}}, 25, {0.4, 0.3, 0.3},
     "You fire a head shot towards the goal.", "The keeper doesn't react at all.",
     "The ball flies towards the goal. A defense player clears at the line.", {{2, 39}}, -1, Shows::Keeper},

    // force shot: a gate of three bar steps, the defence, the keeper, then shot strength less 3 D against 30
    {"ForceShotKicksTheGround", &action::forceShotOutcome, {{0, 100}}, 21, {0.16},
     "You kick the ground. The fans are laughing at you.", kKept, kKept, {{0, 99}}, -1, Shows::Keeper,
     true, 0, 0, 0, "16.wav"},
    {"ForceShotKicksTheGroundAndTheFansLaugh", &action::forceShotOutcome, {{0, 6}}, 29, {0.1},
     "You kick the ground. The fans are laughing at you.", kKept, kKept, {{0, 5}}, -1, Shows::Keeper,
     true, 0, -1, 0, "16.wav"},
    {"ForceShotKicksTheGroundAtItsFloor", &action::forceShotOutcome, {{0, 5}}, 1, {0.5},
     "You kick the ground. The fans are laughing at you.", kKept, kKept, {{0, 5}}, 0, Shows::Keeper,
     true, 0, 0, 0, "16.wav"},
    {"ForceShotBlocked", &action::forceShotOutcome, {{0, 11}}, 22, {0.3},
     "Terrific shot.", " The defense stops your shot.", kKept, {{0, 10}}, -1, Shows::Keeper},
    {"ForceShotHeld", &action::forceShotOutcome, {{0, 10}}, 28, {0.31, 0.41},
     "Terrific shot.", "The ball approaches towards the goal.The keeper's got the ball - bad luck.", kKept, {{0, 10}}, 0,
     Shows::Save},
    {"ForceShotScores", &action::forceShotOutcome, {{0, 48}}, 28, {0.31, 0.4, 0.4},
     "Terrific shot.", "The ball approaches towards the goal.The goalkeeper doesn't have any chance.",
     "The ball is in the goal, the coach is enthusiastic, goooaaal!", {{0, 49}}, 1, Shows::Goal, true, 0, 0, 1},
    {"ForceShotMisses", &action::forceShotOutcome, {{0, 47}}, 22, {0.31, 0.4, 0.4},
     "Terrific shot.", "The ball approaches towards the goal.The goalkeeper doesn't have any chance.",
     "The ball passes the goal by a hair's width.", {{0, 46}}, -1, Shows::BallBoy},
    {"ForceShotDoubledScores", &action::forceShotOutcome, {{0, 24}}, 22, {0.31, 0.4, 0.51},
     "Terrific shot.", "The ball approaches towards the goal.The goalkeeper doesn't have any chance.",
     "The ball is in the goal, the coach is enthusiastic, goooaaal!", {{0, 25}}, 1, Shows::Goal, true, 0, 0, 1},
};
// clang-format on

} // namespace

// Shared fixture for the table and for the single-case tests below; game, rnd and snd come from
// test::GameFixture.
class ShotOutcomes : public test::GameFixture {
protected:
    // Every test relies on this baseline. Zero popularity lets the fans and coach captions be
    // compared directly with a row's change, and kKept in all three lines shows which lines an
    // outcome wrote.
    void SetUp() override {
        openTrainingScreen();
        for (auto& s : skills()) s.Caption = "50";
        // Index 6 holds the total; the table checks it against 300 plus totalChange.
        skills()[6].Caption = "300";
        auto& f4 = game.Form4();
        f4.fabo.Caption = "0";
        f4.trbo.Caption = "0";
        f4.nabo.Caption = "0";
        // Spielart 0 keeps the national booking out of the table;
        // NationalGoalsDrawForTheNationalCoachAfterTheShot sets 3 to reach it.
        game.Form2().Spielart = 0;
        game.Form2().tb.Caption = "0";
        // With nGOALt at 0, a goal must raise it to 1 and write "1. score by you.".
        act().nGOALt = 0;
        act().erga.Caption = kKept;
        act().ergb.Caption = kKept;
        act().ergc.Caption = kKept;
        // Cleared so that snd.names() holds only the sounds of this test's shot, in the order they
        // played.
        snd.played.clear();
    }
    action& act() { return game.action(); }
    std::array<Label, 7>& skills() { return game.Form1().Label3; }
    // Reads the caption as a number and truncates it to int, so a caption of "10.5" reads as 10;
    // the floors test compares captions as text for that reason.
    int skill(int i) { return static_cast<int>(skills()[static_cast<size_t>(i)].Caption.num()); }
};

// Joins the fixture with the gtest parameter interface so each Row becomes its own named test.
class ShotOutcomeTable : public ShotOutcomes, public ::testing::WithParamInterface<Row> {};

TEST_P(ShotOutcomeTable, LinesSkillsPicturesAndBooking) {
    const Row& row = GetParam();
    // Only the row's skills are overwritten, as captions, just as the screen holds them.
    for (auto [i, v] : row.skills) skills()[static_cast<size_t>(i)].Caption = str(v);
    // mau chooses chip or standard shot for goal kicks; the default true is left in place for all
    // other rows.
    act().mau = row.chip;
    // tickFlag is int16_t; penalty rows set 1 to mark the shown check box as ticked.
    act().tickFlag = static_cast<int16_t>(row.tick);
    act().schu.Value = row.bar;
    // assign replaces the whole script, so nothing from an earlier test can be consumed here.
    rnd.script.assign(row.draws.begin(), row.draws.end());
    // Read after the row's skills are written, so totalChange is measured against the total right
    // before the shot.
    const int total = skill(6);

    (act().*row.outcome)(kZone);

    // A leftover draw means the outcome ended on a shorter path than the row describes.
    EXPECT_TRUE(rnd.script.empty()) << "draws left over";
    EXPECT_EQ(act().erga.Caption, row.erga);
    EXPECT_EQ(act().ergb.Caption, row.ergb);
    EXPECT_EQ(act().ergc.Caption, row.ergc);
    for (auto [i, v] : row.skillsAfter) EXPECT_EQ(skill(i), v) << "skill " << i;
    EXPECT_EQ(skill(6), total + row.totalChange);
    // Both start at 0 in SetUp, so each caption equals the row's change; rows such as
    // ChipDoubledScores expect +1 fans.
    EXPECT_EQ(game.Form4().fabo.Caption.num(), row.fans);
    EXPECT_EQ(game.Form4().trbo.Caption.num(), row.coach);

    // A goal must be booked exactly once: nGOALt goes from 0 to 1 and tb shows "1"; any other
    // outcome must leave both at 0.
    const bool goal = row.shows == Shows::Goal;
    EXPECT_EQ(act().nGOALt, goal ? 1 : 0);
    EXPECT_EQ(game.Form2().tb.Caption, goal ? "1" : "0");
    if (goal) {
        EXPECT_EQ(game.Form2().toran.Caption, "1. score by you.");
    }
    std::vector<std::string> sounds;
    // Compared as an ordered vector, so a goal's 9.wav must come before any sound of the outcome's
    // own.
    if (goal) sounds.push_back("9.wav");
    if (row.sound) sounds.push_back(row.sound);
    EXPECT_EQ(snd.names(), sounds);

    const auto& a = act();
    // Image13 shows for both Keeper and BallBoy; BallBoy is told apart by Image3, so each Shows
    // value checks one distinct set of pictures.
    EXPECT_EQ(a.Image13.Visible, row.shows == Shows::Keeper || row.shows == Shows::BallBoy);
    EXPECT_EQ(a.Image29.Visible, row.shows == Shows::Save);
    EXPECT_EQ(a.Image2.Visible, goal);
    EXPECT_EQ(a.Image3.Visible, row.shows == Shows::BallBoy);
    EXPECT_EQ(a.Image22.Visible, row.shows == Shows::Clearing);
}

// The generator names each test after Row::name, so names must be unique and made of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(EveryShot, ShotOutcomeTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Command1 starts disabled so the test shows that the penalty outcome enables it again, whether
// the box was ticked or not.
TEST_F(ShotOutcomes, PenaltyGivesBackContinueAndClearsOnlyATickedBox) {
    act().Command1.Enabled = false;
    act().Check1.Visible = true;
    act().Check1.Value = 1;
    act().tickFlag = 1;
    act().schu.Value = 25;
    // Two draws, as on the outplayed path in the table (PenaltyOutplayedThenWide uses 0.31 first).
    rnd.push({0.31, 0.5});
    act().penaltyOutcome(kZone);
    EXPECT_TRUE(act().Command1.Enabled);
    EXPECT_EQ(act().Check1.Value, 0);
    EXPECT_EQ(act().tickFlag, 0);
    // The ticked box is reset to 0 and tickFlag cleared, but the box itself stays visible.
    EXPECT_TRUE(act().Check1.Visible);

    // Unticked, the box is left alone.
    act().Command1.Enabled = false;
    // One draw: the table saves at 0.3 and is beaten at 0.29, and 0.9 lies on the saving side, so
    // the shot ends after the keeper's draw.
    rnd.push({0.9});
    act().penaltyOutcome(kZone);
    EXPECT_TRUE(act().Command1.Enabled);
    EXPECT_EQ(act().Check1.Value, 0);
}

// A ticked dive box turns the corner outcome into the referee's decision. A draw of 0.51 waves
// play on, while 0.5 in the next test awards a penalty, so the boundary lies between them.
TEST_F(ShotOutcomes, DiveWavedOnAngersTheFansAndEndsTheChance) {
    act().Check2.Visible = true;
    act().Check2.Value = 1;
    act().tickFlag = 1;
    act().wasi = 3;
    act().schu.Value = 25;
    rnd.push({0.51});
    act().cornerOutcome(kZone);
    EXPECT_EQ(act().erga.Caption, "The referee indicates you to get up. The fans are angry!");
    EXPECT_EQ(act().ergb.Caption, kKept);
    EXPECT_EQ(game.Form4().fabo.Caption, "-1");
    EXPECT_EQ(act().tickFlag, 0);
    EXPECT_EQ(act().Check2.Value, 0);
    // wasi stays 3 and the total stays 300: waving the dive on costs fans but neither skills nor
    // the kind of scene.
    EXPECT_EQ(act().wasi, 3);
    EXPECT_EQ(skill(6), 300);
    EXPECT_TRUE(act().Image13.Visible);
    EXPECT_TRUE(act().Command1.Enabled);
}

// An awarded dive rewrites the scene as a penalty. wasi goes from 3 to 1, the captions change, the
// bar resets, Check1 replaces Check2, and Command1 stays disabled, so the player must take the
// penalty before going on.
TEST_F(ShotOutcomes, DiveAwardedTurnsTheSceneIntoAPenaltyThatMustBeTaken) {
    act().wasi = 3;
    act().was.Caption = "Corner";
    act().Check2.Visible = true;
    act().Check2.Value = 1;
    act().tickFlag = 1;
    act().schu.Value = 25;
    // Enabled again by the award so a penalty corner can be aimed.
    for (auto& z : act().Image16) z.Enabled = false; // as the release leaves them
    rnd.push({0.5});
    act().cornerOutcome(kZone);

    EXPECT_EQ(act().erga.Caption, "The referee announces penalty.");
    EXPECT_EQ(act().wasi, 1);
    EXPECT_EQ(act().was.Caption, "Penalty kick (self-inflicted)");
    EXPECT_EQ(act().erg.Caption, "The audience waits for the penalty shot.");
    EXPECT_TRUE(act().Check1.Visible);
    EXPECT_FALSE(act().Check2.Visible);
    EXPECT_EQ(act().Check2.Value, 0);
    EXPECT_EQ(act().tickFlag, 0);
    // The bar goes back to 0, so the penalty needs a fresh release; the test sets 25 again before
    // taking it.
    EXPECT_EQ(act().schu.Value, 0);
    EXPECT_FALSE(act().Command1.Enabled);
    for (auto& z : act().Image16) EXPECT_TRUE(z.Enabled);
    EXPECT_EQ(skill(6), 300);
    EXPECT_EQ(game.Form4().fabo.Caption, "0");

    // The penalty that follows may be outplayed like any other.
    act().Check1.Value = 1;
    act().tickFlag = 1;
    act().schu.Value = 25;
    rnd.push({0.31, 0.5});
    act().penaltyOutcome(kZone);
    EXPECT_EQ(act().erga.Caption, "You've outsmarted the keeper.");
    EXPECT_EQ(act().ergc.Caption, "The ball is in the gate - goooaaal.");
    EXPECT_TRUE(act().Command1.Enabled);
    EXPECT_EQ(act().nGOALt, 1);
}

// The goal kick, with chip and a bar of 40, takes no draws and hides Frame1; the force shot takes
// one draw and hides both torw buttons.
TEST_F(ShotOutcomes, EachShotClearsOnlyTheChoiceThatLedToIt) {
    act().Frame1.Visible = true;
    act().mau = true;
    act().schu.Value = 40;
    act().goalKickOutcome(kZone);
    EXPECT_FALSE(act().Frame1.Visible);

    for (auto& b : act().torw) b.Visible = true;
    act().schu.Value = 25;
    rnd.push({0.3});
    act().forceShotOutcome(kZone);
    EXPECT_FALSE(act().torw[0].Visible);
    EXPECT_FALSE(act().torw[1].Visible);
}

// Spielart 3 routes a goal into the national tallies at index 3 and takes one more draw after the
// shot's own. 0.81 raises nabo to 1, and the chip goal raises fabo by 1 as in the table.
TEST_F(ShotOutcomes, NationalGoalsDrawForTheNationalCoachAfterTheShot) {
    game.Form2().Spielart = 3;
    auto& f4 = game.Form4();
    f4.Tor[3].Caption = "2";
    f4.Torto[3].Caption = "7";
    game.Form6().scbu[3].Caption = "10";
    // One goal already booked, so this goal becomes the second and the line reads "2.".
    act().nGOALt = 1;
    act().mau = true;
    act().schu.Value = 25;
    rnd.push({0.9, 0.81}); // the chip's factor, then the national coach
    act().goalKickOutcome(kZone);
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_EQ(act().nGOALt, 2);
    EXPECT_EQ(game.Form2().toran.Caption, "2. score by you.");
    EXPECT_EQ(f4.Tor[3].Caption, "3");
    EXPECT_EQ(f4.Torto[3].Caption, "8");
    EXPECT_EQ(game.Form6().scbu[3].Caption, "15");
    EXPECT_EQ(f4.nabo.Caption, "1");
    EXPECT_EQ(f4.fabo.Caption, "1");
}

// soundaus set to 1 must mute the 16.wav that a ground kick plays otherwise; the result line and
// the draw stay the same.
TEST_F(ShotOutcomes, SoundOffKicksTheGroundInSilence) {
    game.frmMDI().soundaus = 1;
    act().schu.Value = 50;
    rnd.push({0.9});
    act().forceShotOutcome(kZone);
    EXPECT_EQ(act().erga.Caption, "You kick the ground. The fans are laughing at you.");
    EXPECT_TRUE(snd.played.empty());
}

// Each case sets a fractional skill next to a floor. A saved strike at 10.5 and a ground kick at
// 5.5 still lose a point, because 10.5 is above 10 and 5.5 above 5, and their captions become "9"
// and "4". A keeper error at 9.5 is below the 10 the recovery needs, so nothing changes.
TEST_F(ShotOutcomes, FloorsWeighTheSkillAsItStandsFractionIncluded) {
    struct Case {
        const char* name;
        void (action::*outcome)(int);
        int skill;
        const char* before;
        int bar;
        std::vector<double> draws;
        const char* after;
        int totalChange;
    };
    const Case cases[] = {
        {"saved strike above the floor of 10", &action::strikeOutcome, 2, "10.5", 25, {0.51}, "9", -1},
        {"ground kicked above the floor of 5", &action::forceShotOutcome, 0, "5.5", 50, {0.9}, "4", -1},
        {"keeper's recovery needs at least 10", &action::keeperErrorOutcome, 3, "9.5", 25, {0.6, 0.3}, "9.5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written as text, because skill() would truncate it and hide the fraction the outcome
        // must see.
        skills()[static_cast<size_t>(c.skill)].Caption = c.before;
        // Reset on each pass, because earlier cases lower the total.
        skills()[6].Caption = "300";
        act().schu.Value = c.bar;
        rnd.script.assign(c.draws.begin(), c.draws.end());

        (act().*c.outcome)(kZone);

        EXPECT_TRUE(rnd.script.empty());
        EXPECT_EQ(skills()[static_cast<size_t>(c.skill)].Caption, c.after);
        // The total is compared through skill(), which is enough since it stays a whole number.
        EXPECT_EQ(skill(6), 300 + c.totalChange);
    }
}
