#include "chance/erg.h"

#include "shell/frmMDI.h"

namespace ks {

ks::erg& Game::erg() { return get<ks::erg>(); }

erg::erg(Game& g) : Screen(g, "erg", true) {
    const char* heads[4] = {"Dori - Sports Magazine", "Private", "Finance", "Sports"};
    for (size_t i = 0; i < Label2.size(); ++i) Label2[i].Caption = heads[i];
    ueber.Caption = "New player with ";
    spa.Caption = "New player with ";
    frau.Caption = "no news";
    fin.Caption = "no news";
    sportl.Caption = "no news";
    Command1.Caption = "get married";
    // No offer stands before the first private-life week draws one.
    Command1.Visible = false;
}

void erg::Form_Load() {
    const frmMDI& mdi = game.frmMDI();
    ueber.Caption = "New player with " + mdi.Label10.Caption;
    // The sheet has always printed the closing bracket and "signs" without a blank between.
    spa.Caption = mdi.Label2.Caption + " (" + mdi.Label3.Caption + ")" + "signs the contract";
}

} // namespace ks
