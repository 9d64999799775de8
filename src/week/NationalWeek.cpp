// The national team's dates: two friendlies a season and, in a qualification
// season, three qualifiers. A player who is called up plays the match under
// his nation's name and strength; the club's strength waits in Form2.altst
// until the match engine gives it back.

#include "core/Text.h"
#include "match/Form2.h"
#include "season/national.h"
#include "state/Form3.h"
#include "week/SpecialWeeks.h"

namespace ks {

namespace {

struct NationalDate {
    int after;          // league match day
    bool friendly;
    const char* kind;
    const char* number;
    int span, from;     // opponent index = round(rnd * span) + from
};

constexpr NationalDate dates[5] = {
    {7, true, "international match", "1", 53, 0},
    {21, true, "International match", "2", 30, 0},
    {11, false, "Quali", "1", 10, 14},
    {25, false, "Quali", "2", 10, 10},
    {33, false, "Quali", "3", 10, 0},
};

// Qualification points for the result code of a qualifier played without
// the player: both legs lost, one draw, one win, a win and a draw, two wins.
constexpr int qualifierPoints[5] = {0, 1, 3, 4, 6};

bool calledUp(Game& g) {
    auto& f2 = g.Form2();
    g.rnd.Randomize();
    f2.kader = sat16(f2.kader - CInt(g.rnd.Rnd()));
    return f2.kader > 0;
}

void qualifierWithoutPlayer(Game& g, const NationalDate& d) {
    auto& f2 = g.Form2();
    auto& nat = g.national();
    g.rnd.Randomize();
    const bool last = d.after == 33;
    if (last) g.rnd.Randomize();
    f2.nationalDraw = last ? CInt(g.rnd.Rnd() * 4) : CInt(g.rnd.Rnd() * 3) + 1;
    const int code = clampedInt(f2.nationalDraw.num());
    const int points = code >= 0 && code <= 4 ? qualifierPoints[code] : 0;
    nat.punktena.Caption = str(Int(nat.punktena.Caption.num()) + points);
}

} // namespace

void SetUpNationalDate(Game& g, int s, bool withPlayer) {
    const NationalDate* date = nullptr;
    for (const auto& d : dates)
        if (d.after == s) date = &d;
    if (!date) return;
    const NationalDate& d = *date;

    if (!withPlayer || !calledUp(g)) {
        if (!d.friendly) qualifierWithoutPlayer(g, d);
        return;
    }

    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    auto& nat = g.national();
    if (d.friendly) FlipVenue(f3.Label1[9]);
    f2.Spielart = Competition::National;
    f2.specialWeek = 1;
    if (!d.friendly) f2.uefavar = 1;
    f2.start.Visible = true;
    f2.Label2[1].Caption = d.number;
    f3.Label1[6].Caption = d.kind;
    f2.Label2[0].Caption = d.kind;
    nat.freund.Caption = d.friendly ? "friendly match" : "Qualifying match";
    f3.Label1[7].Caption = d.number;

    const ListBox& pool = d.friendly ? f3.na : f3.nae;
    const ListBox& strengths = d.friendly ? f3.nast : f3.naest;
    g.rnd.Randomize();
    f2.drawIndex = sat16(CInt(g.rnd.Rnd() * d.span) + d.from);
    auto opponent = [&] {
        f3.Label1[4].Caption = pool.List(f2.drawIndex);
        f3.Label1[8].Caption = strengths.List(f2.drawIndex);
        nat.nagegner[0].Caption = f3.Label1[4].Caption;
        nat.nagegner[1].Caption = f3.Label1[8].Caption;
    };
    opponent();
    f2.altst = f3.Label1[3].Caption.str();
    f3.Label1[2].Caption = nat.nation.Caption;
    f3.Label1[3].Caption = nat.nast.Caption;
    if (f3.Label1[4].Caption == f3.Label1[2].Caption) {
        f2.drawIndex = static_cast<int16_t>(EntryBeside(f2.drawIndex, pool));
        opponent();
    }
    f2.tb.Caption = "0";
    f2.ta.Caption = "0";
}

} // namespace ks
