#pragma once
// The practice screen "Beat the goalie".

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Tor : public Screen {
public:
    explicit Tor(Game& g);

    Button Command1; // "Finish training"
    void Command1_Click();
};

} // namespace ks
