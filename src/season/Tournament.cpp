// The summer tournament: the draw of its seven opponents at the end of the
// season end, and the booking of each match on the tournament screen. The
// match engine and the screen between match parts call the bookings; the
// tournament screen's own button leads from match to match.

#include "season/Tournament.h"

#include <algorithm>

#include "chance/HZ.h"
#include "chance/action.h"
#include "core/Text.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "season/wm.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "week/SpecialWeeks.h"

namespace ks {

namespace {

struct OpponentDraw {
    int base, span; // x = base + round(rnd * span)
};

// Row by row the opponents come from nearer the top of the list.
constexpr OpponentDraw worldCupDraws[7] = {{30, 16}, {15, 14}, {7, 12}, {15, 20}, {4, 14}, {0, 16}, {0, 7}};
constexpr OpponentDraw europeanDraws[7] = {{20, 12}, {8, 12}, {0, 12}, {4, 12}, {3, 8}, {2, 8}, {0, 6}};

// Fills the seven opponent rows of the tournament screen. Each row takes a name and a strength
// from the same index of two parallel lists, so names and strengths stay paired. Only row 2 is
// checked against row 1, and only rows 3..6 against every earlier row; rows 0 and 1 are never
// compared with each other.
void drawOpponents(Game& g, wm& w, const ListBox& names, const ListBox& strengths, const OpponentDraw (&draws)[7]) {
    const std::string own = w.nation.Caption;
    const int last = names.ListCount() - 1;
    for (size_t i = 0; i < 7; ++i) {
        auto take = [&](int x) {
            w.geg[i].Caption = names.List(x);
            w.gegst[i].Caption = strengths.List(x);
        };
        g.rnd.Randomize();
        int x = draws[i].base + CInt(g.rnd.Rnd() * draws[i].span);
        take(x);
        // A drawn entry equal to the player's nation is replaced by the entry that EntryBeside
        // returns for that index.
        if (w.geg[i].Caption == own) take(EntryBeside(x, names));
        // The own nation counts as a name already taken: moving on from a
        // clash must never land on it. Moves stop at the list's last entry.
        auto taken = [&](const std::string& name, size_t upTo) {
            if (name == own) return true;
            for (size_t j = 0; j < upTo; ++j)
                if (w.geg[j].Caption == name) return true;
            return false;
        };
        // A clash between row 2 and row 1 moves one entry on, and one more if that entry is the
        // own nation. If the move would pass the last entry, row 2 keeps the duplicate.
        if (i == 2 && w.geg[2].Caption == w.geg[1].Caption) {
            int y = x + 1;
            if (names.List(y) == own) ++y;
            if (y <= last) take(y);
        }
        if (i >= 3) {
            // The loop steps forward one entry at a time until the name is free, or until x
            // reaches the last entry, where the row keeps whatever it holds. For example, x = last
            // - 1 allows one step only.
            for (int moves = 0; taken(w.geg[i].Caption, i) && moves <= last && x + 1 <= last; ++moves) {
                take(x + 1);
                ++x;
            }
        }
    }
}

// The nation's name, the opponent and the score of row k as the news writes them.
struct MatchLine {
    std::string nation, opponent, own, opp;
};

MatchLine matchLine(Game& g, int k) {
    auto& w = g.wm();
    auto& f2 = g.Form2();
    // The clamp keeps the arrays in range for any counter value. For example, spnr "1" gives k =
    // -1, which reads row 0.
    const size_t row = static_cast<size_t>(std::clamp(k, 0, 6));
    return {w.bo[row].Caption, w.geg[row].Caption, f2.tb.Caption, f2.ta.Caption};
}

// spnr is one more than the number of the match about to be played, so the row just played is spnr
// - 2. spnr 8 means row 6, the seventh and last opponent, has just been played, which makes that
// match the final.
int rowJustPlayed(Game& g) { return CInt(g.wm().spnr.Caption.num() - 2); }
bool isFinal(Game& g) { return g.wm().spnr.Caption.num() >= 8; }

// The player's line by his part in the match, then his goals.
void playerLine(Game& g) {
    auto& w = g.wm();
    const std::string name = g.frmMDI().Label2.Caption;
    const std::string& status = g.Form2().aufg.Caption;
    // The status checks are independent. A status matching none of them leaves the earlier line in
    // place, and the goals sentence is appended to it.
    if (status == PlayerStatus::OnTheField) w.spa.Caption = name + " did play.";
    if (status == PlayerStatus::Replaced) w.spa.Caption = name + " was replaced. ";
    if (status == PlayerStatus::OnTheBench) w.spa.Caption = name + " wasn't substituted.";
    if (status == PlayerStatus::OnTheStand) w.spa.Caption = name + " wasn't in the team.";
    const int goals = g.action().nGOALt;
    // One goal adds "scored"; two or more add the "terrific performance" sentence instead.
    if (goals == 1) w.spa.Caption = w.spa.Caption + name + " scored.";
    if (goals >= 2) w.spa.Caption = w.spa.Caption + name + " with a terrific performance.";
}

// The match report: the player's line, the row's score, his goals; the board
// is cleared for the next match.
void bookMatch(Game& g) {
    auto& w = g.wm();
    auto& f2 = g.Form2();
    auto& act = g.action();
    playerLine(g);
    const int k = rowJustPlayed(g);
    // A row index outside 0..6 books no row score, but the goal total and the resets below still
    // happen.
    if (k >= 0 && k <= 6) {
        w.tb[static_cast<size_t>(k)].Caption = f2.tb.Caption;
        w.ta[static_cast<size_t>(k)].Caption = f2.ta.Caption;
    }
    // The tournament goal total must grow before nGOALt is cleared below; otherwise this match's
    // goals would be lost.
    w.tore.Caption = str(Int(w.tore.Caption.num()) + act.nGOALt);
    // The chance counter, the goal counter and both scores are reset so that the next match starts
    // at 0 : 0 and these goals are not booked twice.
    f2.chance = 0;
    act.nGOALt = 0;
    f2.tb.Caption = "0";
    f2.ta.Caption = "0";
}

// The next opponent, or the end of the nation's tournament with its winner.
void nextStep(Game& g) {
    auto& w = g.wm();
    auto& f2 = g.Form2();
    const double played = Int(f2.Label2[1].Caption.num());
    // gewna 1 means the nation is still in, and the next opponent is named only while at most six
    // matches are counted. For example, spnr 2 after the first match names row 1.
    if (f2.gewna == 1 && played <= 6) {
        const int k1 = CInt(w.spnr.Caption.num() - 1);
        if (k1 < 0 || k1 > 6) return;
        const size_t next = static_cast<size_t>(k1);
        // Once three matches are counted, the next row is revealed before its opponent is copied
        // into nsp and nspst.
        if (played >= 3) w.showRow(next, true);
        w.nsp.Caption = w.geg[next].Caption;
        w.nspst.Caption = w.gegst[next].Caption;
        return;
    }
    // gewna 0 ends the tournament, whether the nation went out or won the final. With gewna 1 and
    // more than six matches counted, nothing here changes.
    if (f2.gewna != 1) {
        w.Command1.Caption = "End";
        // Out before the final: the final's drawn opponent is named the winner.
        if (!(w.welt.Caption == w.nation.Caption)) w.welt.Caption = w.geg[6].Caption;
        w.welt.Visible = true;
        w.we[7].Visible = true;
    }
}

// Hands control back from the match screen. It resets the match state (abc, the minute, cf, hze),
// hides Form2 with its Command1 shown and weiter, cok and Label2[12] hidden, then shows the
// tournament screen.
void showTournamentScreen(Game& g) {
    auto& f2 = g.Form2();
    f2.abc = 1;
    f2.matchMinute = 1;
    g.hide(f2);
    f2.Command1.Visible = true;
    f2.weiter.Visible = false;
    f2.cok.Visible = false;
    f2.Label2[12].Visible = false;
    ShowAtCorner(g, g.wm());
    f2.cf.Caption = "";
    f2.hze.Value = 0;
}

void groupVerdict(Game& g) {
    auto& w = g.wm();
    auto& f2 = g.Form2();
    const std::string points = w.wmp.Caption;
    // A group win gives 3 points and a draw 1, over three matches. For example, a win and two
    // draws make 5 and go through, while a win, a draw and a loss make 4 and go out.
    if (Int(w.wmp.Caption.num()) >= 5) {
        g.ui.msgBox("You have reached " + points + " points. This brings you among the last sixteen.", "National team.");
        f2.gewna = 1;
    } else {
        g.ui.msgBox("You've just reached " + points + " points in the first round. You are out.", "National team.");
        f2.gewna = 0;
    }
}

// A decided knock-out match: through to the next round, champion after the
// final, or out; the headline that goes with it.
void decideKnockOut(Game& g, bool won, const std::string& through, const std::string& champion, const std::string& out) {
    auto& w = g.wm();
    auto& f2 = g.Form2();
    if (won && !isFinal(g)) {
        w.ueber.Caption = through;
        f2.gewna = 1;
    } else if (won) {
        w.ueber.Caption = champion;
        w.welt.Caption = w.nation.Caption;
        f2.gewna = 0;
    } else {
        w.ueber.Caption = out;
        f2.gewna = 0;
    }
}

} // namespace

// Seasons are compared as exact strings. A World Cup follows every fourth season from 5 to 25 and
// a European championship every fourth season from 3 to 23; any other text gives "".
std::string TournamentAfterSeason(const std::string& season) {
    for (const char* n : {"5", "9", "13", "17", "21", "25"})
        if (season == n) return TournamentName::WorldCup;
    for (const char* n : {"3", "7", "11", "15", "19", "23"})
        if (season == n) return TournamentName::EuropeanChampionship;
    return "";
}

bool TournamentDraw(Game& g) {
    auto& nat = g.national();
    const std::string tournament = TournamentAfterSeason(g.Form4().saison.Caption);
    // Without qualification, or in a season with no tournament, nothing on the tournament screen
    // is touched.
    if (!(nat.qual.Caption == "qualified") || tournament.empty()) return false;

    auto& w = g.wm();
    auto& f3 = g.Form3();
    w.Picture1.list = nat.Picture1.list;
    w.Picture1.number = nat.Picture1.number;
    w.nast.Caption = nat.nast.Caption;
    w.nation.Caption = nat.nation.Caption;
    w.tur.Caption = tournament;
    // Every row starts with the own nation on its left, so matchLine reads the nation's name per
    // row.
    for (auto& b : w.bo) b.Caption = w.nation.Caption;
    if (tournament == TournamentName::WorldCup) drawOpponents(g, w, f3.na, f3.nast, worldCupDraws);
    else drawOpponents(g, w, f3.nae, f3.naest, europeanDraws);
    // The counter starts at 1 for the first match, which rowJustPlayed reads as row -1 until a
    // match has been played.
    w.spnr.Caption = "1";
    w.nsp.Caption = w.geg[0].Caption;
    w.nspst.Caption = w.gegst[0].Caption;
    auto& f1 = g.Form1();
    w.fit.Caption = str(Int(f1.Label3[5].Caption.num()));
    w.tot.Caption = str(Int(f1.Label3[6].Caption.num()));
    w.ueber.Caption = w.nation.Caption + " prepares for the first match.";
    const std::string name = g.frmMDI().Label2.Caption;
    // kader 2 or more counts as being in the squad.
    w.spa.Caption = name + (g.Form2().kader >= 2 ? " is in the " : " isn't in the ") + tournament + "-team.";
    g.hide(g.saison());
    g.hide(g.titel());
    ShowAtCorner(g, w);
    return true;
}

bool TournamentRunning(Game& g) {
    // A tournament screen that has not been created counts as no tournament. So does an empty
    // tournament name.
    auto* w = g.find<wm>();
    return w && !w->tur.Caption.empty();
}

void TournamentFullTime(Game& g) {
    auto& w = g.wm();
    auto& f2 = g.Form2();
    const int k = rowJustPlayed(g);
    const MatchLine m = matchLine(g, k);
    const double own = val(m.own), opp = val(m.opp);
    const double played = Int(f2.Label2[1].Caption.num());
    // played already counts the match just ended, so matches 1..3 are the group. For example, a 2
    // : 1 win there adds 3 points.
    if (played <= 3) {
        if (own > opp) {
            w.wmp.Caption = str(Int(w.wmp.Caption.num()) + 3);
            w.ueber.Caption = m.nation + " wins against " + m.opponent + " with " + m.own + " : " + m.opp + " .";
        } else if (own == opp) {
            w.wmp.Caption = str(Int(w.wmp.Caption.num()) + 1);
            w.ueber.Caption = m.nation + " tied against " + m.opponent + " " + m.own + " : " + m.opp + " .";
        } else {
            w.ueber.Caption = m.nation + " loses against " + m.opponent + " with " + m.own + " : " + m.opp + " .";
        }
    } else if (own == opp) {
        // A knock-out match is decided in extra time, as a cup match is.
        g.hide(f2);
        // The match goes on into extra time and is booked only later, by TournamentAfterExtraTime
        // or TournamentAfterShootout, so the return skips all the booking below.
        f2.showBetweenParts("overtime");
        f2.nextPart(30, 0);
        return;
    } else {
        decideKnockOut(g, own > opp, m.nation + " enters the next round, " + m.own + " : " + m.opp + " against " + m.opponent + ".",
                       m.nation + " is the champion. It wins " + m.own + " : " + m.opp + " against " + m.opponent + ".",
                       m.nation + " drops out. After the defeat against " + m.opponent + " with " + m.own + " : " + m.opp + " .");
    }
    bookMatch(g);
    // The verdict comes after the points of the third match are added and before nextStep, which
    // reads the gewna it sets.
    if (played == 3) groupVerdict(g);
    nextStep(g);
    showTournamentScreen(g);
}

void TournamentAfterExtraTime(Game& g) {
    const MatchLine m = matchLine(g, rowJustPlayed(g));
    // The winner is judged on Form2's scores after extra time. A score still level counts as not
    // won here.
    decideKnockOut(g, val(m.own) > val(m.opp),
                   m.nation + " " + "with luck to next round: " + m.own + " : " + m.opp + " against " + m.opponent + " (n.V.).",
                   m.nation + " is the champion. They win after overtime with " + m.own + " : " + m.opp + " against " + m.opponent + ".",
                   m.nation + " left with bad luck. After the defeat against " + m.opponent + " with " + m.own + " : " + m.opp + " (n.V.).");
    bookMatch(g);
    nextStep(g);
    showTournamentScreen(g);
}

void TournamentAfterShootout(Game& g) {
    auto& w = g.wm();
    auto& f2 = g.Form2();
    auto& hz = g.HZ();
    const int i = rowJustPlayed(g);
    const size_t row = static_cast<size_t>(std::clamp(i, 0, 6));
    const std::string nation = w.bo[row].Caption, rival = w.geg[row].Caption;
    const std::string own = hz.tb.Caption, opp = hz.ta.Caption;
    // In a shootout, equal totals do not count as a loss. The headline and gewna set first are
    // overwritten below only when the own total is lower. In the final, the nation is named winner
    // only on a higher total.
    if (!isFinal(g)) {
        w.ueber.Caption = nation + " makes it with a little luck into the next round, with " + own + " : " + opp + " against " + rival + " (a.P.).";
        f2.gewna = 1;
    } else {
        w.ueber.Caption = nation + " is the Champion, wins with " + own + " : " + opp + " against " + rival + " (a.P.).";
        f2.gewna = 0;
        if (val(own) > val(opp)) w.welt.Caption = w.nation.Caption;
    }
    if (val(own) < val(opp)) {
        w.ueber.Caption = nation + " is out. After the defeat in tiebreak against " + rival + " with " + own + " : " + opp + " .";
        f2.gewna = 0;
    }
    // bookMatch writes Form2's scores into the row, not the shootout totals, so the row keeps the
    // score after extra time.
    bookMatch(g);
    nextStep(g);
    ShowAtCorner(g, w);
}

} // namespace ks
