// The two breaks of the season as the week advance opens them: the report on
// the season screen, the board's verdict with the break pay, the transfer
// interest of every league week and the season-end offer.

#include "season/Breaks.h"

#include <climits>
#include <vector>
#include <string>

#include "core/Redraw.h"
#include "life/Form5.h"
#include "match/Form2.h"
#include "season/FinalTable.h"
#include "season/SeasonEnd.h"
#include "season/saison.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

namespace {

enum class BreakKind { Winter, SeasonEnd };

// One row of the board's table: the goals and the salary level it applies
// to, what the board says, and how the level moves. `toNine` rows lift the
// level to 9 whatever it was; `withSalary` rows name the new salary.
struct VerdictRow {
    int goalsFrom, goalsTo;
    int levelFrom, levelTo;
    const char* text;
    int step;
    bool withSalary;
};

// The two breaks judge on the same pattern with their own goal bounds; two
// texts differ in their trailing blanks, as the board writes them.
std::vector<VerdictRow> verdictTable(BreakKind kind) {
    const bool winter = kind == BreakKind::Winter;
    const int cut = winter ? 5 : 8;      // this many goals or fewer: dissatisfied
    const int weak = winter ? 9 : 14;    // up to here: weak
    const int good = winter ? 15 : 22;   // up to here: very satisfied
    const int great = winter ? 100 : 1000; // up to here: enthusiastic; above it the board keeps quiet
    const char* weakText = winter ? "The executive board assesses your performance as weak. No salary change."
                                  : "The executive board assesses your performance as weak. No salary change. ";
    const char* considerably =
        winter ? "The executive board is enthusiastic about your performance. Your salary increases considerably: "
               : "The executive board is enthusiastic about your performance. Your salary increases considerably:  ";
    return {
        {INT_MIN, cut, 1, 10, "The executive board is dissatisfied with your performance and cuts your salary: ", -1, true},
        {INT_MIN, cut, 0, 0, "The executive board is dissatisfied with your performance.", 0, false},
        {cut + 1, weak, 0, 10, weakText, 0, false},
        {weak + 1, good, 0, 8, "The executive board is very satisfied with your performance. Your salary increases: ", 1, true},
        {weak + 1, good, 9, 10, "The executive board is very satisfied with your performance.", 0, false},
        {good + 1, great, 0, 7, considerably, 2, true},
        {good + 1, great, 8, 8, "The executive board is enthusiastic about your performance. Your salary increases: ", 1, true},
        {good + 1, great, 9, 10, "The executive board is enthusiastic about your performance.", 0, false},
    };
}

// The board judges the club goals of the season so far, moves the salary
// level, and the club pays ten weekly salaries of the new level.
void BoardVerdictAndBreakPay(Game& g, BreakKind kind) {
    auto& f2 = g.Form2();
    auto& f4 = g.Form4();
    auto& s = g.saison();
    const int goals = CInt(whole(f4.Tor[0]) + whole(f4.Tor[1]) + whole(f4.Tor[2]));
    f2.seasonGoals = sat16(goals);
    for (const VerdictRow& row : verdictTable(kind)) {
        if (goals < row.goalsFrom || goals > row.goalsTo || f2.gesu < row.levelFrom || f2.gesu > row.levelTo) continue;
        s.fin.Caption = row.text;
        f2.gesu = sat16(f2.gesu + row.step);
        if (row.withSalary) s.fin.Caption = s.fin.Caption + str(f2.salaryOf(f2.gesu));
        break;
    }
    auto& f5 = g.Form5();
    const int32_t salary = f2.salaryOf(f2.gesu);
    f5.Label1[6].Caption = str(salary);
    s.gehalt.Caption = str(10 * salary);
    f5.book(whole(f5.Label1[7]) + whole(s.gehalt), whole(f5.Label1[9]) + whole(s.gehalt));
}

namespace Interest {
inline constexpr const char* LowerThird = " Some teams from the lower table third are interested in you.";
inline constexpr const char* Midfield = " Some teams from the midfield of the table are interested in you.";
inline constexpr const char* SomeTop = " Some top teams are interested in you.";
inline constexpr const char* AllTop = " All top teams are interested in you.";
inline constexpr const char* None = " No interested clubs!";
inline constexpr const char* SameSalary =
    " You've got a proposition to change to another team. The salary would stay the same.";
inline constexpr const char* Proposition = " You've got a proposition to change to another team.";
inline constexpr const char* Raise = " The salary increases.";
inline constexpr const char* Engage = " would like to engage you.";
} // namespace Interest

// The season's offer: a club of the present league, never the player's own.
void SeasonEndOffer(Game& g) {
    auto& f2 = g.Form2();
    auto& s = g.saison();
    const int goals = f2.seasonGoals;
    s.we[0].Caption = Interest::None;
    if (f2.gesu < 3) {
        s.we[0].Caption = Interest::None;
        return;
    }
    if (goals <= 10) return;

    // The offering club's range in club order: more goals, a better club.
    struct OfferRow {
        int goalsFrom;
        bool proposition; // else the same salary
        double span;
        int base;
    };
    static const OfferRow rows[] = {{28, true, 4, 1}, {23, true, 4, 5}, {16, false, 6, 5}, {11, false, 5, 10}};
    const OfferRow* row = nullptr;
    for (const OfferRow& r : rows)
        if (goals >= r.goalsFrom) {
            row = &r;
            break;
        }
    std::string text = row->proposition ? Interest::Proposition : Interest::SameSalary;
    if (row->proposition && f2.gesu < 9) {
        text += Interest::Raise;
        s.Steig.Caption = "1";
    }

    auto& f3 = g.Form3();
    const std::string ownClub = g.frmMDI().Label10.Caption;
    RedrawUntil(
        g.rnd,
        [&] {
            s.we[0].Caption = text;
            f2.swe = sat16(CInt(g.rnd.Rnd() * row->span) + row->base);
            s.we[1].Caption = f3.List1.List(f2.swe);
            s.we[2].Caption = f3.List2.List(f2.swe);
            s.we[3].Caption = Interest::Engage;
            s.wechsel.Visible = true;
            for (size_t i = 1; i <= 3; ++i) s.we[i].Visible = true;
            return f2.swe;
        },
        [&](int16_t swe) { return f3.List1.List(swe) != ownClub; }, true);
    for (auto& flag : s.Image1) flag.Visible = true;
}

} // namespace

