#pragma once
// The public-relations screen: the resignation from the national team, four
// interviews and the TV appearance, each once per leg of the season.

#include <array>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Form7 : public Screen {
public:
    explicit Form7(Game& g);
    // Made ahead, it must equal a new record after any amount of play: compared
    // member by member as declared, so a member added later is compared too.
    bool operator==(const Form7&) const = default;

    // 0 resignation from the national team, or taking it back (the toolbar's
    // key writes the caption that fits Form2.rueck before it shows the screen),
    // 1 complain about the coach, 2 praise the coach, 3 praise the fans,
    // 4 criticize the fans, 5 TV appearance. Enabled = still available in this
    // leg; the season screen's button enables all six at each break.
    std::array<Button, 6> Command1;
    Label Label1; // the reply to the last action; "-" at creation and after each break
    Label Label2; // the once-per-leg rule, fixed text

    void Command1_Click(int Index);
};

} // namespace ks
