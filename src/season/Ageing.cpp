// The end of a season that goes on: the player ages, may lose skill or
// retire, the club's European place follows from the table, and the season
// closes on the titles screen or in a tournament summer.

#include <string>

#include "chance/erg.h"
#include "core/Text.h"
#include "life/Form5.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/SeasonEnd.h"
#include "season/Tournament.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

namespace {

// The tournament cycle: a qualified nation plays a World Cup or a European
// championship after these seasons (the new season number, as text).
bool IsTournamentSeason(const std::string& season) {
    static const char* const numbers[] = {"3", "5", "7", "9", "11", "13", "15", "17", "19", "21", "23", "25"};
    for (const char* n : numbers)
        if (season == n) return true;
    return false;
}

} // namespace

void AgeAndClearSeasonRows(Game& g) {
    auto& mdi = g.frmMDI();
    mdi.Label3.Caption = str(whole(mdi.Label3) + 1);
    g.Form5().Label1[12].Caption = str(whole(mdi.Label3));
    ClearSeasonRows(g);
}

bool AgeingOrRetirement(Game& g) {
    // A number from a saved game can be any size; the career's end takes it as it is.
    const int age = clampedInt(g.frmMDI().Label3.Caption.num());
    if (age <= 32) return false;
    g.rnd.Randomize();
    const int k = CInt(g.rnd.Rnd() * 8);
    if (age - 29 + k <= 9) {
        // Weaker by 3 in every skill above 30; fitness keeps what it has.
        auto& f1 = g.Form1();
        int loss = 0;
        for (size_t i = 0; i <= 4; ++i) {
            if (f1.Label3[i].Caption.num() > 30) {
                f1.Label3[i].Caption = str(whole(f1.Label3[i]) - 3);
                loss -= 3;
            }
        }
        if (loss < 0) {
            g.ui.msgBox("You're getting older and weaker.", "Age", MsgButtons::OK);
            f1.Label3[6].Caption = str(whole(f1.Label3[6]) + loss);
        }
        return false;
    }
    EndCareer(g, "Game over - You've retired.", TitlesButton::Over, false);
    return true;
}

void EuropeanPlaceFromTable(Game& g) {
    auto& f3 = g.Form3();
    const std::string club = g.frmMDI().Label10.Caption;
    for (int p = 0; p <= 2; ++p) {
        if (f3.tabver.List(p) == club) {
            f3.wetin.Caption = "Champions league";
            f3.chpu.Caption = "0";
            f3.chpu.Visible = true;
            f3.chpul.Visible = true;
        }
    }
    for (int p = 3; p <= 5; ++p)
        if (f3.tabver.List(p) == club) f3.wetin.Caption = "UEFA-Cup";
}

void CloseTheSeason(Game& g) {
    g.Form2().Label2[3].Caption = "on break";
    g.Form3().Label1[4].Caption = "on break";
    g.Form2().Spieltag = 0;
    auto& f4 = g.Form4();
    f4.saison.Caption = str(whole(f4.saison) + 1);
    NavigationLock(g, 1, 19, 0);
}

void TitlesOrTournamentSummer(Game& g) {
    ShowAtCorner(g, g.titel());
    if (g.national().qual.Caption == "qualified" && IsTournamentSeason(g.Form4().saison.Caption) && TournamentDraw(g))
        return;
    g.hide(g.saison());
    g.hide(g.Form2());
    g.hide(g.erg());
    ShowAtCorner(g, g.titel());
}

} // namespace ks
