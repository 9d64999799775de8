#pragma once
// The match-day screen and the week, season and match state it holds.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Form2 : public Screen {
public:
    explicit Form2(Game& g) : Screen(g, "Form2", true) {}
};

} // namespace ks
