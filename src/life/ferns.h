#pragma once
// The TV show, opened from the public-relations screen's "TV appearance": an
// anchorman asks three questions drawn from sixteen, each answered with one
// of two buttons, and every answer moves the player's popularity. Then the
// studio plays "Beat the Goalie": three shots at the lower ring, three at the
// upper one, and the hits move the popularity once more. "Leaving the studio"
// goes back to the public-relations screen.

#include <array>
#include <cstdint>

#include "core/Controls.h"
#include "core/Game.h"
#include "life/ShotGame.h"

namespace ks {

class ferns : public ShotGame {
public:
    explicit ferns(Game& g);

    Label Label1; // the anchorman's line
    Label Label2; // the current question
    // 0 and 1 the answers to the current question; 2 "Leaving the studio",
    // hidden during the interview and enabled when the sixth shot is done.
    std::array<Button, 3> Command1;
    // 0 the upper ring, 1 the lower ring, 5 the anchorman (a plain picture,
    // it takes no shots); 2 to 4 are not used.
    std::array<Picture, 6> Image1;
    // Answers given in this visit: 0 to 2 during the interview, 3 once the
    // studio game runs; back to 0 on leaving.
    int16_t interviewround = 0;

    // The show opens once the public relations have accepted the invitation.
    void OpenShow();
    // Puts the question of the current round with its two answers.
    void frage();
    void Command1_Click(int Index);

    Picture* ring(int Index) override;

protected:
    void shotTaken(int Index) override;

private:
    void startStudioGame();
    void leaveStudio();
};

} // namespace ks
