// The season end's verdict on the career (relegation, a board that has had
// enough) and the league's changes for the next season: promotion and
// relegation, the drift of club strengths and the fixture order.

#include <string>
#include <vector>

#include "core/Redraw.h"
#include "chance/HZ.h"
#include "life/Form6.h"
#include "match/Form2.h"
#include "season/SeasonEnd.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

namespace {

constexpr const char* kRelegatedEnd = "Game over - you end your career in the second league.";
constexpr const char* kBoardEnd = "Game over - you're not good enough any more, you end your career in second league.";
constexpr const char* kDissatisfied = "The executive board is dissatisfied";
constexpr const char* kAnotherChance =
    "You were very unlucky in the last season! The coach and the executive board decide to give you a chance for "
    "new beginning in the team. You've got all possibilities of managing your breakthrough again.";

} // namespace

// Four goal rows and four match rows, indices 0 to 3, each set to "0".
void ClearSeasonRows(Game& g) {
    auto& f4 = g.Form4();
    for (size_t i = 0; i <= 3; ++i) {
        f4.Tor[i].Caption = "0";
        f4.spi[i].Caption = "0";
    }
}

// The season rows are cleared and the titles screen placed at the origin before the optional
// message. The reason is stored on the career-score screen and the button caption set before the
// titles screen is shown.
void EndCareer(Game& g, const char* reason, const char* caption, bool box) {
    NavigationLock(g, 1, 19, 0);
    auto& t = g.titel();
    t.Left = 0;
    t.Top = 0;
    ClearSeasonRows(g);
    if (box) g.ui.msgBox(reason, "Game Over", MsgButtons::OK);
    g.Form6().endb.Caption = reason;
    t.Command1.Caption = caption;
    g.show(t);
}

bool CareerEndsAtSeasonEnd(Game& g, const std::string& verdict) {
    const int G = g.LeagueLastIndex;
    const std::string club = g.frmMDI().Label10.Caption;
    auto& f3 = g.Form3();
    // The bottom three places are indices G-2 to G; with G = 17 that is rows 15, 16 and 17. This
    // ending passes false, so no message box appears.
    for (int i = G - 2; i <= G; ++i) {
        if (f3.tabver.List(i) == club) {
            EndCareer(g, kRelegatedEnd, TitlesButton::Relegated, false);
            return true;
        }
    }

    // rfind at position 0 tests that the verdict starts with the dissatisfied text. gesu is read
    // after the verdict has moved it, so a cut from level 1 also arrives at 0 here.
    if (verdict.rfind(kDissatisfied, 0) != 0 || g.Form2().gesu != 0) return false;
    auto& f4 = g.Form4();
    auto& s = g.saison();
    const double matches = whole(f4.spi[0]) + whole(f4.spi[1]) + whole(f4.spi[2]) + whole(f4.spi[3]);
    // One second chance per career: with at most 30 matches over the four rows and letztechance
    // below 1, fabo and trbo are zeroed and the flag set. The next such season then ends the
    // career.
    if (matches <= 30 && s.letztechance < 1) {
        g.ui.msgBox(kAnotherChance, "Another Chance", MsgButtons::OK);
        f4.fabo.Caption = "0";
        f4.trbo.Caption = "0";
        s.letztechance = 1;
        return false;
    }
    EndCareer(g, kBoardEnd, TitlesButton::Over, true);
    return true;
}

void ShowGameOverTitles(Game& g) {
    auto& t = g.titel();
    // With no pending move the caption switches to the no-transfer variant; otherwise the caption
    // EndCareer set stays.
    if (g.saison().veralt.text().empty()) t.Command1.Caption = TitlesButton::OverNoTransfer;
    ShowAtCorner(g, t);
}

void PromotionExchange(Game& g) {
    const int G = g.LeagueLastIndex;
    auto& f3 = g.Form3();
    auto& t = g.titel();
    std::vector<int> drawn; // cup-field indices promoted so far, so no club comes up twice
    for (int i = G - 2; i <= G; ++i) {
        // n is 0, 1 or 2 for the three relegated places and picks their slots in tab and tauf.
        const size_t n = static_cast<size_t>(i - (G - 2));
        const std::string club = f3.tabver.List(i);
        t.tab[n].Caption = club;
        for (int j = 0; j <= G; ++j) {
            if (f3.List1.List(j) != club) continue;
            // The draw window is shifted by n for each place, and a cup index already in drawn is
            // redrawn.
            const int k = RedrawUntil(
                g.rnd, [&] { return CInt(g.rnd.Rnd() * 8) + G + 1 + static_cast<int>(n); },
                [&](int idx) {
                    for (int d : drawn)
                        if (d == idx) return false;
                    return true;
                },
                true);
            drawn.push_back(k);
            const std::string promoted = f3.pokal.List(k);
            f3.List1.SetList(j, promoted);
            f3.tabver.SetList(i, promoted);
            t.tauf[n].Caption = promoted;
            // The strengths stay with the places: the newcomer plays on the
            // relegated club's strength, and that club takes the newcomer's.
            f3.pokal.SetList(k, club);
            f3.pokal.SetList(j, promoted);
        }
    }
}

void StrengthDrift(Game& g) {
    auto& f3 = g.Form3();
    static const int steps[5] = {+2, +1, 0, -1, -2};
    for (int i = 0; i <= g.LeagueLastIndex; ++i) {
        // The generator is reseeded before every club's draw.
        g.rnd.Randomize();
        const int c = CInt(g.rnd.Rnd() * 4);
        // The step is added to the strength as written, a fraction and all.
        f3.List2.SetList(i, str(val(f3.List2.List(i)) + steps[c]));
    }
}

void RebuildFixtureLists(Game& g) {
    const int G = g.LeagueLastIndex;
    auto& f3 = g.Form3();
    // Both lists are written in reverse: club i goes to slot G-i, so with G = 17 club 0 lands at
    // 17 and club 17 at 0. List4 mirrors List2 the same way, which keeps each strength beside its
    // club.
    for (int i = 0; i <= G; ++i) f3.List3.SetList(G - i, f3.List1.List(i));
    for (int i = 0; i <= G; ++i) f3.List4.SetList(G - i, f3.List2.List(i));
}

// Called only when the career goes on; it restarts the national and Champions-league points and
// marks the cup as still running.
void NewSeasonResets(Game& g) {
    auto& n = g.national();
    n.punktena.Caption = "0";
    for (auto& b : n.Command1) b.Enabled = true;
    g.HZ().champpunkt = 0;
    g.Form3().chpu.Caption = "0";
    g.Form3().wetpo.Caption = "still in the competition";
}

} // namespace ks
