#include "life/Form7.h"

#include "life/Popularity.h"
#include "life/ferns.h"
#include "match/Form2.h"
#include "season/national.h"
#include "state/Form4.h"

namespace ks {

ks::Form7& Game::Form7() { return get<ks::Form7>(); }

Form7::Form7(Game& g) : Screen(g, "Form7", true) {
    static const char* const actions[6] = {
        "Declare resignation from National Team.",
        "Complain about the coach",
        "Praise the coach",
        "Praise the fans",
        "Criticize the fans",
        "TV appearance",
    };
    for (size_t i = 0; i < Command1.size(); ++i) Command1[i].Caption = actions[i];
    Label1.Caption = "-";
    Label2.Caption = "Interviews are only permitted once each leg.";
}

namespace {

// One interview: a draw decides which of two replies the public gives, and
// each reply moves two popularity values. The replies begin with a blank.
struct Interview {
    double bias; // added to the draw before it is rounded half to even
    Label Form4::*who; // the coach or the fans; the press always moves too
    struct Reply {
        const char* text;
        int who;
        int press;
    } whenOne, whenZero;
};

const Interview kInterviews[4] = {
    // 1 "Complain about the coach": 0.7 that the coach is angry.
    {0.2, &Form4::trbo,
     {" The coach is angry at you, the press is happy. Your popularity with the coach sinks, but increases with the press.",
      -1, +1},
     {" The coach takes your criticism seriously. He is pleased that you fight for the team. Your popularity with the "
      "coach and with the press increases.",
      +2, +1}},
    // 2 "Praise the coach": even odds.
    {0.0, &Form4::trbo,
     {" The coach is pleased that you assess his work correctly. The representatives of the press are bored to death. "
      "Your popularity with the coach increases but sinks with the press.",
      +1, -1},
     {" The coach doesn't like crawlers. Your popularity with the coach sinks, but increases with the press.", -1, +1}},
    // 3 "Praise the fans": 0.7 that the fans like it.
    {0.2, &Form4::fabo,
     {" The fans know that you're one of them. The press makes a headline story about that. Your popularity with fans "
      "and press increases.",
      +2, +1},
     {" The fans are surprised that an arrogant person like you gives such interviews. The press got enough gossip to "
      "write about. Your popularity with the fans sinks but increases with the press.",
      -1, +1}},
    // 4 "Criticize the fans": 0.3 that the fans take it well.
    {-0.2, &Form4::fabo,
     {" The fans take your just criticism seriously and promise to better support the team. The press representatives "
      "watch alertly. Your popularity with the fans and the press increases.",
      +1, +1},
     {" Your fans are angry at you. You'd better show some performance on the field. The press has found a new enemy. "
      "Your popularity with fans and press decreases significantly.",
      -2, -1}},
};

} // namespace

void Form7::Command1_Click(int Index) {
    auto& f4 = game.Form4();
    if (Index == 0) {
        auto& f2 = game.Form2();
        if (f2.rueck == 1) {
            f2.rueck = 0;
            Command1[0].Enabled = false;
            Command1[0].Caption = "Declare resignation from National Team.";
            MovePopularity(f4.nabo, -1);
            Label1.Caption = "The national coach is happy to hear this.";
        } else {
            f2.rueck = 1;
            Command1[0].Caption = "Resignation from resignation.";
            game.national().team.Caption = "No national team";
            Command1[0].Enabled = false;
            MovePopularity(f4.nabo, -5);
            Label1.Caption = "The national coach accepts your resignation!";
        }
        return;
    }
    if (Index >= 1 && Index <= 4) {
        const Interview& iv = kInterviews[Index - 1];
        game.rnd.Randomize();
        const double x = game.rnd.Rnd();
        const Interview::Reply& reply = CInt(x + iv.bias) == 1 ? iv.whenOne : iv.whenZero;
        Label1.Caption = reply.text;
        MovePopularity(f4.*iv.who, reply.who);
        MovePopularity(f4.prbo, reply.press);
        Command1[static_cast<size_t>(Index)].Enabled = false;
        return;
    }
    if (Index == 5) {
        // A refused invitation leaves the button as it was: the player may
        // try again in this leg once the press or his goals have grown.
        if (f4.prbo.Caption.num() <= 4) {
            game.ui.msgBox("The press doesn't particularly like you. You don't receive any TV invitation.",
                           "No invitation");
            return;
        }
        if (f4.Tor[0].Caption.num() <= 8) {
            game.ui.msgBox("The audience doesn't notice you. You've got to increase your scores. No invitation.",
                           "No invitation");
            return;
        }
        game.ferns().OpenShow();
    }
}

} // namespace ks
