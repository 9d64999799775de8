// Speed of a whole league match played headless: the board of a career's
// league match day, opened by the toolbar's match key, from "Go!" to the
// final whistle. The player watches from the stand, so every chance is
// automatic; no pause after a chance, message boxes answered at once.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "chance/HZ.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"

namespace {

// What the board holds at kick-off, set again before every match: the
// record of the last one ended otherwise.
struct Kickoff {
    std::string status;
    double bar;
    ks::Variant resumeAt;
    int16_t halftime, kickoffCount, chance, matchYellows;
    std::string pauseTitle;

    explicit Kickoff(ks::Game& g)
        : status(g.Form2().aufg.Caption), bar(g.Form2().hze.Value), resumeAt(g.Form2().abc),
          halftime(g.Form2().halftime), kickoffCount(g.Form2().kickoffCount), chance(g.Form2().chance),
          matchYellows(g.Form2().matchYellows), pauseTitle(g.HZ().Label5.Caption) {}

    void restore(ks::Game& g) const {
        auto& f2 = g.Form2();
        f2.aufg.Caption = status;
        f2.ta.Caption = "0";
        f2.tb.Caption = "0";
        f2.toran.Caption = "";
        f2.cf.Caption = "";
        f2.hze.Value = bar;
        f2.abc = resumeAt;
        f2.halftime = halftime;
        f2.kickoffCount = kickoffCount;
        f2.chance = chance;
        f2.matchYellows = matchYellows;
        f2.pauseArmed = 0;
        f2.Label2[12].Visible = false;
        f2.Command1.Visible = false;
        f2.cok.Visible = false;
        f2.weiter.Visible = false;
        f2.start.Visible = true;
        g.HZ().Label5.Caption = pauseTitle;
    }
};

void BM_LeagueMatch(benchmark::State& state) {
    ks::bench::FirstFailure checks;
    const auto career = ks::bench::CareerAtLeagueMatchDay(state, checks, 5);
    if (!career) return;
    ks::Game& g = career->game();
    auto& f2 = g.Form2();
    auto& hz = g.HZ();
    // The delay setting at no pause, and a player the coach left on the
    // stand, as the match day does for a low selection score.
    g.frmMDI().verzog = 0;
    f2.aufg.Caption = ks::PlayerStatus::OnTheStand;
    const Kickoff kickoff(g);
    int64_t chances = 0;
    for (auto _ : state) {
        kickoff.restore(g);
        if (!g.inFront(f2)) {
            state.SkipWithError("the board is not in front at kick-off");
            break;
        }
        f2.start_Click();
        // A match has two halves and a chance now and then: far fewer presses
        // than this bound, which only keeps a match that never ends from
        // holding the run.
        int presses = 0;
        for (; presses < 1000 && !(f2.Command1.Visible && !hz.Visible); ++presses) {
            if (hz.Visible) {
                hz.Command1_Click();
            } else if (f2.cok.Visible) {
                f2.cok_Click();
                f2.Timer1_Timer();
                ++chances;
            } else {
                break; // nothing left to press
            }
        }
        if (!f2.Command1.Visible || hz.Visible || f2.hze.Value != 90) {
            const std::string why = "the match did not end: minute " +
                                    std::to_string(static_cast<int>(f2.hze.Value)) + " after " +
                                    std::to_string(presses) + " presses";
            state.SkipWithError(why.c_str());
            break;
        }
        benchmark::DoNotOptimize(f2.tb.Caption.str());
    }
    state.counters["chances"] = benchmark::Counter(static_cast<double>(chances), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LeagueMatch)->Unit(benchmark::kMicrosecond);

} // namespace
