#pragma once
// Steps of the week advance that other parts of the game call too.

#include "core/Game.h"

namespace ks {

// Sets up league match day Form2.Spieltag: the opponent from the fixture
// list (skipping the own club once per half), the kind and number of the match.
// After a week whose match was not a league match (Form3.Label1(6) other than
// "match day") it first steps the counter back by one.
void SetUpLeagueMatchDay(Game& g);

// Brings the four popularity values back into -20..20.
void WeeklyPopularityBounds(Game& g);

// The week's wear on physical fitness (and on the total with it): playing
// costs 2, a week on the stand gives 1, a fitness coach adds his share.
void WeeklyFitness(Game& g);

// The twelve other strikers score their league week, the player's row takes
// his league goals, and the scorer list is sorted again.
void OtherStrikersAndScorers(Game& g);

// Rewards or punishes how the player used his chances in the match just played.
void ChanceConversionPopularity(Game& g);

// Plays the week for every league club, books the own match as it really
// ended, updates the cup and European state and rebuilds the league table.
void OtherClubsAndTable(Game& g);

} // namespace ks
