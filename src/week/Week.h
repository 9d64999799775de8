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

// The national coach rates the player: Form2.nat, the status text on the
// national-team screen and the squad level Form2.kader.
void NationalTeamStatus(Game& g);

// The sports page of the newspaper for the match just played: title, result
// line, player line and scoring line of its competition, with the cup and
// European records and the verdicts at their places; it ends the match's
// chance and goal counts.
void WeeklyMatchReport(Game& g);

// Opens next week's training: the budget from fitness, last week's
// distribution and the coach's verdict cleared, the spinners re-armed.
void TrainingWeekReset(Game& g);

// From the second season on, the press before the first match day opens the
// paper with the new season.
void SeasonStartNotice(Game& g);

// The week's career score into Form6.nscore; offers "Highscore update" once
// it has grown 50 since the last entry. Never withdraws the offer.
void WeeklyCareerScore(Game& g);

// The week's news off the pitch, in this order: private life, the football
// week and money; it ends the week. `played` is the competition of the match
// just played (the calendar has already set next week's).
void privnews(Game& g, int16_t played);
void PrivateLifeWeek(Game& g);
void FootballWeekEvents(Game& g, int16_t played);
void MoneyWeekEvents(Game& g);

} // namespace ks
