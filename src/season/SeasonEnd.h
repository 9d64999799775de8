#pragma once
// The stages of the season screen's button, in the files of their topics.
// saison::Command1_Click lists them in their order.

#include <string>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

// The whole part of the number a caption holds, as the season's rules read
// skills, goals and money.
inline double whole(const Label& l) { return Int(l.Caption.num()); }

// The season's goals and matches per competition back to "0".
void ClearSeasonRows(Game& g);
// The career is over: the reason on the career-score screen, the titles
// screen in front with the game-over caption, the toolbar locked. With
// `box` the reason is told in a message first.
void EndCareer(Game& g, const char* reason, const char* caption, bool box);

// Injuries and bans end ("healthy", "0"). One that was still running also
// reopens the week's training, which the week advance kept closed for a
// player who was out: closed, the next match day would undo the skills the
// break gave.
void EndOutages(Game& g);

// ---- both breaks ----------------------------------------------------------
// Hides the break's displays, ends injuries and bans, reopens public relations.
void BreakStart(Game& g);
// The chosen break training: a paid personal coach or a rest for fitness.
void BreakTraining(Game& g);
// The winter break ends: navigation back and the newspaper in front.
void BackToTheSecondHalf(Game& g);

// ---- the season end -------------------------------------------------------
// Rounds, flags, scorer goals and league points back to the start.
void SeasonEndCounters(Game& g);
// The six titles of the season on the titles screen.
void SeasonTitles(Game& g);
// Relegation of the player's club or a board that has had enough; true when
// the career ends. `verdict` is the board's text as shown when the button
// was pressed.
bool CareerEndsAtSeasonEnd(Game& g, const std::string& verdict);
// The titles screen in front with its game-over caption.
void ShowGameOverTitles(Game& g);
// The bottom three go down, three clubs of the cup field come up.
void PromotionExchange(Game& g);
// Every league club's strength moves by up to two.
void StrengthDrift(Game& g);
// The fixture order follows the changed club order.
void RebuildFixtureLists(Game& g);
// National points and actions, Champions-league points and the cup state.
void NewSeasonResets(Game& g);
// A year older; the season's goals and matches cleared.
void AgeAndClearSeasonRows(Game& g);
// From 33 on the player loses skill or retires; true when he retires.
bool AgeingOrRetirement(Game& g);
// A place in the top six earns a European competition.
void EuropeanPlaceFromTable(Game& g);
// The season is closed: no opponent, match day 0, the next season number.
void CloseTheSeason(Game& g);
// The titles screen, or the tournament screen in a tournament summer.
void TitlesOrTournamentSummer(Game& g);

} // namespace ks
