#include "life/Tor.h"

#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "state/Form3.h"

namespace ks {

ks::Tor& Game::Tor() { return get<ks::Tor>(); }

// Practice ticks every 100 ms, so the bar moves in steps of about ten; the
// bar starts empty; a held ring takes no second press until it is let go.
Tor::Tor(Game& g) : ShotGame(g, "Tor", 100, 0, true) {
    Label1.Caption = "Training - Beat the Goalie";
    Label21[3].Caption = "Hits";
    Command1.Caption = "Finish training";
}

Picture* Tor::ring(int Index) {
    if (Index < 0 || Index >= static_cast<int>(Image1.size())) return nullptr;
    return &Image1[static_cast<size_t>(Index)];
}

void Tor::Command1_Click() {
    // "Finish training" may come by the keyboard while a ring is held.
    abandonShot();
    if (CareerStarted(game)) {
        NavigationUnlock(game, 1, 19, LockLoad | LockSave);
        ShowAtCorner(game, game.Form3());
        game.hide(*this);
    } else {
        // Practice before a career: there is no ranking to show and nothing
        // to save, so the player is back where he opened the practice game.
        game.hide(*this);
        NavigationUnlock(game, 1, 19, 0);
        BackToNewGameScreen(game);
    }
    treffer.Caption = "0";
    Versuche.Caption = "0";
    schu.Value = 0;
}

} // namespace ks
