#pragma once
// The share depot.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class depot : public Screen {
public:
    explicit depot(Game& g) : Screen(g, "depot") {}
};

} // namespace ks
