// Transfer offers on the season screen and the change of club: a flag shows
// the same offer in another country's league, "Change Team" accepts it, and
// the new season carries it out.

#include <string>

#include "life/Form5.h"
#include "match/Form2.h"
#include "season/SeasonEnd.h"
#include "season/saison.h"
#include "shell/Formstart.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/League.h"

namespace ks {

namespace {
constexpr const char* kEngage = " would like to engage you.";
} // namespace

void saison::Image1_Click(int Index) {
    if (Index < 0 || Index >= static_cast<int>(LeagueCountries().size())) return;
    const LeagueCountry& c = LeagueCountries()[static_cast<size_t>(Index)];
    Game& g = game;
    const int16_t swe = g.Form2().swe;
    if (c.name == g.Formstart().land) {
        offerCountry = c.name;
        we[1].Caption = g.Form3().List1.List(swe);
        we[2].Caption = g.Form3().List2.List(swe);
        we[3].Caption = kEngage;
        return;
    }
    // The file is read before anything changes: a flag whose league cannot
    // name the club leaves the offer and the country as they were, so that
    // "Change Team" never accepts one club while the move loads another league.
    // A file that passes holds every league and cup club, so the offered
    // league index is always there.
    std::string problem;
    auto clubs = readLeagueClubs(g, c, problem);
    if (!clubs) {
        g.ui.msgBox(problem + " The offer stays as it is.", "Data file", MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    offerCountry = c.name;
    we[1].Caption = clubs->names[static_cast<size_t>(swe)];
    we[2].Caption = clubs->strengths[static_cast<size_t>(swe)];
    we[3].Caption = kEngage;
}

void saison::wechsel_Click() {
    Game& g = game;
    for (auto& flag : Image1) flag.Visible = false;
    we[2].Visible = false;
    we[3].Visible = false;
    wechsel.Visible = false;
    wechsleja = 1;
    auto& f2 = g.Form2();
    if (Steig.Caption.num() == 1 && f2.gesu <= 9) {
        f2.gesu = sat16(f2.gesu + 1);
        const int32_t salary = salaryLevels[static_cast<size_t>(f2.gesu)];
        auto& f5 = g.Form5();
        f5.Label1[6].Caption = str(salary);
        gehalt.Caption = str(10 * salary);
        // One weekly salary of the new level; the break pay of the old level is already booked.
        f5.book(whole(f5.Label1[7]) + salary, whole(f5.Label1[9]) + salary);
    }
    Steig.Caption = "0";
    veralt = we[1].Caption.str();
}

bool saison::wechsela() {
    Game& g = game;
    auto& fs = g.Formstart();
    // The other country's league first: if it cannot be loaded, nothing of
    // the move has happened yet.
    if (offerCountry != fs.land) {
        if (const LeagueCountry* c = findLeagueCountry(offerCountry)) {
            if (!LoadLeague(g, c->name)) {
                offerCountry = "";
                return false;
            }
            fs.land = c->name;
        }
    }
    auto& f3 = g.Form3();
    f3.Label1[2].Caption = we[1].Caption;
    f3.Label1[3].Caption = we[2].Caption;
    g.Form4().fabo.Caption = "1";
    g.Form4().trbo.Caption = "2";
    starke = f3.Label1[3].Caption.str();
    offerCountry = "";
    return true;
}

} // namespace ks
