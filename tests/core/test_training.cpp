/*
 * Tests for the weekly training screen. The fixture writes a new career's starting skills, opens
 * the screen (which trains its first week as soon as it is built) and resets a week's budget by
 * writing the captions the screen reads. Tests then press the counters or the train button and
 * compare labels, counter bounds, verdicts and the skills shown afterwards. Random draws come from
 * the scripted source `rnd`, and an empty `rnd.script` shows that every queued draw was taken.
 * `TrainingBudget` is also checked on its own against fitness values.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "match/Form1.h"
#include "shell/Formstart.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

// The fixture's helpers work mostly through label captions, because much of the screen's state
// (budget, points given, points left) lives there rather than in fields.
class Training : public test::GameFixture {
protected:
    // A new career's starting skills: shot, speed, goal instinct, cleverness,
    // set pieces, fitness.
    void newCareer(std::array<int16_t, 6> e) {
        Formstart& fs = game.Formstart();
        fs.eschuss = e[0];
        fs.eschnell = e[1];
        fs.eGOAL = e[2];
        fs.eclever = e[3];
        fs.estandart = e[4];
        fs.efit = e[5];
        // The total is kept as the sum of the six skills, e.g. six 50s give 300 and the first-use
        // test's values give 195. The sum of `int16_t` values is computed as `int`, hence the cast
        // back.
        fs.etotal = static_cast<int16_t>(e[0] + e[1] + e[2] + e[3] + e[4] + e[5]);
    }
    // The screen after its automatic first week, which draws six times.
    Form1& trainingScreen() {
        newCareer({50, 50, 50, 50, 50, 50});
        // First use of the screen trains one week straight away and takes six draws, five for
        // skills and one for fitness, so they are queued before `game.Form1()` is called.
        rnd.push({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
        Form1& f = game.Form1();
        // Reseeds from that automatic week are cleared, so each test counts only the reseeds its
        // own actions cause.
        rnd.reseeds = 0;
        return f;
    }
    // A fresh week with `points` to give, as the week advance leaves it.
    static void openWeek(Form1& f, int points) {
        // The budget goes into every caption that holds it. `Label5[5]` also counts the points
        // still to give and falls as counters rise.
        f.punkte[7].Caption = str(points);
        // No bonus this week, so the budget is just `points`.
        f.bonus[0].Caption = "0";
        f.train.Caption = str(points);
        f.Label5[5].Caption = str(points);
        for (size_t i = 0; i < 5; ++i) {
            f.Label5[i].Caption = "0";
            // Five is the most one counter can take while points remain. The tests below see this
            // bound fall once the budget is used up.
            f.UpDown1[i].Max = 5;
            f.UpDown1[i].Enabled = true;
        }
        // The t fields mirror the counters and are cleared with them. `tfit` follows the total
        // given, e.g. 5 after five presses on one counter.
        f.tschuss = f.tschnell = f.ttor = f.tclever = f.tstandart = f.tfit = 0;
        f.Command1.Enabled = true;
    }
    // Reads the five counters' labels followed by `Label5[5]`, the points still to give.
    static std::array<std::string, 6> given(const Form1& f) {
        std::array<std::string, 6> g;
        for (size_t i = 0; i < 6; ++i) g[i] = f.Label5[i].Caption;
        return g;
    }
    // Reads each counter's upper bound, which shows whether a further press could raise it.
    static std::array<int, 5> bounds(const Form1& f) {
        std::array<int, 5> b;
        for (size_t i = 0; i < 5; ++i) b[i] = f.UpDown1[i].Max;
        return b;
    }
};

using Points = std::array<std::string, 6>;
using Bounds = std::array<int, 5>;

// The cases give these bands: 2 points up to fitness 20, then 3 up to 30, 4 up to 40, 5 up to 50,
// 6 up to 70, 7 up to 90 and 8 above that. Fitness below zero still gives 2, and fitness above 100
// still gives 8.
TEST(TrainingRules, BudgetGrowsWithFitness) {
    struct Case { int fitness; int16_t points; } cases[] = {
        {-3, 2}, {10, 2}, {20, 2}, {21, 3}, {30, 3}, {31, 4}, {40, 4}, {41, 5},
        {50, 5}, {51, 6}, {70, 6}, {71, 7}, {90, 7}, {91, 8}, {100, 8}, {250, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(TrainingBudget(c.fitness), c.points) << "fitness " << c.fitness;
}

TEST_F(Training, FirstUseTakesTheNewCareersSkillsAndTrainsTheFirstWeekAtOnce) {
    newCareer({30, 40, 25, 35, 20, 45});
    // The coach's standing becomes this week's bonus points, as `bonus[0]` and `bonusp` show
    // below.
    game.Form4().trbo.Caption = "2";
    // Five skill draws that cannot gain without points, then fitness: +Int(10 * 0.55).
    rnd.push({0.9, 0.8, 0.7, 0.6, 0.99, 0.55});
    // This first call builds the screen and runs the whole first week, taking all six queued
    // draws.
    Form1& f = game.Form1();

    const char* skills[7] = {"30", "40", "25", "35", "20", "45", "195"};
    // Only fitness moves: 45 plus Int(10 * 0.55) = 5 gives 50, and the total 195 becomes 200.
    const char* trained[7] = {"30", "40", "25", "35", "20", "50", "200"};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(f.Label3[i].Caption, skills[i]) << i; // put into effect only at the match-day start
        EXPECT_EQ(f.nT[i].Caption, trained[i]) << i;
        EXPECT_TRUE(f.nT[i].Visible) << i;
    }
    EXPECT_EQ(f.efit, 45);
    // Fitness 45 falls in the 41 to 50 band, so the budget is 5; with the bonus of 2 that makes 7
    // points.
    EXPECT_EQ(f.punkte[7].Caption, "5");
    EXPECT_EQ(f.bonus[0].Caption, "2");
    EXPECT_EQ(f.bonusp, 2);
    EXPECT_EQ(f.tottrain, 7);
    EXPECT_EQ(f.train.Caption, "7");
    EXPECT_EQ(f.Label5[5].Caption, "7"); // the week's points went unused

    // The week is closed with the coach's verdict on a week without points.
    EXPECT_EQ(f.dif, 0);
    // The results row is shown while the train button and every counter go dead, so nothing more
    // can be given this week.
    EXPECT_TRUE(f.nTb.Visible);
    EXPECT_FALSE(f.Command1.Enabled);
    for (const UpDown& u : f.UpDown1) EXPECT_FALSE(u.Enabled);
    EXPECT_TRUE(f.Picture1.Visible);
    EXPECT_EQ(f.Picture1.list, "coach");
    EXPECT_EQ(f.Picture1.number, 1);
    EXPECT_EQ(f.Label4.Caption, "This can't be serious, you want to play with our team?");
    // A not-serious verdict costs the coach's standing one point, from 2 to 1.
    EXPECT_EQ(game.Form4().trbo.Caption, "1");
    // The automatic week reseeds twice, the same count the weekly cases below expect when no skill
    // is clamped.
    EXPECT_EQ(rnd.reseeds, 2);
    EXPECT_TRUE(rnd.script.empty());

    EXPECT_TRUE(f.schalb[0].Value);
    EXPECT_FALSE(f.schalb[1].Value);
}

TEST_F(Training, CountersGiveOnePointAtATimeBetweenZeroAndFive) {
    Form1& f = trainingScreen();
    openWeek(f, 7);
    // Seven presses on one counter: the first five raise it to its bound of 5 and the last two are
    // ignored, which leaves 2 of the 7 points.
    for (int k = 0; k < 7; ++k) f.UpDown1_UpClick(4);
    EXPECT_EQ(given(f), (Points{"0", "0", "0", "0", "5", "2"}));
    EXPECT_EQ(f.tstandart, 5);
    EXPECT_EQ(f.tfit, 5);
    f.UpDown1_DownClick(1); // already at 0
    f.UpDown1_UpClick(1);
    // Speed took one point and set pieces gave one back, so 2 points are still left.
    f.UpDown1_DownClick(4);
    EXPECT_EQ(given(f), (Points{"0", "1", "0", "0", "4", "2"}));
    EXPECT_EQ(f.tschnell, 1);

    // A disabled counter (an injury closes the week) does not move.
    f.UpDown1[0].Enabled = false;
    f.UpDown1_UpClick(0);
    EXPECT_EQ(f.Label5[0].Caption, "0");

    // The counter's value is what its label shows: the week advance resets the
    // labels and the next click starts from there.
    openWeek(f, 7);
    // The press starts from the reset label, so the result is 1 rather than 5.
    f.UpDown1_UpClick(4);
    EXPECT_EQ(f.Label5[4].Caption, "1");
    EXPECT_EQ(f.tfit, 1);
}

TEST_F(Training, GivingTheLastPointFreezesEveryCounterUntilOneIsTakenBack) {
    Form1& f = trainingScreen();
    openWeek(f, 3);
    // Two of three points go on shot; one point is still open, so every bound stays 5.
    f.UpDown1_UpClick(0);
    f.UpDown1_UpClick(0);
    EXPECT_EQ(bounds(f), (Bounds{5, 5, 5, 5, 5}));
    // The last point is given, so each bound falls to its counter's current value and only taking
    // points back is possible.
    f.UpDown1_UpClick(3);
    EXPECT_EQ(given(f), (Points{"2", "0", "0", "1", "0", "0"}));
    EXPECT_EQ(bounds(f), (Bounds{2, 0, 0, 1, 0}));
    // Both presses are refused while no point is left.
    f.UpDown1_UpClick(1);
    f.UpDown1_UpClick(0);
    EXPECT_EQ(given(f), (Points{"2", "0", "0", "1", "0", "0"}));

    // Taking one point back leaves a point to give, and every bound returns to 5.
    f.UpDown1_DownClick(0);
    EXPECT_EQ(given(f), (Points{"1", "0", "0", "1", "0", "1"}));
    EXPECT_EQ(bounds(f), (Bounds{5, 5, 5, 5, 5}));
    f.UpDown1_UpClick(2);
    EXPECT_EQ(given(f), (Points{"1", "0", "1", "1", "0", "0"}));
    // `tfit` holds the 3 points given in all, as in the earlier test.
    EXPECT_EQ((std::array<int16_t, 6>{f.tschuss, f.tschnell, f.ttor, f.tclever, f.tstandart, f.tfit}),
              (std::array<int16_t, 6>{1, 0, 1, 1, 0, 3}));
}

TEST_F(Training, AWeekCutBelowThePointsAlreadyGivenAllowsNoMore) {
    Form1& f = trainingScreen();
    openWeek(f, 4);
    f.UpDown1_UpClick(0);
    // Two of four points are given and two remain open.
    f.UpDown1_UpClick(0);
    // The toolbar's low-fitness budget leaves a worn-out player one point,
    // and the counters are held at once: no press adds another.
    f.train.Caption = "1";
    // Setting the captions alone is enough here: the test expects the bounds to react with no
    // press.
    f.Label5[5].Caption = "1";
    // The budget of 1 is below the 2 already given, so each bound is held at its counter's value.
    EXPECT_EQ(bounds(f), (Bounds{2, 0, 0, 0, 0}));
    f.UpDown1_UpClick(1);
    f.UpDown1_UpClick(2);
    EXPECT_EQ(given(f), (Points{"2", "0", "0", "0", "0", "1"}));
    // Taking one back leaves 1 given, equal to the budget, so 0 points remain and the counters
    // stay held.
    f.UpDown1_DownClick(0);
    EXPECT_EQ(given(f), (Points{"1", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(bounds(f), (Bounds{1, 0, 0, 0, 0}));
    // With nothing given, the single point goes to speed, and the bounds again hold every counter
    // where it is.
    f.UpDown1_DownClick(0);
    f.UpDown1_UpClick(1);
    EXPECT_EQ(given(f), (Points{"0", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(bounds(f), (Bounds{0, 1, 0, 0, 0}));
}

// Each case opens a 20-point week, puts its points on the counters and presses train. `dif` is the
// sum of the gains of skills 0 to 4, without fitness. The verdict follows it: 0 or less is not
// serious (coach minus one), 1 is bad and 3 to 5 are good (coach unchanged), and 6 or 7 are great
// (coach plus one).
TEST_F(Training, TrainingWeekRaisesSkillsMovesFitnessAndGivesTheCoachsVerdict) {
    const char* notSerious = "This can't be serious, you want to play with our team?";
    const char* bad = "Bad training, buddy.";
    const char* good = "Good training, go on like this!";
    const char* great = "You are the one for me, great training!";
    using Skills = std::array<std::string, 7>;
    // Worked gains from the cases: 5 points on shot with a draw of 0.5 gain 3, one point with a
    // draw of 0.01 still gains 1, and a draw of exactly 0 gains nothing.
    struct Case {
        const char* what;
        std::array<int, 5> points;
        Skills before;
        std::array<double, 6> draws; // skills 0..4, then fitness
        // Fitness moves with the points used. A rest week with a draw of 0.99 adds 9, five points
        // keep it at 45, and eleven points with 0.95 take 10. A result under 10 is raised to 10.
        Skills after;
        int dif;
        int picture;
        const char* comment;
        // A not-serious week that starts at 2.7 ends at 1, and a great week that starts at 20 ends
        // at 21.
        const char* trboBefore;
        const char* trboAfter;
        // Two reseeds per week, plus one for each skill clamped to 100 in these cases.
        int reseeds;
    } cases[] = {
        {"a rest week builds fitness up", {0, 0, 0, 0, 0}, {"50", "50", "50", "50", "50", "45", "295"},
         {0.99, 0.99, 0.99, 0.99, 0.99, 0.99}, {"50", "50", "50", "50", "50", "54", "304"},
         0, 1, notSerious, "2.7", "1", 2},
        {"one point gains one", {1, 0, 0, 0, 0}, {"50", "50", "50", "50", "50", "45", "295"},
         {0.5, 0.2, 0.2, 0.2, 0.2, 0.5}, {"51", "50", "50", "50", "50", "49", "300"},
         1, 4, bad, "5", "5", 2},
        {"a gain of three", {3, 0, 0, 0, 0}, {"50", "50", "50", "50", "50", "45", "295"},
         {0.99, 0.2, 0.2, 0.2, 0.2, 0.3}, {"53", "50", "50", "50", "50", "46", "299"},
         3, 2, good, "5", "5", 2},
        {"five points keep fitness", {5, 0, 0, 0, 0}, {"50", "50", "50", "50", "50", "45", "295"},
         {0.99, 0.2, 0.2, 0.2, 0.2, 0.99}, {"55", "50", "50", "50", "50", "45", "300"},
         5, 2, good, "5", "5", 2},
        {"six points cost fitness, a gain of six pleases the coach past his bound", {5, 1, 0, 0, 0},
         {"50", "50", "50", "50", "50", "45", "295"}, {0.99, 0.01, 0.2, 0.2, 0.2, 0.5},
         {"55", "51", "50", "50", "50", "44", "300"}, 6, 3, great, "20", "21", 2},
        {"draws of exactly 0 gain nothing; fitness under 10 is lifted to 10", {5, 0, 0, 0, 1},
         {"50", "50", "50", "50", "50", "5", "255"}, {0, 0.7, 0.7, 0.7, 0, 0},
         {"50", "50", "50", "50", "50", "10", "260"}, 0, 1, notSerious, "-20", "-21", 2},
        {"trained skills stop at 100, set pieces too", {5, 0, 0, 0, 5},
         {"98", "50", "50", "50", "96", "45", "389"}, {0.99, 0.2, 0.2, 0.2, 0.99, 0.5},
         {"100", "50", "50", "50", "100", "41", "391"}, 6, 3, great, "0", "1", 4},
        {"a skill above 100 falls back to it", {0, 0, 0, 0, 0}, {"104", "50", "50", "50", "50", "45", "349"},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {"100", "50", "50", "50", "50", "50", "350"},
         -4, 1, notSerious, "0", "-1", 3},
        {"eleven points wear fitness down by up to ten", {5, 5, 1, 0, 0},
         {"50", "50", "50", "50", "50", "40", "290"}, {0.5, 0.5, 0.5, 0.5, 0.5, 0.95},
         {"53", "53", "51", "50", "50", "30", "287"}, 7, 3, great, "-3", "-2", 2},
    };

    // All cases run on the same screen in turn, and `openWeek` resets it before each one.
    Form1& f = trainingScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWeek(f, 20);
        for (size_t i = 0; i < 7; ++i) f.Label3[i].Caption = c.before[i];
        for (size_t i = 0; i < 5; ++i) f.Label5[i].Caption = str(c.points[i]);
        // The counters were written directly, so a change event makes the screen recount its
        // points from the labels.
        f.UpDown1_Change(0);
        game.Form4().trbo.Caption = c.trboBefore;
        // Reseeds are counted per case.
        rnd.reseeds = 0;
        for (double d : c.draws) rnd.push({d});

        // Pressing train takes exactly the six queued draws: one for each of skills 0 to 4, then
        // one for fitness.
        f.Command1_Click();

        EXPECT_TRUE(rnd.script.empty());
        EXPECT_EQ(rnd.reseeds, c.reseeds);
        for (size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(f.nT[i].Caption, c.after[i]) << "skill " << i;
            EXPECT_EQ(f.Label3[i].Caption, c.before[i]) << "skill " << i;
        }
        EXPECT_EQ(f.dif, c.dif);
        EXPECT_EQ(f.Picture1.number, c.picture);
        EXPECT_TRUE(f.Picture1.Visible);
        EXPECT_EQ(f.Label4.Caption, c.comment);
        EXPECT_EQ(game.Form4().trbo.Caption, c.trboAfter);
        EXPECT_FALSE(f.Command1.Enabled);
        for (const UpDown& u : f.UpDown1) EXPECT_FALSE(u.Enabled);
    }
}

} // namespace
