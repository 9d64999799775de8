// "starting next week": closes the match week and opens the next one. The
// stages run in a fixed order because later ones read what earlier ones
// wrote: the bounds come before the conversion so a good week can show 21
// until next week, fitness comes before the training budget is set from it,
// and the table reads the week's score before the next match clears it.
// Still to join, each at its place in the order: the national-team status
// (after the bounds), the weekly match report and the cup, European and
// national verdicts (after the conversion), the career score (after the
// venue), the season-start notice (after the training reset), the cup,
// national and European weeks (before the league set-up), the winter break,
// the transfer line and the season end (after it), and the week's news.

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "season/Breaks.h"
#include "week/Calendar.h"
#include "week/Week.h"

namespace ks {

void Form2::Command1_Click() {
    Game& g = game;
    kickoffCount = 0;
    WeeklyPopularityBounds(g);

    g.HZ().Label5.Caption = "halftime";
    hze.Value = 0;
    abc = 0;
    cf.Caption = "";
    matchYellows = 0;
    cok.Visible = false;
    weiter.Visible = false;
    start.Visible = false;
    Label2[12].Visible = false;

    WeeklyFitness(g);
    // Only a league week moves the scorer list; before the first match day
    // there was no league football.
    if (Spielart == Competition::League && Spieltag != 0) OtherStrikersAndScorers(g);
    ChanceConversionPopularity(g);
    WeeklyCompetitionRecords(g);
    toran.Caption = "";
    chance = 0;
    if (auto* act = g.find<action>()) act->nGOALt = 0;

    // The next match is played at the other venue.
    auto& f3 = g.Form3();
    f3.Label1[9].Caption = Label2[4].Caption == "home match" ? "away match" : "home match";

    NavigationUnlock(g, 1, 19, LockAllItems);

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

    ScreenSwitch(g, g.erg());

    // The table needs the week's score, so the board is cleared only after it.
    OtherClubsAndTable(g);
    ta.Caption = "0";
    tb.Caption = "0";

    NextFixture(g);
    if (!specialWeek) {
        if (Spieltag == g.LeagueLastIndex + 1) WinterBreak(g);
        TransferInterestLine(g);
        if (Spieltag == 2 * g.LeagueLastIndex + 1) SeasonEndBreak(g);
    }
}

} // namespace ks
