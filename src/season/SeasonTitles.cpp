// The season's counters back to the start and the six titles of the season.

#include <string>

#include "core/Redraw.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/SeasonEnd.h"
#include "season/titel.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

namespace {

// A European winner drawn from `first` to `first + 6` of the European pool
// (the ends at half weight). The pool holds clubs of the other leagues, but
// after a move abroad it can hold the player's own club, which did not win:
// such a draw is made again.
std::string DrawEuropeanWinner(Game& g, int first, const std::string& ownClub) {
    auto& pool = g.Form3().int_;
    return RedrawUntil(
        g.rnd, [&] { return pool.List(first + CInt(g.rnd.Rnd() * 6)); },
        [&](const std::string& club) { return club != ownClub; }, true);
}

} // namespace

void SeasonEndCounters(Game& g) {
    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    auto& f4 = g.Form4();
    f3.Label1[7].Caption = "0";
    f2.Runde = 0;
    f2.gewp = 1;
    f2.Rundeue = 0;
    f2.gewue = 1;
    f2.Label2[1].Caption = "0";
    for (int i = 0; i <= 12; ++i) {
        f4.List1[1].SetList(i, "0");
        f4.List1[2].SetList(i, "0");
    }
    for (int i = 0; i <= g.LeagueLastIndex; ++i) {
        f3.punkte.SetList(i, "0");
        f3.punkteso.SetList(i, "0");
    }
    NavigationLock(g, 1, 0, LockAllItems);
}

void FinalWinnersFromTheTieRecords(Game& g) {
    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    std::string cup, champions, uefa;
    // A final not won puts the club out of the cup in its round 6; its
    // opponent stands in the list of opponents met after the rounds won.
    if (f2.Runde == 6 && f3.wetpo.Caption == "out" && f2.b >= 0 && f2.b < static_cast<int>(f3.pogegner.size()))
        cup = f3.pogegner[static_cast<size_t>(f2.b)].Caption;
    // A European final lost puts the club out in round 7, against the last
    // opponent reported. Only the Champions league gets the club there with
    // group points: a UEFA-cup season leaves them at 0.
    if (f2.Rundeue == 7 && f3.wetin.Caption == "out" && f2.bue >= 1 &&
        f2.bue <= static_cast<int>(f3.intgegner.size())) {
        const std::string winner = f3.intgegner[static_cast<size_t>(f2.bue - 1)].Caption;
        (Int(f3.chpu.Caption.num()) > 0 ? champions : uefa) = winner;
    }
    // A game that never opened the titles screen has them empty already.
    if (!g.isLoaded<titel>() && cup.empty() && champions.empty() && uefa.empty()) return;
    auto& t = g.titel();
    t.tpo.Caption = cup;
    t.tch.Caption = champions;
    t.tue.Caption = uefa;
}

void SeasonTitles(Game& g) {
    auto& t = g.titel();
    auto& f3 = g.Form3();
    auto& f4 = g.Form4();
    const std::string player = g.frmMDI().Label2.Caption;
    const std::string club = g.frmMDI().Label10.Caption;

    t.ttor.Caption = f4.List1[3].List(0);

    const double goals = whole(f4.Tor[0]) + whole(f4.Tor[1]) + whole(f4.Tor[2]) + whole(f4.Tor[3]);
    if (goals > 30 && whole(g.Form1().Label3[6]) > 410) {
        t.tfu.Caption = player;
    } else {
        // One of the five best scorers, the player among them if he is there.
        t.tfu.Caption = f4.List1[3].List(CInt(g.rnd.Rnd() * 4));
    }

    t.tme.Caption = f3.tabver.List(0);

    // A club still in a competition at the season end has won it; a final
    // lost during the season has already named its winner.
    if (f3.wetin.Caption == "Champions league") t.tch.Caption = club;
    else if (t.tch.Caption.empty()) t.tch.Caption = DrawEuropeanWinner(g, 0, club);

    if (f3.wetin.Caption == "UEFA-Cup") t.tue.Caption = club;
    else if (t.tue.Caption.empty()) t.tue.Caption = DrawEuropeanWinner(g, 6, club);

    if (f3.wetpo.Caption == "still in the competition") {
        t.tpo.Caption = club;
    } else if (t.tpo.Caption.empty()) {
        t.tpo.Caption = RedrawUntil(
            g.rnd, [&] { return f3.pokal.List(CInt(g.rnd.Rnd() * 16)); },
            [&](const std::string& winner) { return winner != club; }, true);
    }
}

} // namespace ks
