#pragma once
// Steps of the week advance that other parts of the game call too.

#include "core/Game.h"

namespace ks {

// Sets up league match day Form2.Spieltag: the opponent from the fixture
// list (skipping the own club once per half), the kind and number of the match.
void SetUpLeagueMatchDay(Game& g);

} // namespace ks
