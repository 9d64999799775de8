#pragma once
// The fixture calendar and the cup, European and national bookkeeping that
// the weekly report and the week advance call at their places.

#include "core/Game.h"

namespace ks {

// Stages 16 and 17 of the week advance in one step: clears the competition
// code, lets the calendar set up a cup, national or European match for the
// coming week (setting Form2.specialWeek), steps the match-day counter and,
// when no special match was set up, sets up the next league match day.
void NextFixture(Game& g);

// Tie records kept inside the cup and European members of the weekly report,
// right after their result line. d is the own goals minus the opponent's.
void CupTieRecord(Game& g, int d);
void EuropeanTieRecord(Game& g, int d);

// Champions-league group points of the second leg (before the magazine
// title) and the group verdict after round 3 (before the result line).
void ChampionsLeaguePoints(Game& g);
void ChampionsLeagueVerdict(Game& g);

// The national qualification verdict after league match day 34.
void NationalQualificationVerdict(Game& g);

// Whether this season's national cycle is a qualification ("...Qualification").
bool QualificationSeason(Game& g);

} // namespace ks
