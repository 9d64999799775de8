#pragma once
// The season awards screen: shown over the titles screen when the player is
// the footballer of the year, until its "continue" hands the game back.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Form8 : public Screen {
public:
    explicit Form8(Game& g);
    // Made ahead, it must equal a new record after any amount of play: compared
    // member by member as declared, so a member added later is compared too.
    bool operator==(const Form8&) const = default;

    Label Label5;  // the award's heading
    Label Label1;  // the footballer of the year
    Label Label2;  // the season's league champion
    Label Label3;  // the season's cup winner
    Label Label4;  // the fixed "1"
    Picture Image1;
    Frame Shape1, Shape2, Shape3;
    Button Command1; // "continue"

    void Command1_Click();
};

} // namespace ks
