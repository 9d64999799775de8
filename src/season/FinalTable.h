#pragma once
// The season screen's snapshot of the final table and the five best scorers.

#include "core/Game.h"

namespace ks {

// Copies the league table and the top five of the scorer list onto the
// season screen and shows that display; it does not show the screen itself.
void ShowFinalTable(Game& g);

} // namespace ks
