#include <algorithm>
#include <string>
#include <vector>

#include "match/Form2.h"
#include "state/Form3.h"
#include "week/Week.h"

namespace ks {

void OtherClubsAndTable(Game& g) {
    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    auto& table = g.LeagueTable;
    // A league read from a damaged save could claim more clubs than the work
    // table holds; the clubs past it simply take no part.
    const int L = std::min<int>(g.LeagueLastIndex, static_cast<int>(table.size()) - 1);
    auto row = [&](int i) -> Game::LeagueTableEntry& { return table[static_cast<size_t>(i)]; };

    if (f2.Label2[6].Caption != "-") {
        std::vector<int> result(table.size(), 0);
        for (int i = 0; i <= L; ++i) {
            g.rnd.Randomize();
            const double s = Int(val(f3.List2.List(i)) / 1.7) + Int(g.rnd.Rnd() * 67);
            result[static_cast<size_t>(i)] = s >= 63 ? 3 : s >= 50 ? 1 : 0;
        }
        for (int i = 0; i <= L; ++i) {
            row(i).listed = 0;
            row(i).name = f3.List1.List(i);
        }
        // The own match books what was really played, whatever the draw said.
        auto book = [&](const std::string& name, int r) {
            for (int i = 0; i <= L; ++i)
                if (row(i).name == name) result[static_cast<size_t>(i)] = r;
        };
        const std::string own = f2.Label2[2].Caption;
        const std::string opp = f2.Label2[3].Caption;
        const double ownGoals = f2.tb.Caption.num();
        const double oppGoals = f2.ta.Caption.num();
        const int kind = f2.Spielart;
        if (oppGoals > ownGoals) {
            if (kind == Competition::League) {
                book(own, 0);
                book(opp, 3);
            }
            if (kind == Competition::Cup) f2.gewp = 0;
            // Champions-league group defeats cost points, not the competition.
            if (kind == Competition::European && (f3.wetin.Caption != "Champions league" || f2.Rundeue > 3)) {
                f2.gewue = 0;
                f3.wetin.Caption = "out";
            }
        }
        if (f2.Spieltag != 0) {
            if (oppGoals == ownGoals) {
                if (kind == Competition::League) {
                    book(own, 1);
                    book(opp, 1);
                }
                if (kind == Competition::Cup) f2.gewp = 0;
            } else if (oppGoals < ownGoals) {
                if (kind == Competition::League) {
                    book(own, 3);
                    book(opp, 0);
                }
                if (kind == Competition::Cup) f2.gewp = 1;
            }
            if (kind == Competition::League) {
                f3.tabver.Clear();
                f3.punkteso.Clear();
                for (int i = 0; i <= L; ++i) {
                    // Points from a file can be any number; doubles hold them all.
                    const double p = Int(val(f3.punkte.List(i))) + result[static_cast<size_t>(i)];
                    f3.punkte.SetList(i, str(p));
                    row(i).points = sat16(p);
                }
                // Highest points first; equal points keep club order.
                for (f2.sortPass = 0; f2.sortPass.num() <= 300; f2.sortPass = f2.sortPass.num() + 1) {
                    const int points = 120 - static_cast<int>(f2.sortPass.num());
                    for (int i = 0; i <= L; ++i)
                        if (row(i).points == points && row(i).listed == 0) {
                            f3.punkteso.AddItem(str(row(i).points));
                            f3.tabver.AddItem(row(i).name);
                            row(i).listed = 1;
                        }
                }
            }
        }
    }
    for (int i = 0; i <= L; ++i) row(i).listed = 0;
}

} // namespace ks
