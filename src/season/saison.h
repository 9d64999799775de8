#pragma once
// The season screen shown at the winter break and the season end.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class saison : public Screen {
public:
    explicit saison(Game& g) : Screen(g, "saison") {}
};

} // namespace ks
