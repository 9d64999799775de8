/*
 * Sets up the automatic player's career for the benchmarks and brings it to a league match day's
 * board. CareerAtLeagueMatchDay builds a career from BenchSetup without side screens;
 * ToLeagueMatchDay then plays it there and returns a reason, empty on success, which becomes the
 * benchmark's skip error.
 */
#include "bench_support.h"

#include "match/Form2.h"
#include "shell/frmMDI.h"

namespace ks::bench {

autoplay::CareerSetup BenchSetup(bool sideScreens) {
    autoplay::CareerSetup setup;
    setup.seed = 1;
    setup.club = 1; // the strongest club of the German league: a career that lasts
    setup.checkWeeks = false;
    setup.sideScreens = sideScreens;
    return setup;
}

FirstFailure::FirstFailure() {
    // Keeps only the first message, so the error names the earliest failure.
    onFailure = [this](const std::string& message) {
        if (first.empty()) first = message;
    };
}

namespace {

std::string ToLeagueMatchDay(autoplay::Career& career, const FirstFailure& checks, int day) {
    Game& g = career.game();
    auto& f2 = g.Form2();
    // The week advance leaves next week's fixture on the board's record.
    auto due = [&] { return f2.Spielart == Competition::League && f2.Spieltag >= day; };
    // At most three weeks per wanted day are played; day 5 gives up after 15 weeks.
    for (int week = 0; week < 3 * day && !due(); ++week)
        if (!career.playWeek() || checks.failures > 0)
            return "the career broke off before its match day. " + checks.first;
    if (!due()) return "no league match day " + std::to_string(day) + " came";
    // Training comes before the match key, as the window driver also does.
    career.player().train();
    g.frmMDI().tlbMDI_ButtonClick("Spiel");
    if (!g.inFront(f2) || !f2.start.Visible) return "the match key did not bring the board with \"Go!\" to the front";
    return "";
}

} // namespace

std::unique_ptr<autoplay::Career> CareerAtLeagueMatchDay(benchmark::State& state, FirstFailure& checks, int day) {
    auto career = std::make_unique<autoplay::Career>(BenchSetup(false), checks);
    const std::string why = ToLeagueMatchDay(*career, checks, day);
    if (why.empty()) return career;
    state.SkipWithError(why.c_str());
    return nullptr;
}

} // namespace ks::bench
