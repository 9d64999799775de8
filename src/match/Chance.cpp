// The chance button, the automatic chance, the pause after it and "continue".

#include "chance/HZ.h"
#include "chance/action.h"
#include "match/Form2.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "shell/sound.h"
#include "shell/start.h"
#include "state/Form4.h"

namespace ks {

namespace {

// The interactive chances by draw: headline, situation line, chance type and
// which choice controls the scene offers.
enum class Extra { None, Chip, PenaltyCheck, NoCheck, Dive, Los, Konter, Fall, Fallfl, Losab, Losfo };
struct ChanceRow {
    const char* was;
    const char* erg;
    int16_t wasi;
    Extra extra;
};
const ChanceRow kSetups[23] = {
    {"goal kick savedn", "The stadium trembles, the fans hope for a chip shot.", 0, Extra::Chip},
    {"Penalty kick", "The audience waits for the penalty shot.", 1, Extra::PenaltyCheck},
    {"Free kick", "Very promising position for a free kick, you are preparing the ball for your shot.", 2, Extra::NoCheck},
    {"Corner", "The corner is kicked, a defending player tackles you.", 3, Extra::Dive},
    {"You've taken the ball away from the keeper.", "With a little cleverness, you score.", 4, Extra::None},
    {"chance to strike", "Dori shot - deflection - you stand exactly in the right position! Hopefully you can trust your goal instinct.", 5, Extra::None},
    {"Beautiful center shot.", "You stand in the right position. Use your goal instinct and score!", 6, Extra::None},
    {"force shot change", "You try a force shot. The timing's crucial now!", 7, Extra::None},
    {"force shot change", "You try a force shot.", 7, Extra::None},
    {"You start a solo run.", "Do you want to try a distance shot or continue dribbling?", 9, Extra::Los},
    {"fast counter", "Do you want to try a distance shot or sprint to the goal?", 10, Extra::Konter},
    {"fast counter", "Do you want to try a distance shot or sprint to the goal?", 10, Extra::Konter},
    {"Beautiful center shot.", "You're positioned correctly! Use your goal instinct to score.", 6, Extra::None},
    {"Free kick", "Very promising position for a free kick, you are preparing the ball for your shot.", 2, Extra::NoCheck},
    {"chance to strike", "Dori shot - deflection - you stand exactly in the right position! Hopefully you can trust your goal instinct.", 5, Extra::None},
    {"High pass within the penalty area.", "Do you want to try a bicycle kick or a header?", 11, Extra::Fall},
    {"High pass within the penalty area.", "Do you want to try a bicycle kick or a header?", 11, Extra::Fall},
    {"Good chance to score from the penalty arc.", "You should shoot!", 7, Extra::None},
    {"You won over defense on the wing.", "Do you want to try a solo run or a center pass?", 18, Extra::Fallfl},
    {"You won over defense on the wing.", "Do you want to try a solo run or a center pass?", 18, Extra::Fallfl},
    {"Throw-in close to the goal.", "You jump attempting a header. Now, timing and instinct are crucial", 20, Extra::None},
    {"The opponent plays on offside.", "With a little cleverness, you can make use of this situation.", 21, Extra::Losab},
    {"foul, Free kick", "The defense hasn't formed a wall yet. Go ahead quickly?", 22, Extra::Losfo},
};

} // namespace

void Form2::applyChanceSetup(int k) {
    auto& act = game.action();
    const ChanceRow& row = kSetups[std::clamp(k, 0, 22)];
    act.was.Caption = row.was;
    act.erg.Caption = row.erg;
    act.wasi = row.wasi;
    auto pair = [&](std::array<Button, 2>& buttons) {
        for (auto& b : buttons) b.Visible = true;
        // A choice is made with the buttons, not by aiming at the goal.
        for (auto& zone : act.Image16) zone.Enabled = false;
    };
    switch (row.extra) {
    case Extra::Chip:
        act.mau = true;
        act.Frame1.Visible = true;
        // What is shown is what is played: the chip option is selected too.
        act.Option1[0].Value = true;
        act.Option1[1].Value = false;
        break;
    case Extra::PenaltyCheck: act.Check1.Visible = true; break;
    case Extra::NoCheck: act.Check1.Visible = false; break;
    case Extra::Dive: act.Check2.Visible = true; break;
    case Extra::Los: pair(act.los); break;
    case Extra::Konter: pair(act.konter); break;
    case Extra::Fall: pair(act.fall); break;
    case Extra::Fallfl: pair(act.fallfl); break;
    case Extra::Losab: pair(act.losab); break;
    case Extra::Losfo: pair(act.losfo); break;
    case Extra::None: break;
    }
}

bool Form2::waitsForAnotherScreen() const {
    // The screen between match parts does not cover the whole board, and the
    // chance scene of a dive penalty leaves it shown beneath: neither may be
    // bypassed from here. Nor may the paper, a break or the training screen
    // that lie over the board while the week is closed or not yet begun. The
    // launcher and the statistics screen that "End game" and "Playing on" put
    // over a match hold nothing of it: the match goes on beneath them.
    const ks::HZ* pause = game.find<ks::HZ>();
    const ks::action* scene = game.find<ks::action>();
    if ((pause && pause->Visible) || (scene && scene->Visible)) return true;
    return !game.inFront(*this, {game.find<ks::start>(), game.find<ks::Form4>()});
}

void Form2::cok_Click() {
    if (!cok.Visible || waitsForAnotherScreen()) return;
    Game& g = game;
    cok.Visible = false;
    abc = abc.num() + 1;
    if (chanceSide != 1 && aufg.Caption == PlayerStatus::OnTheField) {
        g.rnd.Randomize();
        if (Int(g.rnd.Rnd() + 0.6) == 1) {
            chance = sat16(chance + 1);
            auto& act = g.action();
            act.Label1[1].Caption = str(chance);
            g.hide(*this);
            act.Left = 0;
            act.Top = 0;
            g.rnd.Randomize();
            int k = CInt(g.rnd.Rnd() * 22);
            for (auto& zone : act.Image16) zone.Enabled = true;
            applyChanceSetup(k);
            ShowAtCorner(g, act);
            return;
        }
    }
    g.rnd.Randomize();
    if (Int(g.rnd.Rnd() + 0.3) == 1) {
        toran.Caption = " GOAL ";
        if (chanceSide == 1) {
            ta.Caption = str(Int(ta.Caption.num()) + 1);
        } else {
            tb.Caption = str(Int(tb.Caption.num()) + 1);
            SoundCue(g, 2);
        }
    } else {
        toran.Caption = " no goal ";
    }
    // Measured on the monotonic clock, so a pause across midnight still ends.
    pauseStart = static_cast<double>(g.clock.monotonicMs());
    pauseArmed = 1;
}

void Form2::Timer1_Timer() {
    if (pauseArmed.num() != 1) return;
    pauseNow = static_cast<double>(game.clock.monotonicMs());
    // Whole seconds, rounded half to even, as the delay settings expect.
    double elapsed = roundHalfEven((pauseNow.num() - pauseStart.num()) / 1000.0);
    if (elapsed >= game.frmMDI().verzog) {
        cok.Visible = false;
        toran.Caption = "";
        cf.Caption = "";
        weiter.Visible = false;
        pauseArmed = 0;
        pauseNow = 0;
        // The player who chose "End game" during the pause still sees the
        // launcher: what the match shows next comes behind it.
        const bool launcherInFront = EndGameLauncherInFront(game);
        playOn();
        KeepEndGameLauncherInFront(game, launcherInFront);
    }
}

void Form2::weiter_Click() {
    if (!weiter.Visible || waitsForAnotherScreen()) return;
    toran.Caption = "";
    playOn();
}

} // namespace ks
