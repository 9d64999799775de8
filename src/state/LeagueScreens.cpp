/*
 * Sets up the ranking and statistics screens as they stand before any league or saved game is
 * loaded, and gives Game its accessors to them through get<>. The constructors only fill captions
 * and list items; LoadLeague and the save-game loader later overwrite most of them, so these
 * values matter only until then.
 */
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

ks::Form3& Game::Form3() { return get<ks::Form3>(); }
ks::Form4& Game::Form4() { return get<ks::Form4>(); }

Form3::Form3(Game& g) : Screen(g, "Form3", true) {
    // Eighteen zeros cover an 18-club league. LoadLeague clears and refills punkteso but only
    // appends to punkte, so these zeros stay its first entries.
    for (int i = 0; i < 18; ++i) {
        punkte.AddItem("0");
        punkteso.AddItem("0");
    }
    // Fourteen headings, one per Label1 element; entry 12 is empty because that element is hidden.
    const char* heads[14] = {"The next opponent", "Ranking", "Spielstärken", "Spielstärken", "on break", "-",
                             "match day", "0", "-", "home match", "Strength", "Cup Matches", "", "International"};
    for (size_t i = 0; i < Label1.size(); ++i) Label1[i].Caption = heads[i];
    Label1[12].Visible = false; // no such element
    wetin.Caption = "out";
    wetpo.Caption = "still in the competition";
    chpu.Caption = "0";
    chpu.Visible = false;
    chpul.Caption = "Points:";
    chpul.Visible = false;
    for (auto& l : pogegner) l.Caption = "-";
    pogegner[6].Visible = false;
    for (auto& l : intgegner) l.Caption = "-";
    Label2.Caption = "Actual score:";
    Label3.Caption = "Actual score:";
    Image1.list = "form3";
    Image1.number = 1;
}

Form4::Form4(Game& g) : Screen(g, "Form4", true) {
    for (size_t c = 0; c < 4; ++c) {
        spi[c].Caption = "0";
        spito[c].Caption = "0";
        Tor[c].Caption = "0";
        Torto[c].Caption = "0";
    }
    // Season 1 makes LoadLeague skip adding the player to the scorer lists and leave List5 alone.
    saison.Caption = "1";
    fabo.Caption = "1";
    trbo.Caption = "2";
    nabo.Caption = "1";
    prbo.Caption = "1";
    // Stand-ins until the league's scorer file replaces them, before either list is seen.
    for (int i = 1; i <= 12; ++i) {
        List1[0].AddItem("Scorer " + std::to_string(i));
        List1[3].AddItem("Scorer " + std::to_string(i));
    }
    // Thirteen goal entries: the twelve scorers plus the player's name, which LoadLeague appends
    // from season 2 on.
    for (int i = 0; i < 13; ++i) {
        List1[1].AddItem("0");
        List1[2].AddItem("0");
    }
    List1[0].Visible = false;
    List1[1].Visible = false;
    const char* torl[17] = {"League's top-scorer list:", "League's season matches", "Cup matches",
                            "International matches", "National matches", "goals league", "goals cup",
                            "goals international", "goals national", "Popularity (of -20 to 20)", "Fans", "Coach",
                            "National coach", "Press", "Current", "Current", "Season"};
    for (size_t i = 0; i < Torl.size(); ++i) Torl[i].Caption = torl[i];
    for (auto& l : Torlto) l.Visible = false;
    Torlto[0].Caption = "Total";
    Torlto[0].Visible = true;
    Torlto[15].Caption = "Total";
    Torlto[15].Visible = true;
    Image1.list = "form4";
    Image1.number = 1;
}

} // namespace ks
