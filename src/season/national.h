#pragma once
// The national-team screen.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class national : public Screen {
public:
    explicit national(Game& g) : Screen(g, "national", true) {}
};

} // namespace ks
