#include "life/Tor.h"

#include <algorithm>
#include <cmath>

#include "shell/Navigation.h"
#include "shell/sound.h"
#include "state/Form3.h"

namespace ks {

ks::Tor& Game::Tor() { return get<ks::Tor>(); }

namespace {

// The power grows by 100 a second held: one unit per 10 ms.
double powerUnits(int64_t fromMs, int64_t toMs) { return static_cast<double>(toMs - fromMs) / 10.0; }

// Once a shot is under way the power is never below 1 and tops out at 50.
double clampPower(double p) { return std::max(std::min(p, 50.0), 1.0); }

// A counter caption moves on by one, read as the game reads numbers.
void countUp(Label& l) { l.Caption = str(std::floor(l.Caption.num()) + 1); }

constexpr int kSoundHit = 29;

} // namespace

Tor::Tor(Game& g) : Screen(g, "Tor") {
    Label1.Caption = "Training - Beat the Goalie";
    schu.Min = 0;
    schu.Max = 50;
    schu.Value = 0;
    Label21[0].Caption = "Shot";
    Label21[1].Caption = "Optimal";
    Label21[2].Caption = "Attempts";
    Label21[3].Caption = "Hits";
    Versuche.Caption = "0";
    treffer.Caption = "0";
    for (Picture& ring : Image1) ring.Enabled = true;
    // The bar follows a held ring from the moment the screen exists.
    Timer1.Interval = 100;
    Timer1.Enabled = true;
    Command1.Caption = "Finish training";
}

void Tor::Image1_MouseDown(int Index) {
    if (Index < 0 || Index >= static_cast<int>(Image1.size())) return;
    Picture& ring = Image1[static_cast<size_t>(Index)];
    if (!ring.Enabled) return;
    shotstart = game.clock.monotonicMs();
    shotcharging = 1;
    // The held ring takes no second press until it is let go.
    ring.Enabled = false;
}

void Tor::Timer1_Timer() {
    if (shotcharging != 1) return;
    shottime = game.clock.monotonicMs();
    schu.Value = roundHalfEven(clampPower(powerUnits(shotstart, shottime)));
}

void Tor::Image1_MouseUp(int Index) {
    if (Index < 0 || Index >= static_cast<int>(Image1.size())) return;
    // Only a release that ends a press is a shot; the pressed ring is
    // disabled while held, so the charge itself says a press came first.
    if (shotcharging != 1) return;
    countUp(Versuche);
    shotcharging = 0;
    // Measured at the release itself, so the tick rate never changes a result.
    shottime = game.clock.monotonicMs();
    shotpower = clampPower(roundHalfEven(powerUnits(shotstart, shottime)));
    schu.Value = shotpower;
    const double v = schu.Value;
    // Within two units of the mark, 23 to 27, is a hit.
    const double d = 2 * std::fabs(v - 25);
    if (d <= 4) {
        ere.Caption = "Hit!";
        SoundCue(game, kSoundHit);
        countUp(treffer);
    } else {
        ere.Caption = "Past!";
    }
    Image1[static_cast<size_t>(Index)].Enabled = true;
}

void Tor::Command1_Click() {
    NavigationUnlock(game, 1, 19, LockLoad | LockSave);
    ShowAtCorner(game, game.Form3());
    game.hide(*this);
    treffer.Caption = "0";
    Versuche.Caption = "0";
    schu.Value = 0;
}

} // namespace ks
