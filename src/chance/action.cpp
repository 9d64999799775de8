#include "chance/action.h"

#include "shell/frmMDI.h"

namespace ks {

ks::action& Game::action() { return get<ks::action>(); }

// Design values: the neutral scene the match day fills for each chance.
action::action(Game& g) : Screen(g, "action") {
    Label1[0].Caption = ". score chance for you";
    Label1[1].Caption = "0";
    schu.Min = 0;
    schu.Max = 50;
    schu.Value = 0;
    Label2[0].Caption = "Shot";
    Label2[1].Caption = "Optimal";

    // The bar is charged from the clock, so the timer may run all the time.
    Timer1.Enabled = true;
    Timer1.Interval = 100;

    Check1.Caption = "Outplay the keeper";
    Check1.Visible = false;
    Check2.Caption = "dive";
    Check2.Visible = false;
    Frame1.Visible = false;
    Option1[0].Caption = "try a chip shot";
    Option1[0].Value = true;
    Option1[1].Caption = "standard shot";
    Command1.Caption = "continue";

    struct Pair {
        std::array<Button, 2>* buttons;
        const char* left;
        const char* right;
    };
    for (const Pair& p : {Pair{&los, "outplay defense", "Distance shot"},
                          Pair{&konter, "Sprint towards goal", "Distance shot"},
                          Pair{&torw, "Outplay the keeper", "Shot"},
                          Pair{&fall, "bicycle kick", "Header"},
                          Pair{&fallfl, "Breakaway", "cross pass"},
                          Pair{&losab, "Playing a chip pass", "overrun the feint"},
                          Pair{&losfo, "execute quickly", "take time"}}) {
        (*p.buttons)[0].Caption = p.left;
        (*p.buttons)[1].Caption = p.right;
        for (Button& b : *p.buttons) b.Visible = false;
    }

    // The scene's own pictures carry their image number; each save pose is
    // drawn for the part of the goal it guards.
    struct Art {
        Picture* picture;
        const char* list;
        int number;
    };
    for (const Art& a : {Art{&Image13, "action", 13}, Art{&Image2, "action", 2}, Art{&Image3, "action", 3},
                         Art{&Image22, "action", 22}, Art{&Image20, "keeper", 1}, Art{&Image24, "keeper", 2},
                         Art{&Image29, "keeper", 3}, Art{&Image19, "keeper", 4}, Art{&Image30, "keeper", 5},
                         Art{&Image28, "keeper", 6}, Art{&Image1, "keeper", 7}, Art{&Image18, "keeper", 8},
                         Art{&Image23, "keeper", 9}}) {
        a.picture->list = a.list;
        a.picture->number = a.number;
    }
    for (Picture* p : {&Image2, &Image3, &Image22, &Image1, &Image18, &Image19, &Image20, &Image23, &Image24,
                       &Image28, &Image29, &Image30})
        p->Visible = false;

    // Ticking a box, by the player or by code, runs its click handler.
    Check1.Value.setHook([this] { Check1_Click(); });
    Check2.Value.setHook([this] { Check2_Click(); });
}

void action::Form_Load() {
    // The chance number's place holds the player's name until the first
    // chance writes its number there.
    Label1[1].Caption = game.frmMDI().Label2.Caption;
    heldFlag = 0;
    tickFlag = 0;
    nGOALt = 0;
}

} // namespace ks
