// "starting next week": closes the match week and opens the next one.
// For now it resets the match, sets up the next league match day, reopens
// the training week and lifts the navigation lock; the week's news, the
// other clubs' results, the table and the cup, European and national weeks
// join it with the week advance proper.

#include "chance/HZ.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "week/Week.h"

namespace ks {

void Form2::Command1_Click() {
    Game& g = game;
    ta.Caption = "0";
    tb.Caption = "0";
    toran.Caption = "";
    cf.Caption = "";
    hze.Value = 0;
    abc = 0;
    chance = 0;
    kickoffCount = 0;
    matchYellows = 0;
    cok.Visible = false;
    weiter.Visible = false;
    start.Visible = false;
    Label2[12].Visible = false;
    g.HZ().Label5.Caption = "halftime";

    // The next match is played at the other venue.
    auto& f3 = g.Form3();
    f3.Label1[9].Caption = Label2[4].Caption == "home match" ? "away match" : "home match";
    Spielart = Competition::League;
    if (Spieltag <= 2 * g.LeagueLastIndex) Spieltag = sat16(Spieltag + 1);
    SetUpLeagueMatchDay(g);

    auto& f1 = g.Form1();
    const int16_t budget = TrainingBudget(static_cast<int>(Int(f1.Label3[5].Caption.num())));
    f1.punkte[7].Caption = str(budget);
    f1.bonus[0].Caption = "0";
    f1.train.Caption = str(budget);
    f1.Label5[5].Caption = str(budget);
    f1.Picture1.Visible = false;
    f1.Label4.Caption = CoachComment::Waiting;
    for (size_t i = 0; i <= 4; ++i) f1.Label5[i].Caption = "0";
    f1.tschuss = f1.tschnell = f1.ttor = f1.tclever = f1.tstandart = 0;
    f1.tfit = 0;
    for (auto& u : f1.UpDown1) {
        u.Max = 5;
        u.Enabled = true;
    }
    // Training opens again only for a player who is not out.
    f1.Command1.Enabled = ausf < 1;

    NavigationUnlock(g, 1, 19, LockAllItems);
    ScreenSwitch(g, g.erg());
}

} // namespace ks
