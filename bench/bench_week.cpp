// Speed of one week advance after a league match: the whole press of
// "starting next week", from the national rating to the week's news, on a
// career started through the new-game screen and played by the automatic
// player to a league match day.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench_support.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "match/Form2.h"
#include "shell/Navigation.h"
#include "state/Form3.h"

namespace {

// The week as its match left it, set again before every press: the press
// moves on to next week's fixture and clears the board.
struct PlayedWeek {
    int16_t day, kind, chance, ownGoals;
    std::array<std::string, 13> board;
    std::string status, own, opponent;
    std::vector<std::string> points;

    explicit PlayedWeek(ks::Game& g)
        : day(g.Form2().Spieltag), kind(g.Form2().Spielart), chance(g.Form2().chance),
          ownGoals(g.action().nGOALt), status(g.Form2().aufg.Caption), own(g.Form2().tb.Caption),
          opponent(g.Form2().ta.Caption), points(g.Form3().punkte.items) {
        for (size_t i = 0; i < board.size(); ++i) board[i] = g.Form2().Label2[i].Caption;
    }

    void restore(ks::Game& g) const {
        auto& f2 = g.Form2();
        f2.Spieltag = day;
        f2.Spielart = kind;
        f2.chance = chance;
        g.action().nGOALt = ownGoals;
        for (size_t i = 0; i < board.size(); ++i) f2.Label2[i].Caption = board[i];
        f2.aufg.Caption = status;
        f2.tb.Caption = own;
        f2.ta.Caption = opponent;
        g.Form3().punkte.items = points;
        f2.Command1.Visible = true;
        // The last press left the paper over the board; the match day shows
        // the board as the toolbar's match key does.
        ks::ScreenSwitch(g, f2);
    }
};

void BM_WeekAdvanceAfterALeagueMatch(benchmark::State& state) {
    ks::bench::FirstFailure checks;
    const auto career = ks::bench::CareerAtLeagueMatchDay(state, checks, 5);
    if (!career) return;
    ks::Game& g = career->game();
    auto& f2 = g.Form2();
    if (!career->player().playMatch() || !g.inFront(f2) || !f2.Command1.Visible) {
        state.SkipWithError("the match day's match did not end on the board");
        return;
    }
    const PlayedWeek week(g);
    for (auto _ : state) {
        week.restore(g);
        if (!g.inFront(f2)) {
            state.SkipWithError("the board is not in front with \"starting next week\"");
            break;
        }
        f2.Command1_Click();
        // Next week's fixture, and the week's paper over the board.
        if (f2.Spieltag != week.day + 1 || !g.inFront(g.erg())) {
            state.SkipWithError("the week did not advance");
            break;
        }
    }
}
BENCHMARK(BM_WeekAdvanceAfterALeagueMatch)->Unit(benchmark::kMicrosecond);

} // namespace
