// The timed shot: a zone is pressed, the bar charges while it is held, and the
// release fixes the bar value and plays the chance's outcome. The check boxes
// and the chip-or-standard pair only record the player's choice for the
// outcome to read.

#include <algorithm>

#include "chance/action.h"

namespace ks {

namespace {

// The bar fills at 100 units a second: one unit per 10 ms of holding. The
// monotonic clock never jumps, so a shot held across midnight is measured
// like any other.
double barUnits(int64_t fromMs, int64_t toMs) { return static_cast<double>(toMs - fromMs) / 10.0; }

// The bar never shows empty once a shot is under way, and tops out at 50.
double clampBar(double v) { return std::max(std::min(v, 50.0), 1.0); }

bool zoneTakesInput(const action& a, int index) {
    return index >= 0 && index < static_cast<int>(a.Image16.size()) && a.Image16[static_cast<size_t>(index)].Enabled;
}

} // namespace

void action::Image16_MouseDown(int Index) {
    if (!zoneTakesInput(*this, Index)) return;
    pressMs = game.clock.monotonicMs();
    heldFlag = 1;
}

void action::Timer1_Timer() {
    if (heldFlag != 1) return;
    barValue = clampBar(barUnits(pressMs, game.clock.monotonicMs()));
    schu.Value = CInt(barValue);
}

void action::Image16_MouseUp(int Index) {
    if (!zoneTakesInput(*this, Index)) return;
    heldFlag = 0;
    // Measured at the release itself, not taken from the last tick, so a
    // release between two ticks still gets its exact value.
    barValue = clampBar(roundHalfEven(barUnits(pressMs, game.clock.monotonicMs())));
    schu.Value = barValue;
    // One scene, one shot.
    for (Picture& zone : Image16) zone.Enabled = false;

    switch (wasi) {
    case 0: goalKickOutcome(Index); break;
    case 1: penaltyOutcome(Index); break;
    case 2: freeKickOutcome(Index); break;
    case 3: cornerOutcome(Index); break;
    case 4: keeperErrorOutcome(Index); break;
    case 5: strikeOutcome(Index); break;
    case 6: centreHeaderOutcome(Index); break;
    case 20: throwInHeaderOutcome(Index); break;
    case 7: forceShotOutcome(Index); break;
    default: break; // a kind of chance without a shot of its own
    }
}

void action::Check1_Click() { tickFlag = Check1.Value == 1 ? 1 : 0; }

void action::Check2_Click() { tickFlag = Check2.Value == 1 ? 1 : 0; }

void action::Option1_Click(int Index) { mau = Index == 0; }

} // namespace ks
