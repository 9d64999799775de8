#pragma once
// The screen between match parts: half time, final phase, second leg, extra
// time and penalties. The match engine fills it and shows it over the match
// day; its one button carries the match on into the next part, or ends it
// after a shoot-out.

#include <array>
#include <cstdint>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

// The titles the match engine writes into HZ.Label5. "continue" acts on them,
// compared exactly, so writer and reader share these spellings.
namespace BreakTitle {
inline constexpr const char* Halftime = "halftime";
inline constexpr const char* FinalPhase = "Final phase";
inline constexpr const char* SecondLeg = "second leg";
inline constexpr const char* Overtime = "overtime";
inline constexpr const char* PenaltyKick = "Penalty kick";
} // namespace BreakTitle

class HZ : public Screen {
public:
    explicit HZ(Game& g);

    Label Label5; // the pause's title, one of BreakTitle

    // The score box under the heading st(2).
    std::array<Label, 3> st;  // 2 "Score"; elements 0 and 1 are not on the screen
    std::array<Label, 2> hb;  // 0 own side, 1 opponent
    Label ab;                 // own goals
    Label aa;                 // opponent's goals

    Label Label1; // the pause's message, such as a substitution notice

    // The result box of a shoot-out, hidden at every other pause.
    Label Label3;                // heading: "Final score", or the shoot-out's verdict
    std::array<Label, 4> Label2; // 2 own side, 3 opponent; elements 0 and 1 are not on the screen
    Label tb;                    // own total with the shoot-out goals
    Label ta;                    // opponent's total with the shoot-out goals
    Label minus;                 // "-"

    Button Command1; // "continue"

    int16_t champpunkt = 0; // the club's Champions-league group points, mirrored in Form3.chpu

    // "continue": sets up the next part by the title and plays on, or ends
    // the match after a shoot-out.
    void Command1_Click();

    // The summer tournament's share of a shoot-out: books the result, the
    // player's line and goals on the tournament screen and shows that
    // screen. It belongs with the tournament screen; see HZ.cpp.
    void bookTournamentShootout();

    // The shoot-out's result box, for code that shows or hides it whole.
    std::array<Label*, 5> resultBox() { return {&Label2[2], &Label2[3], &tb, &ta, &Label3}; }

private:
    void prepareSecondLeg();
    void endAfterShootout();
};

} // namespace ks
