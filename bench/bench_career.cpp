// Speed of the game headless, played by the automatic player through the
// real handlers: one whole season (every match, chance scene, week stage,
// both breaks and the season end with its titles) and one whole career
// from "start game" to its end. The invariant checks are off, the message
// boxes answer at once, nothing is saved. With the argument 1 the player
// also uses the side screens every week (interviews, the high score, the TV
// show, purchases, the casino, the depot, spending, the national coach).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"

namespace {

using ks::autoplay::Career;

void BM_AutomaticSeason(benchmark::State& state) {
    ks::bench::FirstFailure checks;
    const auto setup = ks::bench::BenchSetup(state.range(0) != 0);
    int64_t weeks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto career = std::make_unique<Career>(setup, checks);
        state.ResumeTiming();
        // Even with the checks off the player reports a match that never
        // ends; a season is 34 league weeks and some cup, European and
        // national ones, so the week bound is only a safety net.
        for (int week = 0; week < 100 && checks.failures == 0 && career->record().seasonEnds == 0; ++week)
            if (!career->playWeek()) break;
        const auto& r = career->record();
        if (checks.failures > 0 || r.seasonEnds != 1 || r.matches < 34) {
            const std::string why = "the season did not come to its end: " + std::to_string(r.weeks) + " weeks, " +
                                    std::to_string(r.matches) + " matches. " + checks.first;
            state.SkipWithError(why.c_str());
            break;
        }
        weeks += r.weeks;
        state.PauseTiming();
        career.reset();
        state.ResumeTiming();
    }
    state.counters["weeks"] = benchmark::Counter(static_cast<double>(weeks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutomaticSeason)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WholeCareer(benchmark::State& state) {
    ks::bench::FirstFailure checks;
    const auto setup = ks::bench::BenchSetup(state.range(0) != 0);
    int64_t weeks = 0, seasons = 0;
    for (auto _ : state) {
        Career career(setup, checks);
        // Week by week, to stop at the first failed check: a broken career
        // would otherwise play on to the setup's bound of seasons, each week
        // failing anew. A career cut off at that bound has no end.
        while (checks.failures == 0 && career.playWeek()) {
        }
        const auto& r = career.record();
        if (checks.failures > 0 || r.end.empty()) {
            const std::string why = "the career did not come to its end: " + std::to_string(r.seasons) +
                                    " seasons, " + std::to_string(r.weeks) + " weeks. " + checks.first;
            state.SkipWithError(why.c_str());
            break;
        }
        weeks += r.weeks;
        seasons += r.seasons + 1;
    }
    state.counters["weeks"] = benchmark::Counter(static_cast<double>(weeks), benchmark::Counter::kAvgIterations);
    state.counters["seasons"] = benchmark::Counter(static_cast<double>(seasons), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeCareer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
