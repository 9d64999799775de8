#pragma once
// The tournament summer that follows a qualified season: the draw at the end
// of the season end, and the tournament's share of the end of each of its
// matches, which the match engine and the screen between match parts call.

#include <string>

#include "core/Game.h"

namespace ks {

// The tournament set-up at the end of the season end: when it starts a
// summer (World Cup or European championship) it shows the tournament screen
// and hides the season and titles screens, and returns true. It returns false
// when no tournament follows, and the season end shows the titles screen.
bool TournamentDraw(Game& g);

// The summer's tournament for a qualified nation after the season whose new
// number is `season`: a World Cup, a European championship, or none ("").
std::string TournamentAfterSeason(const std::string& season);

// True while a summer tournament is being played: its national matches are
// booked on the tournament screen.
bool TournamentRunning(Game& g);

// A tournament match at full time. A knock-out match that is level goes
// into extra time; every other one is booked and the tournament screen
// takes over.
void TournamentFullTime(Game& g);
// A knock-out match decided in extra time.
void TournamentAfterExtraTime(Game& g);
// A knock-out match decided on penalties (HZ.tb / HZ.ta hold the totals).
void TournamentAfterShootout(Game& g);

} // namespace ks
