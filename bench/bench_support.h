#pragma once
// What the headless benchmarks share: the automatic player's career set up
// for speed, its checks, and the way to the board of a league match day
// through the game's own screens.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "support/autoplay/Career.h"

namespace ks::bench {

// The invariant checks are off, the message boxes answer at once, nothing is
// saved. With `sideScreens` the player also uses the side screens every week.
autoplay::CareerSetup BenchSetup(bool sideScreens);

// Checks that keep their first failure, to name it in a benchmark's error.
struct FirstFailure : autoplay::Checks {
    std::string first;
    FirstFailure();
    FirstFailure(const FirstFailure&) = delete;
    FirstFailure& operator=(const FirstFailure&) = delete;
};

// A career played by the automatic player up to the first league match day
// from `day` on, trained and sent to it with the toolbar's match key: the
// board stands in front with "Go!" as the player finds it. When it does not
// get there the benchmark stops with the reason, and the result is empty.
std::unique_ptr<autoplay::Career> CareerAtLeagueMatchDay(benchmark::State& state, FirstFailure& checks, int day);

} // namespace ks::bench
