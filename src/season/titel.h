#pragma once
// The titles screen of the season end. The week advance names the winners of
// the cup and the European competitions here as the club goes out of them.

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class titel : public Screen {
public:
    explicit titel(Game& g);

    Label tpo; // the season's cup winner
    Label tch; // the Champions-league winner
    Label tue; // the winner of the other European cup
    Label welt;  // the summer tournament's winner
    Label weltu; // the summer tournament's name
};

} // namespace ks
