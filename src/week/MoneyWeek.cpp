// The money block of the week's news: one event of a fixed list, booked on
// the bank account and the fortune alike. Some events take money without
// looking at the balance; a negative account is the player's to repair.

#include <string>

#include "chance/erg.h"
#include "life/Form5.h"
#include "shell/frmMDI.h"
#include "shell/sound.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "week/Week.h"
#include "week/WeekNews.h"

namespace ks {

namespace {

// Each call replaces the result caption, so the last Line before returning is what the player
// reads.
void Line(Game& g, const std::string& text) { g.erg().fin.Caption = text; }

// The same amount on the bank account and then on the fortune; each write
// runs the private screen's hook. `whole` cuts the old values to whole euros first.
void Book(Game& g, double x, bool whole = false) {
    auto& f5 = g.Form5();
    // With whole set, a balance of 1234.56 is read as 1234 before x is added, so the booked result
    // drops its fraction.
    auto value = [whole](const Label& l) { return whole ? Int(l.Caption.num()) : l.Caption.num(); };
    // Label1[7] holds the bank account and Label1[9] the fortune; both get the same x, so a loss
    // lowers both even when the bank goes below zero.
    f5.book(value(f5.Label1[7]) + x, value(f5.Label1[9]) + x);
}

// The wife's contentment moves, her sound plays and her mood shows.
void WifeFeels(Game& g, int by, int sound) {
    auto& f5 = g.Form5();
    // sat16 keeps contentment inside the 16-bit range instead of letting it wrap.
    f5.content = sat16(f5.content + by);
    SoundCue(g, sound);
    // frau redraws the mood from the new contentment, so the change must come before this call.
    f5.frau(f5.content);
}

} // namespace

void MoneyWeekEvents(Game& g) {
    Line(g, "no news");
    // Only r from 1 to 11 picks an event; every other value leaves "no news".
    const int r = CInt(FreshDraw(g) * 26);
    if (r == 0) return;
    if (r >= 12) {
        Line(g, "no news");
        return;
    }
    auto& f5 = g.Form5();
    // The balance is read once, before any booking, so every guard below checks the start-of-week
    // amount.
    const double bank = f5.Label1[7].Caption.num();
    const double salary = f5.Label1[6].Caption.num();
    const double strength = Int(g.Form3().Label1[3].Caption.num());
    const double age = g.frmMDI().Label3.Caption.num();
    const double season = g.Form4().saison.Caption.num();
    const bool married = Married(g);
    // A ticked Check2 turns speculation on; without it events 3 to 6 book nothing.
    const bool risk = f5.Check2.Value == 1;

    switch (r) {
    case 1: {
        // For a salary of 3000 the payment is 1500 plus up to three more after rounding, booked
        // with whole euros.
        const double x = CLng(salary * 0.5 + FreshDraw(g) * 3);
        Line(g, strength >= 45 ? "Special Bonus by the sponsor " + str(x) + "."
                               : "You sign a private sponsoring contract. One-time payment: " + str(x) + ".");
        Book(g, x, true);
        break;
    }
    case 2:
        Line(g, strength <= 45
                    ? "Your team is in financial trouble. The team council agrees to donate 2000 per player."
                    : "The team council agrees upon a donation of 2000 per player for charity.");
        Book(g, -2000);
        break;
    case 3:
        // An event whose guard fails breaks out with the "no news" line still shown.
        if (!risk || bank <= 5000) break;
        Line(g, "You speculate with real estate investments and lose 1/4 of your credit balance - bad luck!");
        // For a bank of 8000 this books -2000 on both accounts.
        Book(g, -Int(bank / 4));
        break;
    case 4:
    case 5: {
        if (!risk) break;
        // A draw of 0.2 gives 2000 for real estate (r 4) and 5000 for pig halves (r 5).
        const double y = CInt(FreshDraw(g) * 5 + (r == 4 ? 1 : 4)) * 1000.0;
        Line(g, r == 4 ? "You speculate with real estate investments and win - who'd have thought it " + str(y) + "."
                       : "You speculate with pig halves (futures) and win - who'd have thought of that - " + str(y) +
                             ".");
        Book(g, y);
        break;
    }
    case 6:
        if (!risk || bank < 3000) break;
        Line(g, "You speculate with orange juice (futures) and lose 3000 - bad luck!");
        Book(g, -3000);
        break;
    case 7:
        // A second draw must round to 1 as well, so married players with money meet this event
        // only part of the time.
        if (bank < 1000 || !married || CInt(FreshDraw(g)) != 1) break;
        Line(g, "Your wife has made a little shopping spree - she's happy, you're not quite. Cost: 5000");
        Book(g, -5000);
        WifeFeels(g, 1, 25);
        break;
    case 8:
        if (!married) break;
        // In seasons 1 and 2 the wife inherits; from the third season on she gets jealous instead.
        if (season <= 2) {
            Line(g, "Your wife has raked in a small inheritance. You receive 10000, but she mourns the death of her "
                    "relative.");
            Book(g, 10000);
            WifeFeels(g, -1, 26);
        } else {
            Line(g, "Your wife is very jealous and can't cope with your popularity. She eases her frustration by going "
                    "shopping: 3000");
            // Her mood sinks before the bill comes.
            f5.content = sat16(f5.content - 1);
            Book(g, -3000);
            // A change of 0 only plays the sound and shows the mood after the drop made above.
            WifeFeels(g, 0, 26);
        }
        break;
    case 9:
        if (bank < 5000) break;
        if (married) {
            Line(g, "You take your wife out to a famous restaurant. She's happy. The bill's just about 1000.");
            // The married evening only moves contentment; no money is booked here.
            WifeFeels(g, 1, 27);
        } else {
            Line(g, "You've had a gread night out. The next morning: Your watch, money and clothes are gone! Cost: 5000.");
            Book(g, -5000);
        }
        break;
    case 10:
        // Only single players pay for the lifestyle.
        if (bank < 7000 || married) break;
        Line(g, "Your excessive lifestyle hits your bank account. Cost: 7000. You should find yourself a wife!");
        Book(g, -7000);
        break;
    case 11:
        if (bank < 20000) break;
        Line(g, age <= 22 ? "A buddy of you helped you filing your taxes. That cost you 10.000."
                          : "You start thinking about your financial security after the end of your career. A bad "
                            "life insurance costs you 10.000.");
        // Age only changes the wording; the cost of 10000 is booked in whole euros.
        Book(g, -10000, true);
        break;
    // Values of r outside 1 to 11 have already returned, so this branch is not reached.
    default: break;
    }
}

} // namespace ks
