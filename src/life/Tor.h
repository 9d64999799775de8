#pragma once
// The practice screen "Beat the goalie": the shot game without any effect on
// the career. Any number of shots on either ring, until "Finish training".

#include <array>

#include "core/Controls.h"
#include "core/Game.h"
#include "life/ShotGame.h"

namespace ks {

class Tor : public ShotGame {
public:
    explicit Tor(Game& g);

    Label Label1;                  // the title
    std::array<Picture, 2> Image1; // the two target rings
    Button Command1;               // "Finish training"

    void Command1_Click();

    Picture* ring(int Index) override;
};

} // namespace ks
