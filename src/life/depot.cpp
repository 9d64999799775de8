#include "life/depot.h"

#include <algorithm>

#include "life/Form5.h"
#include "life/Shares.h"
#include "shell/Navigation.h"

namespace ks {

ks::depot& Game::depot() { return get<ks::depot>(); }

// Design values: a new career starts with every company at its start price,
// which is also its highest and lowest so far, and no pieces.
depot::depot(Game& g) : Screen(g, "depot") {
    static const char* const captions[7] = {
        "Depository",          "Max. price per share:", "Current price per share:", "Min. price per share:",
        "Fortune in shares:", "Pieces:",               "",
    };
    for (size_t i = 0; i < 7; ++i) Label1[i].Caption = captions[i];
    Label1[6].Visible = false;
    for (size_t i = 0; i < 4; ++i) {
        const ShareCompany& c = ShareCompanies()[i];
        Label1[7 + 2 * i].Caption = c.sector;
        Label1[8 + 2 * i].Caption = c.name;
        stuck[i].Caption = "0";
        tkurs[i].Caption = str(c.startPrice);
        mkurs[i].Caption = str(c.startPrice);
        lkurs[i].Caption = str(c.startPrice);
        Text1[i].Text = "0";
        Command1[i].Caption = "buy";
        Command2[i].Caption = "sell";
    }
    lq.Caption = "0";
    vermogen.Caption = "0";
    Command3.Caption = "back";
    nTb.Caption = "Liquid funds:";
}

namespace {
// Money and pieces are whole numbers; sums of them are kept in 64 bits, so a
// large depot is neither cut off nor wrapped.
int64_t whole(const HookedText& t) { return sat64(Int(t.num())); }
} // namespace

void Form5::Command2_Click() {
    if (workingCopyOpen()) return;
    NavigationLock(game, 2, 19, LockAllItems);
    auto& d = game.depot();
    d.vermogen.Caption = vakt.Caption;
    d.lq.Caption = Label1[7].Caption;
    ShowAtCorner(game, d);
}

std::optional<double> depot::amount(size_t i) {
    std::optional<double> n = typedNumber(Text1[i].Text.str());
    // A negative amount would trade backwards: a buy that pays out, a sale
    // that costs. It is no amount at all.
    if (!n || *n < 0) {
        game.ui.msgBox("Please enter an amount.", "No amount", MsgButtons::OK);
        Text1[i].Text = "0";
        return std::nullopt;
    }
    return Int(*n);
}

void depot::Command1_Click(int Index) {
    if (Index < 0 || Index >= 4) return;
    size_t i = static_cast<size_t>(Index);
    std::optional<double> n = amount(i);
    if (!n) return;
    double funds = Int(lq.Caption.num());
    double price = tkurs[i].Caption.num();
    // The cost must stay below the funds, so the box's value is compared
    // before it becomes a count of pieces.
    if (Int(price * *n) < funds) {
        int64_t cost = sat64(price * *n);
        // Like the bank account, the depot holds no more than its ceiling.
        if (static_cast<double>(add64(whole(vermogen.Caption), cost)) > AccountCeiling) {
            game.ui.msgBox("Your depot can't hold that much!", "Wrong quantity", MsgButtons::OK);
            return;
        }
        stuck[i].Caption = str(add64(whole(stuck[i].Caption), sat64(*n)));
        lq.Caption = str(add64(sat64(funds), -cost));
        vermogen.Caption = str(add64(whole(vermogen.Caption), cost));
    } else {
        game.ui.msgBox("You don't have enough money", "No money", MsgButtons::OK);
    }
}

void depot::Command2_Click(int Index) {
    if (Index < 0 || Index >= 4) return;
    size_t i = static_cast<size_t>(Index);
    std::optional<double> n = amount(i);
    if (!n) return;
    double price = tkurs[i].Caption.num();
    if (*n <= Int(stuck[i].Caption.num())) {
        int64_t pieces = sat64(*n);
        // A depot held at its ceiling is worth more than it holds, and pays
        // out no more than that: what leaves the depot is what the account
        // takes, so the two keep their sum and the fortune stays bank +
        // property + shares.
        int64_t proceeds = std::min(sat64(price * *n), std::max<int64_t>(0, whole(vermogen.Caption)));
        // The proceeds go to the bank account, which holds no more than its ceiling.
        if (static_cast<double>(add64(whole(lq.Caption), proceeds)) > AccountCeiling) {
            game.ui.msgBox("Your bank account can't hold that much money!", "Wrong quantity", MsgButtons::OK);
            return;
        }
        stuck[i].Caption = str(add64(whole(stuck[i].Caption), -pieces));
        lq.Caption = str(add64(whole(lq.Caption), proceeds));
        vermogen.Caption = str(add64(whole(vermogen.Caption), -proceeds));
    } else {
        game.ui.msgBox("You don't have enough shares!", "Wrong quantity", MsgButtons::OK);
    }
}

void depot::Command3_Click() {
    NavigationUnlock(game, 2, 19, LockAllItems);
    auto& f5 = game.Form5();
    f5.vakt.Caption = vermogen.Caption;
    f5.Label1[7].Caption = lq.Caption;
    game.hide(*this);
    ShowAtCorner(game, f5);
}

} // namespace ks
