// Whole careers of the automatic player, from "start game" to their end,
// in every league country and both league sizes. Every week keeps the
// invariants, and every week's saved game loads into a fresh game that saves
// the same file again and plays on as the career that was never saved.

#include <gtest/gtest.h>

#include <array>

#include "life/Form5.h"
#include "support/Fakes.h"
#include "support/autoplay/Career.h"

using namespace ks;
using namespace ks::autoplay;

namespace {

struct CareerCase {
    const char* country;
    int club;
    uint64_t seed;
    const char* age;
};

std::ostream& operator<<(std::ostream& os, const CareerCase& c) {
    return os << c.country << " club " << c.club << " seed " << c.seed;
}

CareerSetup setupOf(const CareerCase& c) {
    CareerSetup setup;
    setup.seed = c.seed;
    setup.country = c.country;
    setup.club = c.club;
    setup.age = c.age;
    return setup;
}

} // namespace

class WholeCareerToItsEnd : public ::testing::TestWithParam<CareerCase> {};

TEST_P(WholeCareerToItsEnd, EveryWeekKeepsTheInvariantsAndSurvivesASaveAndALoad) {
    const CareerCase& c = GetParam();
    Checks checks = test::FailingChecks();
    CareerSetup setup = setupOf(c);
    setup.saveEveryWeek = true;
    setup.pointsBeforeAdvice = true;
    Career career(setup, checks);
    const CareerRecord& r = career.play();
    std::cout << c << ": " << r.seasons << " seasons, " << r.weeks << " weeks (cup " << r.weeksOf[1] << ", Europe "
              << r.weeksOf[2] << ", national " << r.weeksOf[3] << "), " << r.summers << " summers, moves " << r.within
              << "+" << r.abroad << ", awards " << r.awards << ", coach calls " << r.coachCalls << ", shows " << r.shows
              << ", updates " << r.updates << ", interviews " << r.interviews << ", purchases " << r.purchases
              << ", spins " << r.spins << ", trades " << r.trades << ", spends " << r.spends << " (points before advice "
              << r.pointsBeforeAdvice << "): " << r.end << "\n";
    EXPECT_FALSE(r.end.empty()) << "the career came to its end";
    EXPECT_EQ(r.roundTrips, r.weeks);
    // Every season, the last one too, had its winter break and its end.
    EXPECT_EQ(r.seasonEnds, r.seasons + 1);
    EXPECT_EQ(r.winterBreaks, r.seasonEnds);
    EXPECT_GT(r.weeksOf[1], 0);
    EXPECT_GT(r.interviews + r.purchases + r.spins + r.trades, 0);
    EXPECT_GT(r.leftMatches, 0); // "End game" and "Playing on" in the middle of matches
    if (r.seasons >= 5) {
        // A long career plays every kind of week and uses every side screen.
        for (int kind = 1; kind <= 3; ++kind) EXPECT_GT(r.weeksOf[static_cast<size_t>(kind)], 0) << kind;
        EXPECT_GT(r.summers, 0);
        EXPECT_GT(r.shows, 0);
        EXPECT_GT(r.updates, 0);
        EXPECT_GT(r.spends, 0);
        EXPECT_GT(r.coachCalls, 0);
    }
}

// Every country, both league sizes; between them the careers end in all
// three ways (retirement, relegation, the board), move within the league and
// abroad, play tournament summers, and last from less than a season to eighteen.
INSTANTIATE_TEST_SUITE_P(Leagues, WholeCareerToItsEnd,
                         ::testing::Values(CareerCase{"Germany", 1, 11u, "22"}, CareerCase{"Germany", 10, 19u, "17"},
                                           CareerCase{"England", 3, 54u, "18"}, CareerCase{"France", 3, 21u, "17"},
                                           CareerCase{"Spain", 16, 21u, "18"}, CareerCase{"Italy", 15, 56u, "18"},
                                           CareerCase{"Netherlands", 7, 60u, "18"}));

// A game saved midway and loaded into a fresh program plays on exactly as
// the career that was never saved: the same draws and the same clock give
// the same saved game, the same titles and the same draws every week after.
// Checked at weeks of every kind: the week of "start game", before the
// player has opened any screen, early league weeks, the winter break, a cup
// week, the season end, the new season, later seasons.
TEST(WholeCareerLoaded, PlaysOnAsTheCareerThatWasNeverSaved) {
    Checks checks = test::FailingChecks();
    CareerSetup setup;
    setup.seed = 1;
    setup.club = 1;
    setup.forkAt = {0, 1, 9, 17, 33, 41, 48, 120, 300};
    setup.stopAfterSeasons = 8;
    Career career(setup, checks);
    const CareerRecord& r = career.play();
    EXPECT_GE(r.forks, 7);
}

// The winner of a final the club loses is named on the titles screen at the
// season end, and the saved game has no line for it. In these careers the
// club loses cup, Champions-league and UEFA-cup finals; a copy loaded from
// the saved game of every week plays on beside the career, and each week the
// two must have the same saved game, the same titles and the same draws to come.
namespace {

struct FinalsCase {
    CareerCase career;
    int seasons;
    std::array<int, 3> lost; // finals lost: cup, Champions league, UEFA cup
};

std::ostream& operator<<(std::ostream& os, const FinalsCase& c) { return os << c.career; }

} // namespace

class FinalsLost : public ::testing::TestWithParam<FinalsCase> {};

TEST_P(FinalsLost, ACopyLoadedAtAnyWeekPlaysOnAsTheCareer) {
    const FinalsCase& c = GetParam();
    Checks checks = test::FailingChecks();
    CareerSetup setup = setupOf(c.career);
    setup.stopAfterSeasons = c.seasons;
    setup.forkEveryWeek = true;
    Career career(setup, checks);
    const CareerRecord& r = career.play();
    EXPECT_EQ(r.finalsLost, c.lost);
    EXPECT_GE(r.forks, r.weeks - 1);
}

INSTANTIATE_TEST_SUITE_P(Careers, FinalsLost,
                         ::testing::Values(FinalsCase{{"Germany", 1, 186u, "22"}, 1, {1, 1, 0}},
                                           FinalsCase{{"England", 5, 224u, "17"}, 2, {1, 0, 1}},
                                           FinalsCase{{"Germany", 5, 29u, "20"}, 1, {0, 0, 1}},
                                           FinalsCase{{"Netherlands", 1, 46u, "18"}, 1, {1, 0, 0}}));

// A player who saves, stakes the whole account at the casino and loads the
// save after every loss doubles his money each week. The account stops at
// its ceiling, the fortune stays bank + property + shares, and every week's
// save there, and the weeks after, loads again.
TEST(WholeCareerAllIn, TheCasinoFillsTheAccountToItsCeilingAndEverySaveLoads) {
    Checks checks = test::FailingChecks();
    CareerSetup setup;
    setup.seed = 7;
    setup.allInAtTheCasino = true;
    setup.saveEveryWeek = true;
    setup.stopAfterSeasons = 2;
    Career career(setup, checks);
    const CareerRecord& r = career.play();
    EXPECT_GE(r.allInWins, 37);
    EXPECT_GE(r.reloads, 10);
    EXPECT_GE(r.weeksAtTheCeiling, 1);
    EXPECT_GE(r.roundTrips, r.weeks);
}
