#pragma once
// The tournament summer that follows a qualified season.

#include "core/Game.h"

namespace ks {

// The tournament set-up at the end of the season end: when it starts a
// summer (World Cup or European championship) it shows the tournament screen
// and hides the season and titles screens, and returns true. It returns false
// when no tournament follows, and the season end shows the titles screen.
bool TournamentDraw(Game& g);

} // namespace ks
