// A cup round after league match days 1, 5, 15, 17, 27 and 29 while the club
// is in the cup. The draw moves from the lower part of the field towards the
// top with each round, and no club is met twice in a season.

#include "core/Text.h"
#include "match/Form2.h"
#include "state/Form3.h"
#include "week/SpecialWeeks.h"

namespace ks {

namespace {

struct CupDraw {
    int span;     // drawIndex = round(rnd * span) + from
    int from;
    int earlier;  // opponents of earlier rounds that may not come again
};

// Row r belongs to the r-th entry of CupWeeks.
constexpr CupDraw cupDraws[6] = {{34, 10, 0}, {20, 12, 1}, {15, 6, 2}, {18, 0, 3}, {15, 0, 4}, {10, 0, 5}};

} // namespace

void SetUpCupRound(Game& g, int s) {
    // The calendar entry picks the row, so a counter read from a saved game
    // never picks a row that does not exist.
    int row = -1;
    for (int r = 0; r < 6; ++r)
        if (CupWeeks[r] == s) row = r;
    if (row < 0) return;
    const CupDraw& d = cupDraws[row];

    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    FlipVenue(f3.Label1[9]);
    f2.Spielart = Competition::Cup;
    f2.specialWeek = 1;
    f2.Runde = sat16(f2.Runde + 1);
    f2.start.Visible = true;
    f2.Label2[1].Caption = str(f2.Runde);
    f3.Label1[6].Caption = "Cup round";
    f2.Label2[0].Caption = "Cup round";
    f3.Label1[7].Caption = str(f2.Runde);

    const std::string own = f3.Label1[2].Caption;
    f2.drawIndex = static_cast<int16_t>(DrawOpponent(
        g, f3.pokal, own, d.from, d.from + d.span, [&] { return CInt(g.rnd.Rnd() * d.span) + d.from; },
        [&](const std::string& name) { return MetBefore(f3.pogegner, d.earlier, name); }));
    f3.Label1[4].Caption = f3.pokal.List(f2.drawIndex);
    f3.Label1[8].Caption = f3.pokalst.List(f2.drawIndex);

    f2.tb.Caption = "0";
    f2.ta.Caption = "0";
}

} // namespace ks
