// Whole careers of the automatic player, from "start game" to their end,
// in every league country and both league sizes. Every week keeps the
// invariants, and every week's saved game loads into a fresh game that saves
// the same file again.

#include <gtest/gtest.h>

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

} // namespace

class WholeCareerToItsEnd : public ::testing::TestWithParam<CareerCase> {};

TEST_P(WholeCareerToItsEnd, EveryWeekKeepsTheInvariantsAndSurvivesASaveAndALoad) {
    const CareerCase& c = GetParam();
    Checks checks = test::FailingChecks();
    CareerSetup setup;
    setup.seed = c.seed;
    setup.country = c.country;
    setup.club = c.club;
    setup.age = c.age;
    setup.saveEveryWeek = true;
    Career career(setup, checks);
    const CareerRecord& r = career.play();
    std::cout << c << ": " << r.seasons << " seasons, " << r.weeks << " weeks (cup " << r.weeksOf[1] << ", Europe "
              << r.weeksOf[2] << ", national " << r.weeksOf[3] << "), moves " << r.within << "+" << r.abroad
              << ", awards " << r.awards << ", weddings " << r.weddings << ", shows " << r.shows << ", updates "
              << r.updates << ", interviews " << r.interviews << ", purchases " << r.purchases << ", spins " << r.spins
              << ", trades " << r.trades << ", spends " << r.spends << ": " << r.end << "\n";
    EXPECT_FALSE(r.end.empty()) << "the career came to its end";
    EXPECT_EQ(r.roundTrips, r.weeks);
}

INSTANTIATE_TEST_SUITE_P(Leagues, WholeCareerToItsEnd,
                         ::testing::Values(CareerCase{"Germany", 1, 1u, "17"}, CareerCase{"England", 2, 2u, "18"},
                                           CareerCase{"France", 0, 3u, "19"}, CareerCase{"Spain", 4, 4u, "17"},
                                           CareerCase{"Italy", 3, 5u, "20"}, CareerCase{"Netherlands", 1, 6u, "17"}));
