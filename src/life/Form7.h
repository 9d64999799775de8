#pragma once
// The public-relations screen.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Form7 : public Screen {
public:
    explicit Form7(Game& g) : Screen(g, "Form7", true) {}
};

} // namespace ks
