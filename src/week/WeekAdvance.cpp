// "starting next week": closes the match week and opens the next one. The
// stages run in a fixed order because later ones read what earlier ones
// wrote: the bounds come before the national rating and the conversion, so a
// good week can show 21 until next week; fitness comes before the training
// budget is set from it; the report reads the week's score and goals before
// they are cleared; the paper is on view before the calendar picks next
// week's match; the breaks open over the paper; and the week's news comes
// last, after next week's match is known.

#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Breaks.h"
#include "shell/Navigation.h"
#include "state/Form3.h"
#include "chance/HZ.h"
#include "week/Calendar.h"
#include "week/Week.h"

namespace ks {

namespace {

// The board is back at a level score and the menus are open again.
void OpeningResets(Game& g) {
    auto& f2 = g.Form2();
    for (Picture* p : f2.images()) p->Visible = p == &f2.Image1;
    f2.kickoffCount = 0;
    NavigationUnlock(g, 1, 0, LockAllItems);
}

void MatchStateResets(Game& g) {
    auto& f2 = g.Form2();
    g.HZ().Label5.Caption = "halftime";
    // Training only ever opens here: a player still out keeps whatever the
    // week left, and a ban leaves the training ground open.
    if (f2.ausf < 1) {
        g.Form1().Command1.Enabled = true;
        g.Form5().injured[0].Caption = "healthy";
    }
    f2.hze.Value = 0;
    f2.abc = 0;
    f2.cf.Caption = "";
    f2.Label2[12].Visible = false;
    f2.matchYellows = 0;
    // A new season starts its cup and European records from the first entry.
    if (f2.Spieltag == 0) {
        f2.b = 0;
        f2.bue = 0;
    }
    if (f2.Spieltag > 0) {
        g.erg().spa.Caption = "";
        g.erg().spaz.Caption = "";
    }
    f2.weiter.Visible = false;
    f2.cok.Visible = false;
    f2.start.Visible = false;
}

// Only a league week moves the scorer list; before the first match day there
// was no league football.
void ScorerListAfterLeagueWeek(Game& g) {
    auto& f2 = g.Form2();
    if (f2.Spielart == Competition::League && f2.Spieltag != 0) OtherStrikersAndScorers(g);
}

// The next match is played at the other venue.
void NextVenue(Game& g) {
    g.Form3().Label1[9].Caption = g.Form2().Label2[4].Caption == "home match" ? "away match" : "home match";
}

// The table needs the week's score, so the board is cleared only after it.
void OtherClubsThenClearBoard(Game& g) {
    OtherClubsAndTable(g);
    g.Form2().ta.Caption = "0";
    g.Form2().tb.Caption = "0";
}

// The breaks come only with a league week; a special match next week puts
// them off to the league week after it.
void BreaksOfALeagueWeek(Game& g) {
    const auto& f2 = g.Form2();
    if (f2.specialWeek) return;
    if (f2.Spieltag == g.LeagueLastIndex + 1) WinterBreak(g);
    TransferInterestLine(g);
    if (f2.Spieltag == 2 * g.LeagueLastIndex + 1) SeasonEndBreak(g);
}

} // namespace

void Form2::Command1_Click() {
    // Once the week is closed the paper lies over the board and the button is
    // out of play: a second press would close a week nobody played.
    if (!Command1.Visible || waitsForAnotherScreen()) return;
    Game& g = game;
    // The calendar overwrites the competition code with next week's; the
    // week's news judges the match just played.
    const int16_t played = Spielart;

    OpeningResets(g);
    WeeklyPopularityBounds(g);
    NationalTeamStatus(g);
    MatchStateResets(g);
    WeeklyFitness(g);
    ScorerListAfterLeagueWeek(g);
    ChanceConversionPopularity(g);
    WeeklyMatchReport(g);
    NextVenue(g);
    g.Form6().totalscore();
    NavigationUnlock(g, 1, 19, 0);
    TrainingWeekReset(g);
    SeasonStartNotice(g);
    // On top of whatever is open: the paper hides nothing.
    ShowAtCorner(g, g.erg());
    OtherClubsThenClearBoard(g);
    NextFixture(g);
    BreaksOfALeagueWeek(g);
    WeeklyCareerScore(g);
    privnews(g, played);
}

} // namespace ks
