#include "life/ShotGame.h"

#include <algorithm>
#include <cmath>

#include "shell/sound.h"

namespace ks {

namespace {

// The power grows by 100 a second held: one unit per 10 ms.
double powerUnits(int64_t fromMs, int64_t toMs) { return static_cast<double>(toMs - fromMs) / 10.0; }

// Once a shot is under way the power is never below 1 and tops out at 50.
double clampPower(double p) { return std::max(std::min(p, 50.0), 1.0); }

constexpr int kSoundHit = 29;

} // namespace

void CountUp(Label& l) { l.Caption = str(std::floor(l.Caption.num()) + 1); }

ShotGame::ShotGame(Game& g, const char* name, int timerMs, double barMin, bool holdsPressedRing)
    : Screen(g, name), holdsPressedRing_(holdsPressedRing) {
    schu.Min = barMin;
    schu.Max = 50;
    schu.Value = barMin;
    Label21[0].Caption = "Shot";
    Label21[1].Caption = "Optimal";
    Label21[2].Caption = "Attempts";
    Versuche.Caption = "0";
    treffer.Caption = "0";
    // The bar follows a held ring from the moment the screen exists.
    Timer1.Interval = timerMs;
    Timer1.Enabled = true;
}

void ShotGame::Image1_MouseDown(int Index) {
    Picture* target = ring(Index);
    // One shot at a time: a press while another is held changes nothing.
    if (!target || !target->Enabled || shotcharging == 1) return;
    shotstart = game.clock.monotonicMs();
    shotcharging = 1;
    if (holdsPressedRing_) target->Enabled = false;
}

void ShotGame::Timer1_Timer() {
    if (shotcharging != 1) return;
    shottime = game.clock.monotonicMs();
    schu.Value = roundHalfEven(clampPower(powerUnits(shotstart, shottime)));
}

void ShotGame::abandonShot() {
    if (shotcharging != 1) return;
    shotcharging = 0;
    // Only the held ring was kept from presses.
    if (holdsPressedRing_)
        for (int i = 0; ring(i); ++i) ring(i)->Enabled = true;
}

// Within two units of the mark, 23 to 27, is a hit.
bool ShotGame::shotHit() const { return 2 * std::fabs(shotpower - 25) <= 4; }

void ShotGame::Image1_MouseUp(int Index) {
    Picture* target = ring(Index);
    // Only a release that ends a press is a shot.
    if (!target || shotcharging != 1) return;
    CountUp(Versuche);
    shotcharging = 0;
    // Measured at the release itself, so the tick rate never changes a result.
    shottime = game.clock.monotonicMs();
    shotpower = clampPower(roundHalfEven(powerUnits(shotstart, shottime)));
    schu.Value = shotpower;
    if (shotHit()) {
        ere.Caption = "Hit!";
        SoundCue(game, kSoundHit);
        CountUp(treffer);
    } else {
        ere.Caption = "Past!";
    }
    if (holdsPressedRing_) target->Enabled = true;
    shotTaken(Index);
}

} // namespace ks
