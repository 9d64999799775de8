// The week's news off the pitch, the last stage of the week advance.

#include "week/WeekNews.h"

#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "week/Week.h"

namespace ks {

double FreshDraw(Game& g) {
    g.rnd.Randomize();
    return g.rnd.Rnd();
}

void MoveSkill(Game& g, size_t k, int by) {
    auto& skills = g.Form1().Label3;
    skills[k].Caption = str(skills[k].Caption.num() + by);
    skills[6].Caption = str(skills[6].Caption.num() + by);
}

double Skill(Game& g, size_t k) { return g.Form1().Label3[k].Caption.num(); }

bool Married(Game& g) { return g.Form2().Label1.Caption == "married to"; }

void privnews(Game& g, int16_t played) {
    PrivateLifeWeek(g);
    FootballWeekEvents(g, played);
    MoneyWeekEvents(g);
    // The week is closed: a special match set up this week is now simply next
    // week's match, and the panel shows the strength the week has left.
    g.Form2().specialWeek = 0;
    g.frmMDI().Label4.Caption = g.Form1().Label3[6].Caption;
}

} // namespace ks