void WinterBreak(Game& g) {
    auto& s = g.saison();
    ShowAtCorner(g, s);
    s.Label2[4].Caption = "Winter break";
    NavigationLock(g, 1, 18, 0);
    s.Command1.Caption = SeasonButton::WinterBreak;
    NavigationLock(g, 1, 0, LockAllItems);
    s.ueber.Caption = "Champion of the half saison is " + g.Form3().tabver.List(0);
    s.spa.Caption = g.Form4().List1[3].List(0) + " leads the top-scorer list. ";
    if (g.Form4().fabo.Caption.num() >= 8)
        s.spa.Caption = "  " + s.spa.Caption + g.frmMDI().Label2.Caption + " has voted best player by the fans.";
    BoardVerdictAndBreakPay(g, BreakKind::Winter);
}

void TransferInterestLine(Game& g) {
    auto& s = g.saison();
    const int level = g.Form2().gesu;
    const int goals = g.Form2().seasonGoals;
    const char* line = nullptr;
    if (level >= 3 && goals < 100) {
        line = goals < 8 ? Interest::LowerThird : goals < 15 ? Interest::Midfield : goals < 20 ? Interest::SomeTop : Interest::AllTop;
    }
    if (line) {
        s.we[0].Caption = line;
        s.wechsel.Visible = false;
    } else {
        s.we[0].Caption = Interest::None;
        for (size_t i = 1; i <= 3; ++i) s.we[i].Visible = false;
    }
}

void SeasonEndBreak(Game& g) {
    auto& s = g.saison();
    ShowFinalTable(g);
    s.Left = 0;
    s.Top = 0;
    NavigationLock(g, 1, 0, LockAllItems);
    g.show(s);
    s.Label2[4].Caption = "End of season";
    NavigationLock(g, 1, 18, 0);
    s.Command1.Caption = SeasonButton::SeasonEnd;
    s.ueber.Caption = "Champion is " + g.Form3().tabver.List(0);
    s.spa.Caption = "Top scorer is " + g.Form4().List1[3].List(0) + ". ";
    if (g.Form4().fabo.Caption.num() >= 8)
        s.spa.Caption = s.spa.Caption.str() + g.frmMDI().Label2.Caption.str() + " was voted best player by the fans.";
    BoardVerdictAndBreakPay(g, BreakKind::SeasonEnd);
    SeasonEndOffer(g);
}

} // namespace ks
