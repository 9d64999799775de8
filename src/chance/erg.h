#pragma once
// The weekly newspaper sheet.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class erg : public Screen {
public:
    explicit erg(Game& g) : Screen(g, "erg", true) {}
};

} // namespace ks
