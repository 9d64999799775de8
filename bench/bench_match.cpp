// Speed of a whole league match played headless: every chance automatic,
// no pause, message boxes answered at once.

#include <benchmark/benchmark.h>

#include "chance/HZ.h"
#include "core/RealPorts.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "support/Fakes.h"

namespace {

class InstantUi : public ks::test::RecordingUi {
public:
    ks::MsgAnswer msgBox(const std::string&, const std::string&, ks::MsgButtons, ks::MsgIcon) override {
        return ks::MsgAnswer::OK;
    }
};

class NullSound : public ks::Sound {
public:
    void play(const std::string&) override {}
};

void BM_LeagueMatch(benchmark::State& state) {
    ks::test::FakeClock clock;
    ks::MixingRandom rnd(clock, 12345);
    InstantUi ui;
    NullSound snd;
    ks::test::FakeDisplay display;
    ks::Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    auto& f2 = game.Form2();
    game.Form1();
    game.frmMDI().verzog = 0;
    const char* board[7] = {"match day", "3", "FC Home", "SV Away", "home match", "62", "58"};
    for (size_t i = 0; i < 7; ++i) f2.Label2[i].Caption = board[i];
    int64_t minutes = 0;
    for (auto _ : state) {
        f2.Spielart = 0;
        f2.aufg.Caption = "on the stand"; // every chance is played automatically
        f2.ta.Caption = "0";
        f2.tb.Caption = "0";
        f2.hze.Value = 0;
        f2.abc = 0;
        f2.kickoffCount = 0;
        f2.Command1.Visible = false;
        game.HZ().Label5.Caption = "halftime";
        f2.start_Click();
        while (!f2.Command1.Visible) {
            if (game.HZ().Visible) {
                game.HZ().Command1_Click();
            } else if (f2.cok.Visible) {
                f2.cok_Click();
                f2.Timer1_Timer();
            }
        }
        minutes += static_cast<int64_t>(f2.hze.Value);
        benchmark::DoNotOptimize(f2.tb.Caption.str());
    }
    state.counters["minutes"] = benchmark::Counter(static_cast<double>(minutes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LeagueMatch)->Unit(benchmark::kMicrosecond);

} // namespace
