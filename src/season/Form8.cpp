/*
 * Builds the awards screen with fixed headings and handles its continue button, which reopens
 * navigation 1 to 19, hides this screen and the titles screen, and brings the newspaper screen
 * forward.
 */
#include "season/Form8.h"

#include "chance/erg.h"
#include "season/titel.h"
#include "shell/Navigation.h"

namespace ks {

ks::Form8& Game::Form8() { return get<ks::Form8>(); }

Form8::Form8(Game& g) : Screen(g, "Form8") {
    Label5.Caption = "footballer of the year";
    Label1.Caption = "top scorer";
    Label2.Caption = "League Champion";
    Label3.Caption = "cup-winner";
    Label4.Caption = "1";
    Image1.list = "form8";
    Image1.number = 1;
    Command1.Caption = "continue";
}

void Form8::Command1_Click() {
    NavigationUnlock(game, 1, 19, LockAllItems);
    game.hide(*this);
    game.hide(game.titel());
    ShowAtCorner(game, game.erg());
}

} // namespace ks
