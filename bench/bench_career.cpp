// Speed of the game headless, played by the automatic player through the
// real handlers: one whole season (every match, chance scene, week stage,
// both breaks and the season end with its titles) and one whole career
// from "start game" to its end. The invariant checks are off, the message
// boxes answer at once, nothing is saved. With the argument 1 the player
// also uses the side screens every week (interviews, the high score, the TV
// show, purchases, the casino, the depot, spending, the national coach).

#include <benchmark/benchmark.h>

#include <memory>

#include "support/autoplay/Career.h"

namespace {

using ks::autoplay::Career;
using ks::autoplay::CareerSetup;
using ks::autoplay::Checks;

CareerSetup benchSetup(bool sideScreens) {
    CareerSetup setup;
    setup.seed = 1;
    setup.club = 1; // the strongest club of the German league: a career that lasts
    setup.checkWeeks = false;
    setup.sideScreens = sideScreens;
    return setup;
}

void BM_AutomaticSeason(benchmark::State& state) {
    Checks checks;
    const CareerSetup setup = benchSetup(state.range(0) != 0);
    int64_t weeks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto career = std::make_unique<Career>(setup, checks);
        state.ResumeTiming();
        while (career->record().seasonEnds == 0 && career->playWeek()) {
        }
        weeks += career->record().weeks;
        state.PauseTiming();
        career.reset();
        state.ResumeTiming();
    }
    state.counters["weeks"] = benchmark::Counter(static_cast<double>(weeks), benchmark::Counter::kAvgIterations);
    if (checks.failures > 0) state.SkipWithError("the season broke an invariant");
}
BENCHMARK(BM_AutomaticSeason)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WholeCareer(benchmark::State& state) {
    Checks checks;
    const CareerSetup setup = benchSetup(state.range(0) != 0);
    int64_t weeks = 0, seasons = 0;
    for (auto _ : state) {
        Career career(setup, checks);
        career.play();
        weeks += career.record().weeks;
        seasons += career.record().seasons + 1;
    }
    state.counters["weeks"] = benchmark::Counter(static_cast<double>(weeks), benchmark::Counter::kAvgIterations);
    state.counters["seasons"] = benchmark::Counter(static_cast<double>(seasons), benchmark::Counter::kAvgIterations);
    if (checks.failures > 0) state.SkipWithError("the career broke an invariant");
}
BENCHMARK(BM_WholeCareer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
