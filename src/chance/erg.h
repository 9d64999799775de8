#pragma once
// The weekly newspaper sheet. The week advance, its private-life events and
// the tournament screen write the week's news into it; the match-day start
// clears the private, money and football lines each week.

#include <array>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class erg : public Screen {
public:
    explicit erg(Game& g);
    // A new career's first paper announces the signing.
    void Form_Load() override;
    // Made ahead, it must equal a new record after any amount of play: compared
    // member by member as declared, so a member added later is compared too.
    bool operator==(const erg&) const = default;

    // 0 the magazine's title; 1..3 the box headings "Private", "Finance", "Sports".
    std::array<Label, 4> Label2;
    Label ueber;     // headline: the week's match result
    Label spaz;      // the player line: status, weeks out, scorer-list standing
    Label spa;       // the scoring line
    Label frau;      // private headline; exactly the woman's name with a marriage offer
    Label priv;      // second private line
    Label fin;       // money news
    Label sportl;    // football-week news
    Button Command1; // "get married": visible only while an offer stands

    // "get married": marries the player to the woman named in frau. A name
    // the game does not know only plays the wedding sound.
    void Command1_Click();
};

} // namespace ks
