// The club's European matches: up to seven a season, each after its league
// match day of Form2.euroCupWeeks, each the first leg of a tie played in one
// week. No club is met twice in a season's European run.

#include "core/Text.h"
#include "match/Form2.h"
#include "state/Form3.h"
#include "week/SpecialWeeks.h"

namespace ks {

bool EuropeanMatchDue(Game& g, int s) {
    auto& f2 = g.Form2();
    if (f2.gewue != 1 || g.Form3().wetin.Caption == "out") return false;
    // Past the list (a counter from a damaged save) there is no European week.
    if (f2.cu < 0 || f2.cu >= static_cast<int>(f2.euroCupWeeks.size())) return false;
    return s == Int(f2.euroCupWeeks[static_cast<size_t>(f2.cu)].num());
}

void SetUpEuropeanMatch(Game& g) {
    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    f2.uefavar = 1;
    f2.cu = sat16(f2.cu + 1);
    f2.Spielart = Competition::European;
    f2.specialWeek = 1;
    f2.Rundeue = sat16(f2.Rundeue + 1);
    f2.start.Visible = true;
    f2.Label2[1].Caption = str(f2.Rundeue);
    f3.Label1[6].Caption = f3.wetin.Caption;
    f2.Label2[0].Caption = f3.wetin.Caption;
    f3.Label1[7].Caption = str(f2.Rundeue);

    const std::string own = f3.Label1[2].Caption;
    f2.drawIndex = static_cast<int16_t>(DrawOpponent(
        g, f3.int_, own, 0, 24, [&] { return static_cast<int>(CInt(g.rnd.Rnd() * 24)); },
        [&](const std::string& name) { return name == own || MetBefore(f3.intgegner, 6, name); }));
    f3.Label1[4].Caption = f3.int_.List(f2.drawIndex);
    f3.Label1[8].Caption = f3.intst.List(f2.drawIndex);

    f2.tb.Caption = "0";
    f2.ta.Caption = "0";
}

} // namespace ks
