#include "match/Form2.h"
#include "state/Form3.h"
#include "week/Week.h"

namespace ks {

void SetUpLeagueMatchDay(Game& g) {
    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    // After a cup, national or European week the counter stands one above the
    // last league day; the league day set up now is the one right after it.
    if (f3.Label1[6].Caption != "match day") f2.Spieltag = sat16(f2.Spieltag - 1);
    const int G = g.LeagueLastIndex;
    const int d = f2.Spieltag;
    auto opponent = [&](int i) {
        f2.fixtureIndex = static_cast<int16_t>(i);
        f3.Label1[4].Caption = f3.List3.List(i);
        f3.Label1[8].Caption = f3.List4.List(i);
    };
    f2.start.Visible = true;
    f2.Label2[1].Caption = str(d);
    f3.Label1[7].Caption = str(d);
    f2.Label2[0].Caption = "match day";
    f3.Label1[6].Caption = "match day";
    f2.tb.Caption = "0";
    f2.ta.Caption = "0";
    // Each half meets every other club once in fixture order; the offset
    // steps over the own club's entry when it is reached.
    if (d <= G) {
        opponent(d - f2.a);
        if (f3.Label1[4].Caption == f3.Label1[2].Caption) {
            opponent(d);
            f2.a = 0;
        }
    }
    if (d == G) f2.a = 0;
    if (d > G) {
        opponent(d - (G + 1) + f2.a);
        if (f3.Label1[4].Caption == f3.Label1[2].Caption) {
            f2.a = 1;
            opponent(d - (G + 1) + 1);
        }
    }
}

} // namespace ks
