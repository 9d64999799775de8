#pragma once
// The casino: one stake on red or black, once a week. The ball falls on red,
// on black or on the bank's zero, on which every bet loses. Stakes are won
// and lost against the private screen's bank account and fortune.

#include <array>
#include <cstdint>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

// A button that shows a colour: the two bet buttons and the ball's field.
struct ColourButton : Button {
    uint32_t BackColor = 0xD4D0C8; // 0xRRGGBB; the toolkit's face grey
};

namespace CasinoColour {
inline constexpr uint32_t Red = 0xC00000;
inline constexpr uint32_t Black = 0x000000;
inline constexpr uint32_t Bank = 0x207364; // the green of the zero
} // namespace CasinoColour

class frmcasino : public Screen {
public:
    explicit frmcasino(Game& g);
    void Form_Load() override;

    // ---- controls ------------------------------------------------------------
    TextBox Text1;                       // the stake as typed
    std::array<ColourButton, 2> Command1; // the bets: 0 red, 1 black; no captions
    ColourButton Command2;               // where the ball fell: its colour, and the bank's words on zero
    // 0 "Stake:" beside Text1; the result, hidden until a spin: 1 "The ball
    // falls on:", 2 "Stake:" over 5 (the stake), 3 "Profit:" over 6, 4
    // "Total:" over 7.
    std::array<Label, 8> Label1;
    Button end; // "End"

    // ---- handlers ----------------------------------------------------------------
    // A spin on red (0) or black (1).
    void Command1_Click(int Index);
    void end_Click();

    // ---- own state ------------------------------------------------------------------
    // Public only for the view and the tests.
    double stake = 0;
    int16_t betcolour = 0;  // 0 red, 1 black
    int16_t ballcolour = 0; // 0 red, 1 black, 3 the bank
    int16_t ballnumber = 0; // 0 to 8; 7 and 8 are the bank's
    double spinresult = 0;  // twice the stake on a win, minus the stake on a loss
};

// The private screen's "go to the casino": locks the navigation, opens the
// bets and shows the casino in place of the private screen.
void GoToCasino(Game& g);

} // namespace ks
