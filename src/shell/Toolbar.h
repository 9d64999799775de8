#pragma once
// What the toolbar's screen keys compute when their screen opens.

#include <string>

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

// The key whose screen stands in front of all screens on view, lit on the
// toolbar; empty when no key shows the screen in front.
std::string ToolbarKeyInFront(const Game& g);

} // namespace ks
