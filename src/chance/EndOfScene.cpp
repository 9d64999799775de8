// "continue" at the end of a chance: the scene is put back for the next one,
// the coach may take the player off, and the match screen returns with its
// own "continue", which resumes the match.

#include <string>

#include "chance/action.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"

namespace ks {

namespace {

// The second half of the substitution message: how the fans take it.
std::string fansReaction(Game& g, int goals) {
    const double fans = g.Form4().fabo.Caption.num();
    if (fans >= 10) {
        const std::string name = g.frmMDI().Label2.Caption;
        return "The fans celebrate and shout your name:  " + name + " - " + name + " - " + name + " - " + name +
               " Football god!";
    }
    if (fans >= 3) return "The fans cheer you up enthusiastically.";
    return goals >= 1 ? "The fans cheer you up!" : "The fans boo at you!";
}

void lowerByOne(Label& l) { l.Caption = str(Int(l.Caption.num()) - 1); }

} // namespace

void action::Command1_Click() {
    Game& g = game;

    for (Picture* p : {&Image1, &Image2, &Image3, &Image18, &Image19, &Image20, &Image22, &Image23, &Image24, &Image28,
                       &Image29, &Image30})
        p->Visible = false;
    Image13.Visible = true;
    tickFlag = 0;
    Check2.Value = 0;
    Check2.Visible = false;
    Check1.Value = 0;
    Check1.Visible = false;
    Frame1.Visible = false;
    for (auto* pair : {&los, &losab, &losfo, &torw, &fall, &fallfl, &konter})
        for (Button& b : *pair) b.Visible = false;

    // The coach usually reacts: after a sixth chance, after a fifth goal,
    // or after three chances without one.
    g.rnd.Randomize();
    if (CInt(g.rnd.Rnd() + 0.3) >= 1) {
        const double chances = Label1[1].Caption.num();
        const int goals = nGOALt;
        if (chances >= 6 || goals > 4 || (chances >= 3 && goals < 1)) {
            g.ui.msgBox("You are being replaced. " + fansReaction(g, goals), "Replacement", MsgButtons::OK);
            g.Form2().aufg.Caption = PlayerStatus::Replaced;
            // Nobody likes a substitution; the weekly bounds catch any overshoot.
            auto& f4 = g.Form4();
            for (Label* l : {&f4.fabo, &f4.trbo, &f4.nabo, &f4.prbo}) lowerByOne(*l);
        }
    }

    schu.Value = 0;
    erga.Caption = "";
    ergb.Caption = "";
    ergc.Caption = "";
    tickFlag = 0;
    Check1.Value = 0;
    g.hide(*this);
    auto& f2 = g.Form2();
    g.show(f2);
    f2.weiter.Visible = true;
}

} // namespace ks
