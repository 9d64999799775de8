#pragma once
// "Beat the Goalie": the timing game that the practice screen and the TV
// studio share. The player holds a target ring, a power bar fills while he
// holds it, and letting go with the bar at the "Optimal" mark is a hit. Both
// screens have the same controls under the same names; what differs (which
// rings take presses, what a finished shot leads to) belongs to each screen.

#include <array>
#include <cstdint>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class ShotGame : public Screen {
public:
    // ---- controls --------------------------------------------------------------
    Frame Frame1;                 // the panel holding the game
    ProgressBar schu;             // the power bar, up to 50
    // Static captions: 0 "Shot" beside the bar, 1 "Optimal" under its middle,
    // 2 "Attempts", 3 the hits' heading.
    std::array<Label, 4> Label21;
    Label Versuche;               // attempts, decimal text
    Label treffer;                // hits, decimal text
    Label ere;                    // the result text
    Timer Timer1;                 // redraws the bar while a ring is held

    // ---- handlers --------------------------------------------------------------
    // The mouse button, shift state and position play no part.
    void Image1_MouseDown(int Index);
    void Timer1_Timer();
    void Image1_MouseUp(int Index);

    // Ends a shot still held, unshot: the screen closing under a held ring
    // leaves no release to come, and the ring takes presses again.
    void abandonShot();

    // The target ring at Index (0 the upper one, 1 the lower one); nullptr for
    // anything that takes no shots.
    virtual Picture* ring(int Index) = 0;

    // ---- own state -------------------------------------------------------------
    // Public only for the view and the tests. Times are on the monotonic
    // clock, in milliseconds, so a shot held across midnight counts like any
    // other.
    int64_t shotstart = 0;    // when the ring was pressed
    int16_t shotcharging = 0; // 1 from the press until the release
    int64_t shottime = 0;     // the latest bar update or the release
    double shotpower = 0;     // the released shot's power, 1 to 50

    // Whether the latest released shot went in. The result caption says so
    // too, but a screen may put its own words there once the shot is counted.
    bool shotHit() const;

protected:
    // `holdsPressedRing`: the pressed ring takes no presses until it is let go.
    ShotGame(Game& g, const char* name, int timerMs, double barMin, bool holdsPressedRing);
    // Runs after each shot is resolved, with the ring it was released on.
    virtual void shotTaken(int /*Index*/) {}

private:
    bool holdsPressedRing_;
};

// A counter caption moves on by one, read as the game reads numbers.
void CountUp(Label& l);

} // namespace ks
