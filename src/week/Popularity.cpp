#include "chance/action.h"
#include "match/Form2.h"
#include "state/Form4.h"
#include "week/Week.h"

namespace ks {

void WeeklyPopularityBounds(Game& g) {
    auto& f4 = g.Form4();
    for (Label* l : {&f4.trbo, &f4.fabo, &f4.nabo, &f4.prbo}) {
        const double v = l->Caption.num();
        if (v > 20) l->Caption = "20";
        else if (v < -20) l->Caption = "-20";
    }
}

void ChanceConversionPopularity(Game& g) {
    auto& f2 = g.Form2();
    const int c = f2.chance;
    if (c < 1) return;
    // Goals live on the scene screen; a week without a scene has none.
    const action* act = g.find<action>();
    const int goals = act ? act->nGOALt : 0;
    int step = 0;
    if (goals == 0 && c >= 2) step = -1;
    else if (goals > 0 && 100.0 * goals / c > 40) step = 1;
    if (step == 0) return;
    auto& f4 = g.Form4();
    auto move = [step](Label& l) { l.Caption = str(Int(l.Caption.num()) + step); };
    for (Label* l : {&f4.fabo, &f4.trbo, &f4.nabo, &f4.prbo}) move(*l);
    // The national coach weighs what his players do for the country twice.
    // Left unbounded on purpose: next week's bounds bring it back.
    if (f2.Spielart == Competition::National) move(f4.nabo);
}

} // namespace ks
