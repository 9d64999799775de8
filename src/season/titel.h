#pragma once
// The titles screen, the last screen of every season: the six titles of the
// season, the relegated and promoted clubs and, after a summer, the national
// tournament's winner. The week advance names the winners of the cup and the
// European competitions here as the club goes out of them; its button starts
// the next season or, when the season end left a game-over caption on it,
// ends the career.

#include <array>
#include <string>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

// The captions the season end leaves on the titles button when the career is
// over: "End game" after a relegation, "End" after the board's verdict or the
// retirement, "end" for either when no transfer was pending.
namespace TitlesButton {
inline constexpr const char* Relegated = "End game";
inline constexpr const char* Over = "End";
inline constexpr const char* OverNoTransfer = "end";
inline constexpr const char* Design = "Starting with season";
inline constexpr const char* NextSeason = "Starting the season";
} // namespace TitlesButton

// True for each of the three game-over captions, compared exactly.
bool IsGameOverCaption(const std::string& caption);

// The cup and European winners after a load. The saved game does not hold
// these captions; the week advance writes one only when the club loses a
// final, and the new season empties them, so the tie records of the season
// that the file holds tell them all.
void FinalWinnersFromTheTieRecords(Game& g);

class titel : public Screen {
public:
    explicit titel(Game& g);
    // Made ahead, it must equal a new record after any amount of play: compared
    // member by member as declared, so a member added later is compared too.
    bool operator==(const titel&) const = default;

    Label tme;  // league champion
    Label ttor; // the league's top scorer
    Label tfu;  // footballer of the year
    Label tch;  // the Champions-league winner
    Label tue;  // the winner of the other European cup
    Label tpo;  // the season's cup winner
    std::array<Label, 3> tab;  // relegated clubs, table ranks G-2, G-1, G
    std::array<Label, 3> tauf; // the clubs promoted in their place
    Label welt;  // the summer tournament's winner
    Label weltu; // the summer tournament's name
    // Headings: 1 "League Champion", 2 "cup-winners", 4 "UEFA cup-winners",
    // 6 "Champions league winner", 8 "footballer of the year", 10 "top
    // scorer", 14 "promoted / relegated teams"; the others are not on the screen.
    std::array<Label, 15> Label2;
    // Starts the next season; its caption tells whether the career goes on.
    Button Command1;

    // Starts the next season, or ends the career in the game-over mode.
    void Command1_Click();
};

} // namespace ks
