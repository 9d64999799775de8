#pragma once
// The practice screen "Beat the goalie": a timing game without any effect on
// the career. The player holds one of two target rings, a power bar fills
// while he holds it, and letting go with the bar at the "Optimal" mark is a
// hit. Any number of shots, until "Finish training".

#include <array>
#include <cstdint>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Tor : public Screen {
public:
    explicit Tor(Game& g);

    // ---- controls ------------------------------------------------------------
    Label Label1;                 // the title
    Frame Frame1;                 // the panel holding the game; always shown here
    std::array<Picture, 2> Image1; // the two target rings
    ProgressBar schu;             // the power bar, 0 to 50
    // Static captions: 0 "Shot" beside the bar, 1 "Optimal" under its middle,
    // 2 "Attempts", 3 "Hits".
    std::array<Label, 4> Label21;
    Label Versuche;               // attempts, decimal text
    Label treffer;                // hits, decimal text
    Label ere;                    // the last shot's result: "Hit!" or "Past!"
    Timer Timer1;                 // redraws the bar while a ring is held
    Button Command1;              // "Finish training"

    // ---- handlers --------------------------------------------------------------
    // The mouse button, shift state and position play no part.
    void Image1_MouseDown(int Index);
    void Timer1_Timer();
    void Image1_MouseUp(int Index);
    void Command1_Click();

    // ---- own state -------------------------------------------------------------
    // Public only for the view and the tests. Times are on the monotonic
    // clock, in milliseconds, so a shot held across midnight counts like any
    // other.
    int64_t shotstart = 0;    // when the ring was pressed
    int16_t shotcharging = 0; // 1 from the press until the release
    int64_t shottime = 0;     // the latest bar update or the release
    double shotpower = 0;     // the released shot's power, 1 to 50
};

} // namespace ks
