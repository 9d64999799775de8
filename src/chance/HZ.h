#pragma once
// The screen between match parts: half time, final phase, second leg, extra time and penalties.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class HZ : public Screen {
public:
    explicit HZ(Game& g) : Screen(g, "HZ") {}
};

} // namespace ks
