#pragma once
// The ranking screen: the league, its table and fixtures, the cup field and
// the international pools.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Form3 : public Screen {
public:
    explicit Form3(Game& g) : Screen(g, "Form3", true) {}
};

} // namespace ks
