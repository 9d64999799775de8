#pragma once
// The private and finance screen.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Form5 : public Screen {
public:
    explicit Form5(Game& g) : Screen(g, "Form5", true) {}
};

} // namespace ks
