/*
 * Runs the casino's single spin of red or black against the private screen's bank account.
 * GoToCasino locks the navigation and enables the two bet buttons; Command1_Click checks the
 * stake, draws the ball, shows the result and books the win or loss on Form5; end_Click unlocks
 * the navigation and brings the private screen back. A spin disables both bet buttons, so no
 * second spin is possible until GoToCasino runs again. The lock and unlock use the same arguments
 * and must stay paired.
 */
#include "life/frmcasino.h"

#include <algorithm>

#include "life/Form5.h"
#include "shell/Navigation.h"
#include "shell/sound.h"

namespace ks {

// Each call returns the same shared screen held by the game, so every caller sees the same state.
ks::frmcasino& Game::frmcasino() { return get<ks::frmcasino>(); }

namespace {
constexpr int kCasinoSound = 8;

// Label1[0] is never touched, so the "Stake:" label beside the input stays visible while the
// result labels and the ball's field are hidden.
void showResult(frmcasino& c, bool on) {
    c.Command2.Visible = on;
    for (size_t i = 1; i < c.Label1.size(); ++i) c.Label1[i].Visible = on;
}
} // namespace

frmcasino::frmcasino(Game& g) : Screen(g, "frmcasino") {
    Text1.Text = "0";
    Command1[0].BackColor = CasinoColour::Red;
    Command1[1].BackColor = CasinoColour::Black;
    static const char* const captions[8] = {"Stake:", "The ball falls on:", "Stake:", "Profit:", "Total:", "", "", ""};
    // The captions array has exactly as many entries as Label1, and slots 5 to 7 start empty until
    // a spin fills them.
    for (size_t i = 0; i < Label1.size(); ++i) Label1[i].Caption = captions[i];
    end.Caption = "End";
}

void frmcasino::Form_Load() {
    showResult(*this, false);
    Top = 0;
}

void GoToCasino(Game& g) {
    SoundCue(g, kCasinoSound);
    // Must be matched by the NavigationUnlock in end_Click with the same arguments.
    NavigationLock(g, 2, 19, LockAllItems);
    auto& c = g.frmcasino();
    c.Command1[0].Enabled = true;
    c.Command1[1].Enabled = true;
    ShowAtCorner(g, c);
    g.hide(g.Form5());
}

void frmcasino::Command1_Click(int Index) {
    // Bets come only from index 0 or 1, and only while that button is enabled, which is true only
    // between GoToCasino and the next spin.
    if (Index < 0 || Index > 1 || !Command1[static_cast<size_t>(Index)].Enabled) return;
    Command2.Caption = "";
    // Text that does not read as a number is refused and the field is cleared; the caption reset
    // above happens first, so a stale bank message never stays on the ball's field.
    std::optional<double> typed = typedNumber(Text1.Text.str());
    if (!typed) {
        game.ui.msgBox("Please enter an amount.", "No amount", MsgButtons::OK);
        Text1.Text = "";
        return;
    }
    stake = *typed;
    // Whole euros only: every later reader of the bank line keeps only the
    // whole part, so a fraction booked here would drift the fortune away
    // from bank + property + shares.
    if (stake < 1 || stake != Int(stake)) {
        game.ui.msgBox("Invalid", "Invalid", MsgButtons::OK);
        return;
    }
    auto& f5 = game.Form5();
    // The stake is checked against the bank line alone, not the whole fortune.
    if (f5.Label1[7].Caption.num() < stake) {
        game.ui.msgBox("You don't own that much money.", "Invalid", MsgButtons::OK);
        return;
    }
    betcolour = static_cast<int16_t>(Index);
    game.rnd.Randomize();
    // CInt rounds a draw in [0,1) to 0 or 1, giving red or black. For example, 0.7 gives 1, which
    // is black.
    ballcolour = CInt(game.rnd.Rnd());
    ballnumber = CInt(8 * game.rnd.Rnd());
    Label1[1].Visible = true;
    Command2.Visible = true;
    // The draw 8 × Rnd rounds to 0 to 8, and 7 or 8 (for example 0.9 × 8 = 7.2, which rounds to 7)
    // sends the ball to the bank. Colour 3 can never equal a bet of 0 or 1, so every bet loses.
    if (ballnumber >= 7) {
        ballcolour = 3;
        Command2.BackColor = CasinoColour::Bank;
        Command2.Caption = "0 - The bank says: Thank you!";
    }
    if (ballcolour == 0) Command2.BackColor = Command1[0].BackColor;
    if (ballcolour == 1) Command2.BackColor = Command1[1].BackColor;
    showResult(*this, true);
    Label1[5].Caption = Text1.Text;
    const double bank = f5.Label1[7].Caption.num();
    if (ballcolour == betcolour) {
        // The bank pays a win only up to the account's ceiling; the profit
        // shown is what it pays.
        const double profit = std::min(stake, std::max(0.0, AccountCeiling - bank));
        Label1[6].Caption = profit == stake ? Text1.Text.str() : str(profit);
        spinresult = stake + profit;
        Label1[7].Caption = str(spinresult);
        // Bank and fortune move by the same amount, so the fortune stays equal to its parts.
        f5.book(bank + profit, f5.Label1[9].Caption.num() + profit);
    } else {
        spinresult = -stake;
        Label1[6].Caption = str(spinresult);
        Label1[7].Caption = str(spinresult);
        f5.book(bank + spinresult, f5.Label1[9].Caption.num() + spinresult);
    }
    Command1[0].Enabled = false;
    Command1[1].Enabled = false;
    // The private screen's Command1[0] is disabled as well, in the same step that closes the bets.
    f5.Command1[0].Enabled = false;
}

void frmcasino::end_Click() {
    NavigationUnlock(game, 2, 19, LockAllItems);
    showResult(*this, false);
    game.hide(*this);
    ShowAtCorner(game, game.Form5());
}

} // namespace ks
