#include "week/Calendar.h"

#include "match/Form2.h"
#include "week/Week.h"

namespace ks {

void NextFixture(Game& g) {
    auto& f2 = g.Form2();
    f2.Spielart = Competition::League;
    if (f2.Spieltag <= 2 * g.LeagueLastIndex) f2.Spieltag = sat16(f2.Spieltag + 1);
    SetUpLeagueMatchDay(g);
}

void CupTieRecord(Game&, int) {}
void EuropeanTieRecord(Game&, int) {}
void ChampionsLeaguePoints(Game&) {}
void ChampionsLeagueVerdict(Game&) {}
void NationalQualificationVerdict(Game&) {}

} // namespace ks
