#include "shell/Toolbar.h"

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Shares.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

namespace {

double whole(const Label& l) { return Int(l.Caption.num()); }

// Raises a skill by `by` (negative lowers it) and the total with it.
void moveSkill(Form1& f1, size_t k, int by) {
    f1.Label3[k].Caption = str(whole(f1.Label3[k]) + by);
    f1.Label3[6].Caption = str(whole(f1.Label3[6]) + by);
}

// Serves one match of an injury or a ban.
void serveOneMatch(Game& g, const char* status) {
    auto& f2 = g.Form2();
    auto& f5 = g.Form5();
    f2.aufg.Caption = status;
    // Never below none left, whatever the count was.
    f2.ausf = sat16(std::max(0, f2.ausf - 1));
    f5.injured[1].Caption = str(std::max(0.0, f5.injured[1].Caption.num() - 1));
}

// The place in the week's squad: the new skill total, the week's training
// gain and what the coach of the week's match thinks of the player.
int16_t SelectionScore(Game& g, const Label& popularity, int perPoint) {
    double total = g.Form1().nT[6].Caption.num();
    return sat16(Int(total / 60) + g.Form1().dif + CInt(popularity.Caption.num() / perPoint));
}

// The salary comes in and the fitness coach is paid, on the fortune and the
// bank account alike; the casino and the public-relations spending open again.
void WeeklyBooking(Game& g) {
    auto& f5 = g.Form5();
    double salary = f5.Label1[6].Caption.num();
    double fortune = f5.Label1[9].Caption.num();
    double bank = f5.Label1[7].Caption.num();
    double coach = Int(f5.fitge.num());
    f5.book(bank + salary + coach, salary + fortune + coach);
    f5.Command1[0].Enabled = true;
    f5.Command3.Enabled = true;
}

} // namespace

void toolbarMatchDay(Game& g) {
    auto& f2 = g.Form2();
    auto& f5 = g.Form5();

    // Before the season's first match day the board offers only the week advance.
    if (f2.Spieltag == 0) {
        f2.start.Visible = false;
        f2.Command1.Visible = true;
    } else if (f2.Spieltag > 0) {
        f2.Command1.Visible = false;
        f2.start.Visible = true;
    }
    // The menu items lock at once, even for a press that is refused below.
    NavigationLock(g, 1, 0, LockAllItems);

    // An injured player cannot train, so only the others are sent back to it.
    if (f5.injured[0].Caption != PlayerStatus::Injured) {
        auto& f1 = g.Form1();
        // A worn-out player gets a little fitness back for showing up; the
        // roll-over below replaces it once the press is accepted.
        if (f1.Label3[5].Caption.num() < 50) moveSkill(f1, 5, +5);
        if (f1.Command1.Enabled) {
            g.ui.msgBox("You'd better be training some more.", "no Training", MsgButtons::OK);
            ShowAtCorner(g, f1);
            return;
        }
    }

    UpdateSharePrices(g);

    auto& f1 = g.Form1();
    g.hide(f1);
    ScreenSwitch(g, f2);

    // The trained values were worked out from the skills as they stood when
    // the training week started; they replace the skills wholesale.
    for (size_t i = 0; i < f1.Label3.size(); ++i) f1.Label3[i].Caption = f1.nT[i].Caption;
    g.frmMDI().Label4.Caption = f1.Label3[6].Caption;
    f1.nTb.Visible = false;
    for (auto& l : f1.nT) l.Visible = false;
    // Next week's training is open; the toolbar lock keeps it out of reach
    // until the week is closed.
    f1.Command1.Enabled = true;
    NavigationLock(g, 1, 19, 0);

    auto& paper = g.erg();
    paper.spaz.Caption = "-";
    paper.frau.Caption = "no news";
    paper.priv.Caption = "-";
    paper.Command1.Visible = false;
    paper.fin.Caption = "no news";
    paper.sportl.Caption = "no news";

    WeeklyBooking(g);

    auto& f3 = g.Form3();
    f2.Label2[4].Caption = f3.Label1[9].Caption;
    f2.Label2[2].Caption = f3.Label1[2].Caption;
    f2.Label2[5].Caption = f3.Label1[3].Caption;
    f2.Label2[3].Caption = f3.Label1[4].Caption;
    f2.Label2[6].Caption = f3.Label1[8].Caption;

    auto& f4 = g.Form4();
    int16_t score = SelectionScore(g, f4.trbo, 6);
    if (f2.Spielart == Competition::National) {
        score = SelectionScore(g, f4.nabo, 5);
        f2.halftime = 45;
    }

    if (score >= 8) {
        f2.aufg.Caption = PlayerStatus::OnTheField;
        // The week's competition is always one of the four rows; anything else
        // would have no row to count in.
        if (f2.Spielart >= 0 && f2.Spielart < static_cast<int16_t>(f4.spi.size())) {
            size_t c = static_cast<size_t>(f2.Spielart);
            f4.spi[c].Caption = str(roundHalfEven(f4.spi[c].Caption.num() + 1));
            f4.spito[c].Caption = str(roundHalfEven(f4.spito[c].Caption.num() + 1));
        }
    } else {
        f2.aufg.Caption = PlayerStatus::OnTheBench;
    }
    if (score < 3) f2.aufg.Caption = PlayerStatus::OnTheStand;

    if (f5.injured[0].Caption == PlayerStatus::Injured) {
        serveOneMatch(g, PlayerStatus::Injured);
        // Resting builds fitness up, while the other skills fade.
        if (whole(f1.Label3[5]) < 90) moveSkill(f1, 5, +5);
        for (size_t k : {4, 3, 2, 1, 0})
            if (whole(f1.Label3[k]) >= 55) moveSkill(f1, k, -10);
        if (f5.injured[1].Caption.num() == 0) f5.injured[0].Caption = "healthy";
    }

    // A ban is served in league and cup matches only.
    bool leagueOrCup = f2.Spielart == Competition::League || f2.Spielart == Competition::Cup;
    if (f5.injured[0].Caption == PlayerStatus::Barred && leagueOrCup) {
        serveOneMatch(g, PlayerStatus::Barred);
        if (f5.injured[1].Caption.num() == 0) f5.injured[0].Caption = "healthy";
    }
}

} // namespace ks
