// Speed of one week advance after a league match: the whole press of
// "starting next week", from the national rating to the week's news, on a
// career started through the new-game screen.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chance/action.h"
#include "core/RealPorts.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "state/Form3.h"
#include "support/Fakes.h"

namespace {

class SilentUi : public ks::test::RecordingUi {
public:
    ks::MsgAnswer msgBox(const std::string&, const std::string&, ks::MsgButtons, ks::MsgIcon) override {
        return ks::MsgAnswer::OK;
    }
};

class NoSound : public ks::Sound {
public:
    void play(const std::string&) override {}
};

void BM_WeekAdvanceAfterALeagueMatch(benchmark::State& state) {
    ks::test::FakeClock clock;
    ks::MixingRandom rnd(clock, 4711);
    SilentUi ui;
    NoSound snd;
    ks::test::FakeDisplay display;
    ks::Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    auto& fs = game.Formstart();
    fs.Text1_Change("Bench Player");
    fs.Command1_Click();

    auto& f2 = game.Form2();
    auto& f3 = game.Form3();
    const std::vector<std::string> points = f3.punkte.items;
    const std::string own = f3.List1.List(0), opp = f3.List1.List(1);
    for (auto _ : state) {
        // The same league week every time: match day 5 just played, 2 : 1.
        f2.Spieltag = 5;
        f2.Spielart = ks::Competition::League;
        f2.Label2[2].Caption = own;
        f2.Label2[3].Caption = opp;
        f2.Label2[4].Caption = "home match";
        f2.Label2[6].Caption = "60";
        f2.tb.Caption = "2";
        f2.ta.Caption = "1";
        f2.aufg.Caption = ks::PlayerStatus::OnTheField;
        f2.chance = 2;
        game.action().nGOALt = 1;
        f3.punkte.items = points;
        f2.Command1_Click();
        benchmark::DoNotOptimize(f2.Spieltag);
    }
}
BENCHMARK(BM_WeekAdvanceAfterALeagueMatch)->Unit(benchmark::kMicrosecond);

} // namespace
