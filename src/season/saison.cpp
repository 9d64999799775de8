#include "season/saison.h"

namespace ks {

ks::saison& Game::saison() { return get<ks::saison>(); }

// Design values: the screen as the first winter break finds it.
saison::saison(Game& g) : Screen(g, "saison") {
    const char* heads[5] = {"Dori - Sports Magazine", "Training", "Finance", "Change Team", "winter break"};
    for (size_t i = 0; i < Label2.size(); ++i) Label2[i].Caption = heads[i];
    ueber.Caption = "First leg ended";
    fin.Caption = "Your salary remains unchanged!";
    gehaltab.Caption = "Salary during season break";
    gehalt.Caption = "7500";
    we[0].Caption = "no news";
    Steig.Caption = "0";
    Steig.Visible = false; // a flag for the season start, not news for the player
    wechsel.Caption = "Change Team";
    wechsel.Visible = false;

    // Flag pictures by country: Germany, England, France, Spain, Italy, Netherlands.
    const int flags[6] = {1, 5, 4, 2, 3, 7};
    for (size_t i = 0; i < Image1.size(); ++i) {
        Image1[i].list = "flags";
        Image1[i].number = flags[i];
        Image1[i].Visible = false;
    }

    Option1[0].Caption = "Personal training";
    Option1[1].Caption = "no training";
    Option1[1].Value = true;
    frau[0].Caption = "Do you want to use the seasonal match break to exercise with a personal coach?";
    frau[1].Caption = "Costs 7.000,-.";

    Command1.Caption = "Starting second half of the season";

    // The final table is shown only at the season end.
    tabver.Visible = false;
    punkteso.Visible = false;
    for (auto& l : List1) l.Visible = false;
    Label1[0].Visible = false;
    Label1[1].Caption = "final table";
    Label1[1].Visible = false;
    Torl[0].Caption = "top scorer";
    Torl[0].Visible = false;
    for (auto& s : Shape1) s.Visible = false;
}

void saison::Form_Load() {
    letztechance = 0;
    veralt = "";
    salaryLevels = {700, 750, 1000, 1500, 2000, 3000, 4000, 8000, 13000, 20000, 40000};
}

} // namespace ks
