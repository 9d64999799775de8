#pragma once
// Public-relations spending and celebrity advice: money for popularity with
// the press, the coaches and the fans, and advice that may add points to the
// week's training. Paid from a copy of the bank account that "End" writes back.

#include <array>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class geldpunkt : public Screen {
public:
    explicit geldpunkt(Game& g);

    // ---- controls ------------------------------------------------------------
    Label lq;     // account balance: the bank account taken over on opening, euros
    Label Label1; // "Account balance:"
    Label Label4; // the player's name
    Label Label2; // what came of the last purchase or advice, or why an advice was refused
    // 0 "Seeking advice from football celebrities", 1 "Increase your popularity by:"
    std::array<Label, 2> Label3;
    std::array<Button, 5> Command2; // the public-relations purchases; each once per visit
    std::array<Button, 5> Command3; // the advisers; each once per visit
    Button Command1;                // "End"

    // ---- handlers ----------------------------------------------------------------
    void Command2_Click(int Index);
    void Command3_Click(int Index);
    void Command1_Click();
};

} // namespace ks
