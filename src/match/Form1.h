#pragma once
// The training screen: the skills and the training week.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Form1 : public Screen {
public:
    explicit Form1(Game& g) : Screen(g, "Form1", true) {}
};

} // namespace ks
