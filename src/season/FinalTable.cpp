/*
 * Copies the league table, its points column and the first five rows of both scorer lists onto the
 * season screen, then makes those displays visible. SeasonEndBreak calls it before the season
 * screen itself is shown.
 */
#include "season/FinalTable.h"

#include "season/saison.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

void ShowFinalTable(Game& g) {
    auto& s = g.saison();
    auto& f3 = g.Form3();
    auto& f4 = g.Form4();
    // Emptied first, so a second call gives the same snapshot, not a longer one.
    s.tabver.Clear();
    s.punkteso.Clear();
    s.List1[3].Clear();
    s.List1[2].Clear();
    // Rows 0 to LeagueLastIndex inclusive, so with an index of 17 the copy holds 18 clubs.
    for (int i = 0; i <= g.LeagueLastIndex; ++i) {
        s.tabver.AddItem(f3.tabver.List(i));
        s.punkteso.AddItem(f3.punkteso.List(i));
    }
    for (int i = 0; i <= 4; ++i) {
        s.List1[3].AddItem(f4.List1[3].List(i));
        s.List1[2].AddItem(f4.List1[2].List(i));
    }
    s.List1[3].Visible = true;
    s.List1[2].Visible = true;
    s.tabver.Visible = true;
    s.punkteso.Visible = true;
    s.Label1[1].Visible = true;
    s.Torl[0].Visible = true;
    s.Shape1[0].Visible = true;
    s.Shape1[1].Visible = true;
}

} // namespace ks
