/*
 * Runs the public-relations shop and the celebrity advisers, both paid from lq, a working copy of
 * the bank account. Form5::Command3_Click copies the bank into lq, locks the navigation and opens
 * the screen. Each purchase or advice checks lq, deducts its cost, disables its own button and
 * draws a random number that picks the outcome from fixed tables. Command1_Click ("End") writes lq
 * back to the bank, recomputes the fortune, enables every button again and unlocks the navigation.
 * As a result, each button works once per visit, and nothing reaches Form5's bank until "End" is
 * pressed.
 */
#include "life/geldpunkt.h"

#include "life/Form5.h"
#include "match/Form1.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"

namespace ks {

// Returns the one shared screen, so the balance that the opener copies in is the same one the
// handlers spend.
ks::geldpunkt& Game::geldpunkt() { return get<ks::geldpunkt>(); }

namespace {

// One possible outcome of a purchase: taken when the draw is below `below`
// (the rows of a purchase are in rising order, the last one catches the rest).
struct Outcome {
    // A row is taken when it is the first whose bound is above the draw. A bound of 2 is above
    // every draw, so a row with that bound always ends the search, and rows after it are never
    // reached.
    double below;
    const char* text;
    int effect; // +1 / +2 raise, -1 lower, 0 nothing
};

struct PrPurchase {
    const char* caption;
    int cost;
    // A member pointer selects which of Form4's popularity labels the purchase changes.
    Label Form4::*popularity;
    std::array<Outcome, 3> outcomes; // unused rows have no text
};

const std::array<PrPurchase, 5>& PrPurchases() {
    static const std::array<PrPurchase, 5> list{{
        {"Host a press party (Cost: 20.000)", 20000, &Form4::prbo,
         {{{0.3, "The press reception was a total disaster. Your popularity doesn't change.", 0},
           {0.7, "The press reception was a success. Your popularity with the press increases.", 1},
           {2, "The press reception was a complete success. Your popularity with the press increases considerably.", 2}}}},
        {"A little present for the coach (Cost: 5.000)", 5000, &Form4::trbo,
         {{{0.6, "The coach isn't too enthusiastic about your present, you've got come up with something better next time.", 0},
           {2, "The coach likes your present. Of course he cannot be bribed but your popularity increases.", 1},
           {2, nullptr, 0}}}},
        {"A big present for the coach (Cost: 10.000)", 10000, &Form4::trbo,
         {{{0.3, "The coach isn't too enthusiastic about your 'exaggerated' present, you've got to come up with something better next time.", 0},
           {2, "The coach likes your exclusive present. Of course he cannot be bribed but your popularity increases.", 1},
           {2, nullptr, 0}}}},
        {"Organize a fan club event (Cost: 10.000)", 10000, &Form4::fabo,
         {{{0.4, "The fans are disappointed by your behavior on the club event.", -1},
           {0.7, "The fans liked the event. Your popularity increases.", 1},
           {2, "The fan club event was a complete success. Your popularity increases considerably.", 2}}}},
        {"Presents for the National Coach (Cost: 30.000)", 30000, &Form4::nabo,
         {{{0.6, "he national coach is horrified. He cannot be bribed anyway. Your present is donated for caritative purposes.", -1},
           {2, "The national coach likes your exclusive present. Of course he cannot be bribed but your popularity increases.", 1},
           {2, nullptr, 0}}}},
    }};
    return list;
}

struct Adviser {
    const char* caption;
    int cost;
    // Worked example: a threshold of 0.4 and a draw of 0.55 means the advice works; a draw of 0.3
    // means it fails.
    double threshold; // the advice helps when the draw is at least this
    int bonus;
    const char* success;
    const char* failure;
};

const std::array<Adviser, 5>& Advisers() {
    static const std::array<Adviser, 5> list{{
        {"McFarrow the Bull (costs: 3000)", 3000, 0.6, 1,
         "The fighting spirit of McFarrow gives you a boost. Training bonus +1.",
         "It wasn't new to you that man-to-man confrontations are among the most important things in football."},
        {"Scorer Rory Dallowby (Cost: 5000)", 5000, 0.4, 1,
         "The competent advice of Rory Dallowby shows its effects. Training bonus +1.",
         "You knew the definition of offside before already."},
        {"goalfox Tavo (Cost: 8000)", 8000, 0.6, 2,
         "The stories about phantastic bicycle kicks motivate you. Training bonus +2.",
         "You knew before, too, that the ball is round and the match lasts 90 minutes."},
        {"Emperor Haldenbrook (Cost: 15000)", 15000, 0.4, 2,
         "The accumulated experience of the Emperor is immensely of use for you. Training bonus +2.",
         "Let's wait and see. You knew before that a striker should be able to tell his goal from the opponent's goal."},
        {"Soccer God Calvaroso (Cost: 20000)", 20000, 0.4, 3,
         "You receive important advice in the area of playing tactics and overview. Training bonus +3.",
         "Stories of drugs, overweight and 'The Hand of God' don't help you a lot."},
    }};
    return list;
}

// Raises stop at 20 (a value already above it comes back to 20); a lowering
// leaves a negative value alone.
void applyEffect(Label& popularity, int effect) {
    // Worked example: v = 19 with effect +2 gives 20, and v = 17 gives 19. An effect of 0 changes
    // nothing. A lowering takes 0 to -1, while -1 stays at -1.
    double v = popularity.Caption.num();
    if (effect > 0) {
        popularity.Caption = v <= 20 - effect ? str(Int(v) + effect) : std::string("20");
    } else if (effect < 0 && v >= 0) {
        popularity.Caption = str(Int(v) - 1);
    }
}

void addWhole(Label& l, int by) { l.Caption = str(Int(l.Caption.num()) + by); }

// The balance is enough, or the player is told.
bool canPay(geldpunkt& s, int cost) {
    // Only the whole part of the balance counts, so 4999.9 cannot pay for something that costs
    // 5000.
    if (Int(s.lq.Caption.num()) >= cost) return true;
    s.game.ui.msgBox("You don't have enough money ", "No money", MsgButtons::OK, MsgIcon::Information);
    return false;
}

void pay(geldpunkt& s, int cost) { s.lq.Caption = str(Int(s.lq.Caption.num()) - cost); }

} // namespace

geldpunkt::geldpunkt(Game& g) : Screen(g, "geldpunkt") {
    lq.Caption = "0";
    Label1.Caption = "Account balance:";
    Label3[0].Caption = "Seeking advice from football celebrities";
    Label3[1].Caption = "Increase your popularity by:";
    // Button i is captioned from table row i, and the handlers use the same index, so caption,
    // cost and outcome always match.
    for (size_t i = 0; i < 5; ++i) {
        Command2[i].Caption = PrPurchases()[i].caption;
        Command3[i].Caption = Advisers()[i].caption;
    }
    Command1.Caption = "End";
}

void Form5::Command3_Click() {
    // A second press while the screen is open, or while workingCopyOpen() reports true, does
    // nothing, so lq is never overwritten with the bank during a visit.
    if (!Command3.Enabled || workingCopyOpen()) return;
    Command3.Enabled = false;
    NavigationLock(game, 2, 19, LockAllItems);
    auto& s = game.geldpunkt();
    // The balance is copied in here; spending changes only this copy until "End".
    s.lq.Caption = Label1[7].Caption;
    s.Label4.Caption = game.frmMDI().Label2.Caption;
    ShowAtCorner(game, s);
}

void geldpunkt::Command2_Click(int Index) {
    if (Index < 0 || Index >= 5 || !Command2[static_cast<size_t>(Index)].Enabled) return;
    const PrPurchase& p = PrPurchases()[static_cast<size_t>(Index)];
    // A refused payment leaves the button enabled and the balance unchanged.
    if (!canPay(*this, p.cost)) return;
    pay(*this, p.cost);
    Command2[static_cast<size_t>(Index)].Enabled = false;
    game.rnd.Randomize();
    double r = game.rnd.Rnd();
    // Worked example: a press party with a draw of 0.5 is not below 0.3 but is below 0.7, so the
    // second row applies and popularity with the press rises by 1.
    for (const Outcome& o : p.outcomes)
        if (r < o.below) {
            Label2.Caption = o.text;
            applyEffect(game.Form4().*p.popularity, o.effect);
            break;
        }
}

void geldpunkt::Command3_Click(int Index) {
    if (Index < 0 || Index >= 5 || !Command3[static_cast<size_t>(Index)].Enabled) return;
    const Adviser& a = Advisers()[static_cast<size_t>(Index)];
    auto& f1 = game.Form1();
    // When Form1's Command1 is disabled, the advice is refused before any charge, and the button
    // stays available.
    if (!f1.Command1.Enabled) {
        Label2.Caption = "You should seek for advice only if you are able to make use of it in training.";
        return;
    }
    if (!canPay(*this, a.cost)) return;
    Command3[static_cast<size_t>(Index)].Enabled = false;
    pay(*this, a.cost);
    game.rnd.Randomize();
    if (game.rnd.Rnd() >= a.threshold) {
        Label2.Caption = a.success;
        // The bonus is added to three Form1 labels at once, so they stay in step.
        addWhole(f1.bonus[0], a.bonus);
        addWhole(f1.train, a.bonus);
        addWhole(f1.Label5[5], a.bonus);
    } else {
        Label2.Caption = a.failure;
    }
}

void geldpunkt::Command1_Click() {
    Label2.Caption = "";
    for (auto& b : Command2) b.Enabled = true;
    for (auto& b : Command3) b.Enabled = true;
    auto& f5 = game.Form5();
    // The balance is written back as a whole number, because only whole euros are booked.
    f5.Label1[7].Caption = str(Int(lq.Caption.num()));
    // The fortune is recomputed as the sum of vakt, the bank line and Label1[8], so any spending
    // shows up in it.
    f5.Label1[9].Caption =
        str(Int(f5.vakt.Caption.num()) + Int(f5.Label1[7].Caption.num()) + Int(f5.Label1[8].Caption.num()));
    NavigationUnlock(game, 2, 19, LockAllItems);
    game.hide(*this);
    ShowAtCorner(game, f5);
}

} // namespace ks
