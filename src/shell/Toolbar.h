#pragma once
// What the toolbar's screen keys compute when their screen opens.

#include "core/Game.h"

namespace ks {

void toolbarTraining(Game& g);
void toolbarStatistics(Game& g);
void toolbarPrivate(Game& g);
void toolbarHighscore(Game& g);
void toolbarPress(Game& g);
void toolbarNational(Game& g);
// The key "Spiel": closes the training week and opens the week's match day.
void toolbarMatchDay(Game& g);

} // namespace ks
