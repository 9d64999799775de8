#include "chance/erg.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "week/Week.h"

namespace ks {

void TrainingWeekReset(Game& g) {
    auto& f1 = g.Form1();
    // The budget reads the fitness this week's wear has just left.
    const int16_t budget = TrainingBudget(clampedInt(f1.Label3[5].Caption.num()));
    f1.punkte[7].Caption = str(budget);
    // Last week's bonus is gone; this week's events may grant a new one.
    f1.bonus[0].Caption = "0";
    f1.train.Caption = str(budget);
    f1.Label5[5].Caption = str(budget);
    f1.Picture1.Visible = false;
    f1.Label4.Caption = CoachComment::Waiting;
    for (size_t i = 0; i <= 4; ++i) f1.Label5[i].Caption = "0";
    f1.tschuss = f1.tschnell = f1.ttor = f1.tclever = f1.tstandart = 0;
    f1.tfit = 0;
    for (auto& u : f1.UpDown1) u.Enabled = true;
}

void SeasonStartNotice(Game& g) {
    if (g.Form2().Spieltag != 0 || g.Form4().saison.Caption.num() <= 1) return;
    auto& paper = g.erg();
    paper.ueber.Caption = "The new season starts!";
    paper.Label2[0].Caption = "Dori - Sports Magazine";
    paper.spa.Caption = g.frmMDI().Label2.Caption + " looks forward to the new seasons.";
    paper.spaz.Caption = "";
}

} // namespace ks
