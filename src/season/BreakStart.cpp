// The season screen's button: what both breaks do, and the order of the
// season end that follows at the end of a season.

#include <string>

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form7.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/SeasonEnd.h"
#include "season/saison.h"
#include "shell/Navigation.h"
#include "state/Form3.h"

namespace ks {

void saison::Option1_Click(int Index) {
    if (Index != 0 && Index != 1) return;
    breakTraining = static_cast<int16_t>(Index);
    for (size_t i = 0; i < Option1.size(); ++i) Option1[i].Value = static_cast<int>(i) == Index;
}

void saison::Command1_Click() {
    Game& g = game;
    // The board's rule looks at the verdict the player saw; the break start
    // clears it.
    const std::string verdict = fin.Caption;
    BreakStart(g);
    BreakTraining(g);
    if (Command1.Caption == SeasonButton::WinterBreak) {
        BackToTheSecondHalf(g);
        return;
    }

    SeasonEndCounters(g);
    SeasonTitles(g);
    const bool over = CareerEndsAtSeasonEnd(g, verdict);
    if (over) ShowGameOverTitles(g);
    // Even a finished career sees the league change, so the titles screen
    // lists who went down and who came up.
    PromotionExchange(g);
    StrengthDrift(g);
    RebuildFixtureLists(g);
    if (over) return;
    NewSeasonResets(g);
    AgeAndClearSeasonRows(g);
    if (AgeingOrRetirement(g)) return;
    EuropeanPlaceFromTable(g);
    CloseTheSeason(g);
    TitlesOrTournamentSummer(g);
}

void BreakStart(Game& g) {
    auto& s = g.saison();
    s.List1[3].Visible = false;
    s.List1[2].Visible = false;
    s.tabver.Visible = false;
    s.punkteso.Visible = false;
    s.Label1[1].Visible = false;
    s.Torl[0].Visible = false;
    s.Shape1[0].Visible = false;
    s.Shape1[1].Visible = false;
    s.starke = s.game.Form3().Label1[3].Caption.str();
    for (auto& flag : s.Image1) flag.Visible = false;
    s.wechsel.Visible = false;
    g.hide(s);

    auto& f7 = g.Form7();
    f7.Label1.Caption = "-";
    for (auto& b : f7.Command1) b.Enabled = true;

    EndOutages(g);

    s.ueber.Caption = "";
    s.spa.Caption = "";
    s.gehalt.Caption = "";
    s.fin.Caption = "";
    s.we[0].Caption = "";
    s.we[1].Caption = "";
}

void EndOutages(Game& g) {
    auto& f5 = g.Form5();
    auto& f2 = g.Form2();
    if (f2.ausf > 0 || f5.injured[0].Caption != "healthy") {
        f2.ausf = 0;
        g.Form1().Command1.Enabled = true;
    }
    f5.injured[0].Caption = "healthy";
    f5.injured[1].Caption = "0";
}

void BreakTraining(Game& g) {
    auto& s = g.saison();
    auto& f1 = g.Form1();
    if (s.breakTraining == 1) {
        if (f1.Label3[5].Caption.num() < saison::trainingCap) {
            f1.Label3[5].Caption = str(whole(f1.Label3[5]) + saison::restGain);
            f1.Label3[6].Caption = str(whole(f1.Label3[6]) + saison::restGain);
        }
        return;
    }
    if (s.breakTraining != 0) return;
    // Charged whatever the account holds; a coach is booked in advance.
    auto& f5 = g.Form5();
    f5.book(whole(f5.Label1[7]) - saison::trainingCost, whole(f5.Label1[9]) - saison::trainingCost);
    int gain = 0;
    for (size_t i = 0; i <= 4; ++i) {
        if (f1.Label3[i].Caption.num() < saison::trainingCap) {
            f1.Label3[i].Caption = str(whole(f1.Label3[i]) + saison::personalGain);
            gain += saison::personalGain;
        }
    }
    f1.Label3[6].Caption = str(whole(f1.Label3[6]) + gain);
}

void BackToTheSecondHalf(Game& g) {
    NavigationUnlock(g, 1, 19, LockAllItems);
    ShowAtCorner(g, g.erg());
}

} // namespace ks
