#include "shell/Formstart.h"

#include "shell/sound.h"

namespace ks {

ks::Formstart& Game::Formstart() { return get<ks::Formstart>(); }

void Formstart::Form_Load() {
    // The start-up jingle greets every new game, whatever the sound switch says.
    auto& s = game.sound();
    s.song = 2;
    s.Command2_Click();
}

} // namespace ks
