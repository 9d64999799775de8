#pragma once
// The national-team screen. Besides showing the player's standing with his
// national team it is where that state lives: the week advance, the match
// engine, the season end and the tournament screen write these captions
// directly, and the saved game keeps them.

#include <array>
#include <optional>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class national : public Screen {
public:
    explicit national(Game& g);

    // Pictures of the coach's face: image n of this list is assets/national/n.svg.
    static constexpr const char* ImageList1 = "national";
    // The fixed emblem beside the heading lives in the same folder, after the five faces.
    static constexpr int emblemImage = 6;

    Label nation;                 // the player's nation, e.g. "Germany"
    Label nast;                   // strength of the national team, decimal text
    Picture Picture1;             // the nation's flag, from the "flags" list
    Label team;                   // national-team status text
    Label wmem;                   // phase of the tournament cycle
    Label qual;                   // "*" open, "qualified", "not qualified"
    Label punktena;               // qualification points, decimal text
    Label freund;                 // kind of the next national match
    std::array<Label, 2> nagegner; // 0 next opponent, 1 its strength
    Label tel;                    // the coach's answer to the last action
    Label butrainer;              // the coach's view of the player
    Picture Picture2;             // the coach's face for that view
    // The three approaches to the national coach; Enabled = still usable this season.
    std::array<Button, 3> Command1;

    // Static captions: 0 "National team", 1 "Your status:", 2 "Popularity
    // with the national coach", 3 "next match:", 4 "Points:".
    std::array<Label, 5> Label1;
    std::array<Label, 1> Label3;  // the once-per-season notice
    Picture Image1;               // fixed emblem

    // One of the three approaches to the national coach: his answer, a change
    // of his popularity with the player, and the button used up until the
    // season end enables it again.
    void Command1_Click(int Index);
    // The face that goes with the coach's view the screen holds: a saved game
    // keeps the view's text only.
    void faceForView();
};

// What the national coach thinks of the player, by the whole part n of his
// popularity with him (Form4.nabo).
struct CoachView {
    const char* text; // for national.butrainer
    int face;         // image of national::ImageList1
};
// Nothing below 1: the screen then keeps the view it showed last.
std::optional<CoachView> coachViewFor(int n);
// Sets national.butrainer and national.Picture2 from Form4.nabo. Used by the
// toolbar's National key and by the screen's own actions.
void CoachViewLadder(Game& game);

} // namespace ks
