#include "chance/HZ.h"

#include "chance/action.h"
#include "match/Form2.h"
#include "season/Tournament.h"
#include "shell/sound.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

ks::HZ& Game::HZ() { return get<ks::HZ>(); }

// Design values: the board as it looks before the engine first fills it.
HZ::HZ(Game& g) : Screen(g, "HZ") {
    Label5.Caption = "Halftime";
    for (size_t i = 0; i < 2; ++i) {
        st[i].Visible = false;
        Label2[i].Visible = false;
    }
    st[2].Caption = "Score";
    Label3.Caption = "Final score";
    minus.Caption = "-";
    Command1.Caption = "continue";
    // Only a shoot-out shows its result box.
    for (Label* l : resultBox()) l->Visible = false;
}

void HZ::Command1_Click() {
    Game& g = game;
    auto& f2 = g.Form2();
    // The engine starts a match at 45 minutes whenever the bar reads 0, so
    // the bar must never be 0 when play goes on after a pause.
    f2.hze.Value = 46;
    if (Label5.Caption == BreakTitle::Halftime) {
        SoundCue(g, 1);
        f2.halftime = 75;
    } else {
        f2.halftime = 90;
    }
    if (Label5.Caption == BreakTitle::SecondLeg) prepareSecondLeg();
    if (Label5.Caption == BreakTitle::Overtime) {
        SoundCue(g, 1);
        // Extra time counts its own minutes, 1 to 30.
        f2.halftime = 30;
        f2.hze.Value = 1;
        f2.abc = 1;
    }
    if (Label5.Caption == BreakTitle::PenaltyKick) return endAfterShootout();

    // Every other title, unknown ones included, plays on to the next stop.
    for (Label* l : resultBox()) l->Visible = false;
    f2.cok.Visible = false;
    f2.weiter.Visible = false;
    Label1.Caption = "";
    g.hide(*this);
    g.show(f2);
    f2.playOn();
}

void HZ::prepareSecondLeg() {
    Game& g = game;
    auto& f2 = g.Form2();
    SoundCue(g, 1);
    f2.halftime = 45;
    f2.Label2[4].Caption = f2.Label2[4].Caption == "home match" ? "away match" : "home match";

    // A player taken off in the first match is picked anew for the second.
    // The coin continues the running sequence; nothing reseeds it here.
    if (f2.aufg.Caption == PlayerStatus::Replaced) {
        f2.aufg.Caption = CInt(g.rnd.Rnd()) == 1 ? PlayerStatus::OnTheField : PlayerStatus::OnTheBench;
    }
    if (f2.aufg.Caption == PlayerStatus::OnTheField && f2.Spielart >= 0 && f2.Spielart <= 3) {
        auto& f4 = g.Form4();
        size_t c = static_cast<size_t>(f2.Spielart);
        f4.spi[c].Caption = str(roundHalfEven(f4.spi[c].Caption.num() + 1));
        f4.spito[c].Caption = str(roundHalfEven(f4.spito[c].Caption.num() + 1));
    }
    f2.chance = 0;
    g.action().Label1[1].Caption = "0";

    auto& f3 = g.Form3();
    if (f3.wetin.Caption == "Champions league") {
        f3.chpu.Visible = true;
        f3.chpul.Visible = true;
        // A group pairing is two matches of their own: the first one's points
        // are booked now and the second starts from 0:0. Every other tie
        // plays on from the first match's score. A national qualifier is
        // numbered like a group match but earns the club no group points.
        if (f2.Spielart == Competition::European && f2.Label2[1].Caption.num() <= 3) {
            const double own = f2.tb.Caption.num(), opp = f2.ta.Caption.num();
            const int points = own > opp ? 3 : own == opp ? 1 : 0;
            champpunkt = sat16(champpunkt + points);
            f3.chpu.Caption = str(Int(f3.chpu.Caption.num()) + points);
            f2.ta.Caption = "0";
            f2.tb.Caption = "0";
        }
    }
}

void HZ::endAfterShootout() {
    Game& g = game;
    auto& f2 = g.Form2();
    // The final score includes the penalties.
    f2.Label2[2].Caption = Label2[2].Caption;
    f2.Label2[3].Caption = Label2[3].Caption;
    f2.tb.Caption = tb.Caption;
    f2.ta.Caption = ta.Caption;
    ab.Caption = tb.Caption;
    aa.Caption = ta.Caption;
    for (Label* l : {&Label2[2], &Label2[3], &tb, &ta}) l->Visible = false;

    if (f2.Spielart != Competition::National) {
        // Who goes through is the week advance's to judge, from the score.
        Label3.Visible = false;
        f2.Command1.Visible = true;
        f2.cok.Visible = false;
        f2.weiter.Visible = false;
        Label1.Caption = "";
        g.hide(*this);
        g.show(f2);
        return;
    }
    // A knock-out match of the summer tournament: its screen leads on.
    g.hide(f2);
    bookTournamentShootout();
    // The shoot-out came at the last minute of extra time; the next
    // tournament match kicks off from the first minute, as after any result.
    f2.abc = 1;
    f2.matchMinute = 1;
    f2.hze.Value = 0;
    Label3.Visible = false;
    f2.Command1.Visible = false;
    f2.cok.Visible = false;
    f2.weiter.Visible = false;
    Label1.Caption = "";
    g.hide(*this);
}

// ---- the tournament's share ------------------------------------------------
// Only a knock-out match of the summer tournament reaches a shoot-out with the
// national team; the tournament books it and its screen leads on.
void HZ::bookTournamentShootout() { TournamentAfterShootout(game); }

} // namespace ks
