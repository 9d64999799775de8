// The season runs on one counter, Form2.Spieltag: the league match day last
// set up. A cup round, a national match or a European match may follow a
// league day; the counter then stands one above it for that week and the
// next advance steps it back before it sets up the following league day.

#include "week/Calendar.h"

#include <algorithm>

#include "chance/HZ.h"
#include "core/Text.h"
#include "match/Form2.h"
#include "season/national.h"
#include "season/titel.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "week/SpecialWeeks.h"
#include "week/Week.h"

namespace ks {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isCupWeek(int s) { return std::find(std::begin(CupWeeks), std::end(CupWeeks), s) != std::end(CupWeeks); }

} // namespace

bool QualificationSeason(Game& g) { return endsWith(g.national().wmem.Caption, "Qualification"); }

void NextFixture(Game& g) {
    auto& f2 = g.Form2();
    const int s = f2.Spieltag;
    f2.Spielart = Competition::League;
    // A week starts without a special match, whatever the last one left.
    f2.specialWeek = 0;

    if (isCupWeek(s) && f2.gewp == 1) SetUpCupRound(g, s);
    if (s == 7 || s == 21) SetUpNationalDate(g, s);
    if ((s == 11 || s == 25 || s == 33) && QualificationSeason(g)) {
        // One match a week: when the club's European match falls on the same
        // day, the player stays with his club and the qualifier is decided
        // without him.
        SetUpNationalDate(g, s, !EuropeanMatchDue(g, s));
    }
    if (EuropeanMatchDue(g, s)) SetUpEuropeanMatch(g);

    f2.Spieltag = sat16(f2.Spieltag + 1);
    if (f2.specialWeek == 1) return;
    SetUpLeagueMatchDay(g);
}

void CupTieRecord(Game& g, int d) {
    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    // The opponent actually played stands on the match board, which the saved
    // game keeps; the draw's index does not survive a load.
    const std::string opponent = f2.Label2[3].Caption;
    const bool listed = f2.b >= 0 && f2.b < static_cast<int>(f3.pogegner.size());
    if (d <= 0) f3.wetpo.Caption = "out";
    if (listed) f3.pogegner[static_cast<size_t>(f2.b)].Caption = opponent;
    if (d >= 1 && listed) f2.b = sat16(f2.b + 1);
    if (d <= 0 && f2.Runde == 6) g.titel().tpo.Caption = opponent;
}

void EuropeanTieRecord(Game& g, int d) {
    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    const std::string opponent = f2.Label2[3].Caption;
    if (f2.bue >= 0 && f2.bue < static_cast<int>(f3.intgegner.size())) {
        f3.intgegner[static_cast<size_t>(f2.bue)].Caption = opponent;
        f2.bue = sat16(f2.bue + 1);
    }
    if (d <= -1 && f2.Rundeue == 7) {
        if (f3.wetin.Caption == "Champions league") g.titel().tch.Caption = opponent;
        else g.titel().tue.Caption = opponent;
    }
}

void ChampionsLeaguePoints(Game& g) {
    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    if (f2.Spielart != Competition::European) return;
    if (!(f3.wetin.Caption == "Champions league" && f2.Label2[1].Caption.num() <= 3)) return;
    const double own = Int(f2.tb.Caption.num());
    const double opp = f2.ta.Caption.num();
    const int points = opp == own ? 1 : opp > own ? 0 : 3;
    auto& hz = g.HZ();
    hz.champpunkt = sat16(hz.champpunkt + points);
    f3.chpu.Caption = str(Int(f3.chpu.Caption.num()) + points);
}

void ChampionsLeagueVerdict(Game& g) {
    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    if (!(f2.Rundeue == 3 && f3.wetin.Caption == "Champions league")) return;
    auto& hz = g.HZ();
    const int p = hz.champpunkt;
    const std::string head = "You've reached " + str(p) + " points in the Champions League. ";
    if (p >= 10) g.ui.msgBox(head + "You've entered the next round", "Champions league");
    if (p < 9) {
        g.ui.msgBox(head + "You're out.", "Champions league");
        f3.wetin.Caption = "out";
    }
    hz.champpunkt = 0;
}

void NationalQualificationVerdict(Game& g) {
    if (g.Form2().Label2[1].Caption.num() != 34 || !QualificationSeason(g)) return;
    auto& nat = g.national();
    const std::string& T = nat.punktena.Caption;
    if (Int(nat.punktena.Caption.num()) >= 9) {
        g.ui.msgBox("The National Team reached " + T + " points in the qualification. They enter the next round.",
                    "Qualification");
        nat.qual.Caption = "qualified";
    } else {
        g.ui.msgBox("The national team reached " + T +
                        " points in the qualification. They've got to watch the tournament from home. The National "
                        "Coach is being replaced.",
                    "Qualification");
        nat.qual.Caption = "not qualified";
        g.Form4().nabo.Caption = "1";
    }
}

} // namespace ks
