// The strict reader of typed numbers, as the casino's stake box and the
// depot's amount box use it: the input is what the player typed. A text the
// screen refuses must leave the career as it was; one it takes must keep the
// fortune equal to bank + property + shares.

#include "FuzzGame.h"

#include <functional>

#include "core/Text.h"
#include "life/Form5.h"
#include "life/depot.h"
#include "life/frmcasino.h"
#include "shell/Navigation.h"

using namespace ks;
using namespace ks::fuzz;

namespace {

// Enough to buy many pieces and to lose a big stake, not so much that a
// bought or won amount stops being exact in a double.
constexpr const char* kBank = "250000";

// What the snapshot of a saved game leaves out: the screens' own working
// copies of the money lines, and the buttons that close for the week. The
// typed boxes are left out on purpose: a refusal may clear them.
std::vector<std::string> State(Session& s) {
    std::vector<std::string> out = Snapshot(s);
    Form5& f5 = s.game.Form5();
    for (size_t i : {7, 8, 9}) out.push_back("Form5.Label1 " + f5.Label1[i].Caption.str());
    out.push_back("vakt " + f5.vakt.Caption.str());
    for (const Button& b : f5.Command1) out.push_back(std::string("Form5.Command1 ") + (b.Enabled ? "on" : "off"));
    if (const auto* c = s.game.find<frmcasino>()) {
        for (const Label& l : c->Label1) out.push_back("casino " + l.Caption.str() + (l.Visible ? "" : " hidden"));
        for (const auto& b : c->Command1) out.push_back(std::string("bet ") + (b.Enabled ? "on" : "off"));
        out.push_back("ball " + c->Command2.Caption.str() + (c->Command2.Visible ? "" : " hidden"));
    }
    if (const auto* d = s.game.find<depot>()) {
        out.push_back("lq " + d->lq.Caption.str() + " vermogen " + d->vermogen.Caption.str());
        for (const Label& l : d->stuck) out.push_back("stuck " + l.Caption.str());
    }
    return out;
}

double num(const Label& l) { return l.Caption.num(); }

// The fortune line against its parts, with the bank and the shares taken
// from wherever they are kept while a screen works on a copy of them.
void RequireFortune(Session& s, const std::string& where) {
    Form5& f5 = s.game.Form5();
    double bank = num(f5.Label1[7]), shares = num(f5.vakt);
    const auto* d = s.game.find<depot>();
    if (d && d->Visible) {
        bank = num(d->lq);
        shares = num(d->vermogen);
    }
    Require(num(f5.Label1[9]) == bank + num(f5.Label1[8]) + shares,
            where + ": the fortune " + f5.Label1[9].Caption.str() + " is not bank + property + shares");
}

// Runs one press; a box means it was refused and nothing else may have changed.
bool Press(Session& s, const std::string& what, const std::function<void()>& click) {
    const auto before = State(s);
    s.ui.boxes.clear();
    click();
    if (s.ui.boxes.empty()) {
        RequireFortune(s, what);
        return true;
    }
    Require(s.ui.boxes.size() == 1, what + " gave more than one box");
    RequireSame(before, State(s), what + " was refused but changed the career");
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);

    Session s;
    s.startCareer();
    Form5& f5 = s.game.Form5();
    f5.Label1[7].Caption = kBank;
    f5.Label1[9].Caption = str(num(f5.Label1[7]) + num(f5.Label1[8]) + num(f5.vakt));
    RequireFortune(s, "the start");

    // The casino: a stake on red.
    f5.Command1_Click(0);
    frmcasino& c = s.game.frmcasino();
    Require(c.Visible, "the casino did not open");
    c.Text1.Text = typed;
    const double bank = num(f5.Label1[7]);
    if (Press(s, "the stake", [&] { c.Command1_Click(0); })) {
        const auto stake = typedNumber(typed);
        Require(stake && *stake >= 1 && *stake == Int(*stake) && *stake <= bank, "a stake was taken that is none");
        const double moved = num(f5.Label1[7]) - bank;
        Require(moved == *stake || moved == -*stake, "a spin moved the bank by other than the stake");
    }
    c.end_Click();

    // The depot: the same text bought, then sold, of one company.
    const size_t company = size % 4;
    ScreenSwitch(s.game, f5);
    f5.Command2_Click();
    depot& d = s.game.depot();
    Require(d.Visible, "the depot did not open");
    d.Text1[company].Text = typed;
    const double pieces = num(d.stuck[company]);
    const bool bought = Press(s, "the buy", [&] { d.Command1_Click(static_cast<int>(company)); });
    if (bought) {
        const auto n = typedNumber(typed);
        Require(n && *n >= 0, "a buy was taken that is no amount");
        Require(num(d.stuck[company]) == pieces + Int(*n), "a buy added other than the whole pieces typed");
    }
    d.Text1[company].Text = typed;
    const bool sold = Press(s, "the sale", [&] { d.Command2_Click(static_cast<int>(company)); });
    Require(!bought || sold, "what was just bought could not be sold");
    if (sold) Require(num(d.stuck[company]) == pieces, "selling what was bought did not give back the pieces");
    d.Command3_Click();
    RequireFortune(s, "back from the depot");
    return 0;
}
