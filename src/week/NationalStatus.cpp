#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "week/Week.h"

namespace ks {

namespace {

struct Standing {
    const char* team;
    int16_t kader;
};

// The ladder from the bottom up: the first band whose upper bound lies above
// the rating applies. Two bands look at the player's age: a young player is
// still worth the U 21 or the B team where an older one is nobody's.
Standing StandingFor(double rating, double age) {
    if (rating < 300) return {"No national team", 0};
    if (rating < 350) return {age <= 21 ? "U 21 national team" : "no national player", 0};
    if (rating < 400) return {age <= 30 ? "B-National team." : "no national player", 0};
    if (rating < 500) return {"in the extended team", 1};
    if (rating < 600) return {"in the national team", 2};
    if (rating < 700) return {"Regular player", 3};
    return {"Star player", 4};
}

} // namespace

void NationalTeamStatus(Game& g) {
    auto& f2 = g.Form2();
    double rating = 0;
    if (f2.rueck != 1) {
        auto& f4 = g.Form4();
        // National goals do not count: the coach judges what the club season shows.
        const double goals = Int(f4.Tor[0].Caption.num()) + Int(f4.Tor[1].Caption.num()) + Int(f4.Tor[2].Caption.num());
        rating = g.Form1().Label3[6].Caption.num() + Int(10 * f4.nabo.Caption.num()) + 6 * goals;
    }
    f2.nat = rating;
    // Beyond the top band the ladder names nothing and the old standing stays.
    if (rating >= 100000) return;
    const Standing s = StandingFor(rating, g.frmMDI().Label3.Caption.num());
    g.national().team.Caption = s.team;
    f2.kader = s.kader;
}

} // namespace ks
