#pragma once
// The game draws again and again until a draw qualifies (an opponent that is
// not the own club, a bride not yet met...). Every such loop goes through
// here: each pass after the first reseeds through the Random port, which
// never replays, and the passes are capped so a pool where nothing qualifies
// cannot hang the game. After the cap the last draw is kept.

#include "core/Ports.h"

namespace ks {

inline constexpr int RedrawCap = 1000;

// draw() makes one draw; accept(value) tells whether it qualifies. The first
// draw is made without a reseed, as the rules draw it; reseedFirst makes the
// rules' "reseed, then draw" loops reseed before the first draw as well.
template <class Draw, class Accept>
auto RedrawUntil(Random& rnd, Draw draw, Accept accept, bool reseedFirst = false, int cap = RedrawCap) {
    if (reseedFirst) rnd.Randomize();
    auto value = draw();
    for (int pass = 1; pass < cap && !accept(value); ++pass) {
        rnd.Randomize();
        value = draw();
    }
    return value;
}

} // namespace ks
