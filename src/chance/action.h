#pragma once
// The chance scene, where the player takes a scoring chance himself.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class action : public Screen {
public:
    explicit action(Game& g) : Screen(g, "action") {}
};

} // namespace ks
