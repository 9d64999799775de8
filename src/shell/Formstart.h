#pragma once
// The new-game screen, where a career is created.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Formstart : public Screen {
public:
    explicit Formstart(Game& g) : Screen(g, "Formstart") {}
    void Form_Load() override;

    ComboBox Combo1; // the league's clubs to choose from
};

} // namespace ks
