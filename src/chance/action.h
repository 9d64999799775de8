#pragma once
// The chance scene, where the player takes a scoring chance himself: a timed
// shot on one of twelve goal zones, or first a choice between two moves. The
// match day fills it for one kind of chance and shows it; it lives, hidden
// between chances, until a new game.

#include <array>
#include <cstdint>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class action : public Screen {
public:
    explicit action(Game& g);
    // Runs before the first field of a career's scene is written.
    void Form_Load() override;

    // ---- public variables --------------------------------------------------
    int16_t wasi = 0;   // the kind of chance being played; 1 = penalty kick
    bool mau = false;   // goal kick: true = chip shot, false = standard shot
    int16_t nGOALt = 0; // the player's own goals in the current match

    // ---- the scene ---------------------------------------------------------
    Label was;               // headline of the chance
    Label erg;               // situation line under it
    Label erga, ergb, ergc;  // result lines, written by the outcome
    std::array<Label, 2> Label1; // 0 ". score chance for you", 1 the player's chance number in this match
    ProgressBar schu;        // the power bar, 0 to 50
    std::array<Label, 2> Label2; // 0 "Shot" above the bar, 1 "Optimal" under its middle
    // The twelve goal zones, four columns of three: zone n is in column
    // n / 3 from the left and row n % 3 from the top.
    std::array<Picture, 12> Image16;
    Timer Timer1;            // charges the bar while a zone is held
    CheckBox Check1;         // "Outplay the keeper" (penalty)
    CheckBox Check2;         // "dive" (corner)
    Frame Frame1;            // goal kick: chip or standard shot
    std::array<OptionButton, 2> Option1; // 0 "try a chip shot", 1 "standard shot"
    Button Command1;         // "continue": ends the scene

    // Choice pairs: index 0 the left button, 1 the right; at most one pair shows.
    std::array<Button, 2> los;    // solo run
    std::array<Button, 2> konter; // fast counter
    std::array<Button, 2> torw;   // showdown with the keeper
    std::array<Button, 2> fall;   // high pass
    std::array<Button, 2> fallfl; // wing
    std::array<Button, 2> losab;  // offside trap
    std::array<Button, 2> losfo;  // quick free kick

    // Pictures over the goal. Only the keeper standing ready shows until an
    // outcome replaces him.
    Picture Image13; // the keeper standing ready
    Picture Image2;  // the goal
    Picture Image3;  // a ball boy with the ball, after a shot wide
    Picture Image22; // the keeper clearing the ball
    // The keeper's saves, one per part of the goal.
    Picture Image1, Image18, Image19, Image20, Image23, Image24, Image28, Image29, Image30;

    // ---- own state -----------------------------------------------------------
    // Public only so that the scene's handlers, spread over several files,
    // and the tests can reach them; other screens never touch them.
    double pressTime = 0;  // clock (seconds since midnight) when a zone was pressed
    int16_t heldFlag = 0;  // 1 from the press until the release
    double barValue = 0;   // the bar while it charges; the released value after
    int16_t tickFlag = 0;  // 1 while the shown check box is ticked
};

} // namespace ks
