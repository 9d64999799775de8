#pragma once
// The statistics screen: the player's matches, goals, popularity and the scorer lists.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Form4 : public Screen {
public:
    explicit Form4(Game& g) : Screen(g, "Form4", true) {}
};

} // namespace ks
