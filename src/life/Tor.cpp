#include "life/Tor.h"

#include "shell/Navigation.h"
#include "state/Form3.h"

namespace ks {

ks::Tor& Game::Tor() { return get<ks::Tor>(); }

Tor::Tor(Game& g) : Screen(g, "Tor") { Command1.Caption = "Finish training"; }

void Tor::Command1_Click() {
    NavigationUnlock(game, 1, 19, LockLoad | LockSave);
    game.hide(*this);
    ShowAtCorner(game, game.Form3());
}

} // namespace ks
