#pragma once
// The career-score screen with the high-score table.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Form6 : public Screen {
public:
    explicit Form6(Game& g) : Screen(g, "Form6", true) {}
};

} // namespace ks
