/*
 * Checks the share depot: its start state, the weekly price walk run by UpdateSharePrices, the
 * share value that walk writes to the private screen, and buying, selling and going back through
 * the depot's buttons. A scripted random source supplies one draw per company in index order.
 * Table cases discard the depot first, so each starts from the start prices. Trading cases open
 * the depot through the private screen and check that money only moves between bank funds and
 * shares.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "life/Form5.h"
#include "life/Shares.h"
#include "life/depot.h"
#include "shell/Navigation.h"
#include "support/Fakes.h"

using namespace ks;

using Depot = test::GameFixture;

// Each of the four companies starts with the same caption in its current (tkurs), highest (mkurs)
// and lowest (lkurs) column, with no pieces held and 0 in its amount box.
TEST_F(Depot, ANewCareerStartsAtTheStartPricesWithNoPieces) {
    auto& d = game.depot();
    const char* prices[4] = {"14", "40", "70", "120"};
    const char* names[4] = {"velmor", "RU Zivade", "DOZ", "DAZ"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(d.tkurs[i].Caption, prices[i]);
        EXPECT_EQ(d.mkurs[i].Caption, prices[i]);
        EXPECT_EQ(d.lkurs[i].Caption, prices[i]);
        EXPECT_EQ(d.stuck[i].Caption, "0");
        EXPECT_EQ(d.Text1[i].Text, "0");
        // Names sit in every second label from 8, so company 3 reads Label1[14].
        EXPECT_EQ(d.Label1[8 + 2 * i].Caption, names[i]);
    }
    EXPECT_FALSE(d.inSwitchSet());
    EXPECT_FALSE(d.Visible);
}

// Each case sets one company's three columns to before and scripts its draw. The walk must give
// the listed price, and low or high follows only when the new price passes it. For example 300
// with draw 0.125 falls to 288, so low drops to 288 and high stays 300.
TEST_F(Depot, TheWeeklyWalkMovesEachPriceByItsDraw) {
    // The company's price before, the draw of its turn (the other three draw
    // 0.5, which leaves a price alone), and the three prices after.
    struct Case {
        const char* what;
        size_t i;
        int before;
        double draw;
        const char *price, *low, *high;
    } cases[] = {
        {"at the floor: doubles", 0, 1, 0.5, "2", "1", "2"},
        {"DAZ at its floor", 3, 10, 0.5, "20", "10", "20"},
        {"at the ceiling: falls to the floor", 1, 1000, 0.999, "3", "3", "1000"},
        {"DAZ at its ceiling", 3, 10000, 0.5, "10", "10", "10000"},
        {"above the ceiling for a week", 0, 990, 0.999, "1155", "990", "1155"},
        {"price = divisor moves by d: 12.5 rounds to 12", 0, 300, 0.125, "288", "288", "300"},
        {"d = 12", 0, 300, 0.625, "312", "300", "312"},
        {"37.5 rounds to 38", 0, 300, 0.375, "262", "262", "300"},
        {"k = 0 leaves it", 0, 300, 0.0, "300", "300", "300"},
        {"DAZ at its divisor", 3, 600, 0.875, "638", "600", "638"},
        {"42.5 rounds to 42", 1, 40, 0.75, "42", "40", "42"},
        {"largest fall", 2, 6, 0.49, "5", "5", "6"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Discarding the depot gives a fresh one at the start prices; without this the previous
        // case's columns would carry into this one.
        game.unload<depot>();
        auto& d = game.depot();
        d.tkurs[c.i].Caption = str(c.before);
        d.lkurs[c.i].Caption = str(c.before);
        d.mkurs[c.i].Caption = str(c.before);
        // One draw per company in index order; 0.5 for the others keeps their prices out of the
        // check.
        for (size_t k = 0; k < 4; ++k) rnd.push({k == c.i ? c.draw : 0.5});
        // The walk reseeds once per company, so four times a week; the count is taken as a
        // difference because the fixture keeps counting across cases.
        int reseeds = rnd.reseeds;
        UpdateSharePrices(game);
        EXPECT_EQ(rnd.reseeds - reseeds, 4);
        EXPECT_EQ(d.tkurs[c.i].Caption, c.price);
        EXPECT_EQ(d.lkurs[c.i].Caption, c.low);
        EXPECT_EQ(d.mkurs[c.i].Caption, c.high);
    }
}

// From 14, 40, 70 and 120 the draws give 15, 39, 70 and 130. velmor and DAZ rise and lift only
// their high, RU Zivade falls and lowers only its low, and DOZ stays put.
TEST_F(Depot, AtTheStartARiseMovesOnlyTheHighestAndAFallOnlyTheLowest) {
    auto& d = game.depot();
    rnd.push({0.625, 0.125, 0.5, 0.999});
    UpdateSharePrices(game);
    const char* price[4] = {"15", "39", "70", "130"};
    const char* high[4] = {"15", "40", "70", "130"};
    const char* low[4] = {"14", "39", "70", "120"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(d.tkurs[i].Caption, price[i]) << i;
        EXPECT_EQ(d.mkurs[i].Caption, high[i]) << i;
        EXPECT_EQ(d.lkurs[i].Caption, low[i]) << i;
    }
}

TEST_F(Depot, TheShareValueIsThePiecesTimesTheNewPrices) {
    auto& d = game.depot();
    auto& f5 = game.Form5();
    f5.vakt.Caption = "999";
    rnd.push({0.5, 0.5, 0.5, 0.5});
    UpdateSharePrices(game);
    EXPECT_EQ(f5.vakt.Caption, "0") << "no pieces, even if the depot was never opened";

    const char* pieces[4] = {"10", "0", "3", "1"};
    for (size_t i = 0; i < 4; ++i) d.stuck[i].Caption = pieces[i];
    rnd.push({0.5, 0.5, 0.5, 0.999}); // DAZ 120 -> 130
    UpdateSharePrices(game);
    // 10 × 14 + 3 × 70 + 1 × 130 = 480, using the week's new DAZ price; RU Zivade, with no pieces,
    // adds nothing.
    EXPECT_EQ(f5.vakt.Caption, str(10 * 14 + 3 * 70 + 130));

    // Beyond 32 bits the value is still exact.
    d.stuck[3].Caption = "100000000";
    rnd.push({0.5, 0.5, 0.5, 0.5});
    UpdateSharePrices(game);
    // 100000000 × 130 + 350 = 13000000350 needs more than 32 bits, so the expected value is built
    // in int64_t.
    EXPECT_EQ(f5.vakt.Caption, str(int64_t{10 * 14 + 3 * 70} + int64_t{100000000} * 130));
}

// Runs 600 weeks with held pieces and checks after each week that every price stays at or above
// its company's floor and between its low and high marks, and that the share value equals pieces
// times price summed.
TEST_F(Depot, ManyWeeksKeepThePricesWithinTheirMarks) {
    auto& d = game.depot();
    const char* pieces[4] = {"7", "3", "0", "2"};
    for (size_t i = 0; i < 4; ++i) d.stuck[i].Caption = pieces[i];
    double r = 0.0;
    for (int week = 0; week < 600; ++week) {
        for (int k = 0; k < 4; ++k) {
            // Adding a fixed step and wrapping at 1 keeps each draw in [0, 1) and spreads the
            // draws over that range instead of repeating one value.
            r = std::fmod(r + 0.6180339887, 1.0);
            rnd.push({r});
        }
        UpdateSharePrices(game);
        long sum = 0;
        for (size_t i = 0; i < 4; ++i) {
            double p = d.tkurs[i].Caption.num();
            ASSERT_GE(p, ShareCompanies()[i].floor) << week;
            ASSERT_LE(d.lkurs[i].Caption.num(), p) << week;
            ASSERT_GE(d.mkurs[i].Caption.num(), p) << week;
            sum += static_cast<long>(d.stuck[i].Caption.num() * p);
        }
        ASSERT_EQ(game.Form5().vakt.Caption, str(static_cast<double>(sum))) << week;
    }
}

namespace {

// The depot opened from the private screen with a bank account and pieces of velmor at 14.
class Trading : public test::GameFixture {
protected:
    // Sets the bank and velmor's pieces, derives the share value at velmor's start price 14 and
    // the fortune as bank plus that value, then opens the depot from the private screen. For
    // open("5000", "10") that gives shares 140 and fortune 5140.
    depot& open(const char* bank, const char* pieces = "0") {
        auto& f5 = game.Form5();
        f5.Label1[7].Caption = bank;
        game.depot().stuck[0].Caption = pieces;
        f5.vakt.Caption = str(14 * game.depot().stuck[0].Caption.num());
        f5.Label1[9].Caption = str(f5.Label1[7].Caption.num() + f5.vakt.Caption.num());
        ScreenSwitch(game, f5);
        f5.Command2_Click();
        return game.depot();
    }
};

} // namespace

TEST_F(Trading, OpeningTakesOverTheBankAndTheShareValue) {
    auto& d = open("5000", "10");
    EXPECT_TRUE(d.Visible);
    EXPECT_TRUE(game.Form5().Visible) << "the private screen stays underneath";
    EXPECT_EQ(d.lq.Caption, "5000");
    EXPECT_EQ(d.vermogen.Caption, "140");
}

TEST_F(Trading, BuyingAndSellingMoveMoneyBetweenTheFundsAndTheShares) {
    struct Case {
        const char* what;
        bool buy;
        const char* funds;
        const char* held;
        const char* typed;
        const char* box; // "" for no message
        const char *piecesAfter, *fundsAfter, *sharesAfter, *typedAfter;
    };
    // Three hundred nines, a number near 1e300. Unlike 1e308 below, the table expects it to be
    // refused for lack of money, with the typed text left in the box.
    const std::string huge(300, '9');
    // Prices are velmor's 14. A buy of 10 costs 140 and must stay strictly below the funds. A
    // fraction is cut to its whole part, so 2.7 trades 2 for 28, and an amount that is not
    // accepted resets the box to "0". With the account ceiling at 99999999999999, 99999999999985 +
    // 14 reaches it and passes, while 99999999999990 + 14 goes over. 7142857142857 pieces are
    // worth 99999999999998, so one more passes the depot's ceiling.
    const Case cases[] = {
        {"a buy below the funds", true, "1000", "0", "10", "", "10", "860", "140", "10"},
        {"a cost equal to the funds is refused", true, "140", "0", "10", "You don't have enough money", "0", "140", "0", "10"},
        {"2.7 buys 2", true, "1000", "0", "2.7", "", "2", "972", "28", "2.7"},
        {"0 buys nothing, quietly", true, "1000", "0", " 0 ", "", "0", "1000", "0", " 0 "},
        {"0 with no funds", true, "0", "0", "0", "You don't have enough money", "0", "0", "0", "0"},
        {"a negative buy is no amount", true, "1000", "5", "-3", "Please enter an amount.", "5", "1000", "70", "0"},
        {"a negative fraction too", true, "1000", "5", "-0.5", "Please enter an amount.", "5", "1000", "70", "0"},
        {"an empty box", true, "1000", "5", "", "Please enter an amount.", "5", "1000", "70", "0"},
        {"garbage after a number", true, "1000", "5", "12abc", "Please enter an amount.", "5", "1000", "70", "0"},
        {"an amount beyond any funds", true, "1000", "5", "1e308", "Please enter an amount.", "5", "1000", "70", "0"},
        {"a huge amount", true, "1000", "5", huge.c_str(), "You don't have enough money", "5", "1000",
         "70", nullptr},
        {"all pieces held", false, "100", "5", "5", "", "0", "170", "0", "5"},
        {"one more than held", false, "100", "5", "6", "You don't have enough shares!", "5", "100", "70", "6"},
        {"2.7 sells 2", false, "100", "5", "2.7", "", "3", "128", "42", "2.7"},
        {"a negative sale is no amount", false, "100", "5", "-3", "Please enter an amount.", "5", "100", "70", "0"},
        // The bank account and the depot each hold no more than their ceiling.
        {"a sale past the account's ceiling", false, "99999999999990", "5", "1",
         "Your bank account can't hold that much money!", "5", "99999999999990", "70", "1"},
        {"a sale up to it", false, "99999999999985", "5", "1", "", "4", "99999999999999", "56", "1"},
        {"a buy past the depot's ceiling", true, "1000", "7142857142857", "1", "Your depot can't hold that much!",
         "7142857142857", "1000", "99999999999998", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.unload<depot>();
        auto& d = open(c.funds, c.held);
        std::string typed = c.typed;
        d.Text1[0].Text = typed;
        ui.boxes.clear();
        if (c.buy) d.Command1_Click(0);
        else d.Command2_Click(0);
        if (*c.box) {
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0].text, c.box);
        } else {
            EXPECT_TRUE(ui.boxes.empty());
        }
        EXPECT_EQ(d.stuck[0].Caption, c.piecesAfter);
        EXPECT_EQ(d.lq.Caption, c.fundsAfter);
        EXPECT_EQ(d.vermogen.Caption, c.sharesAfter);
        EXPECT_EQ(d.Text1[0].Text, c.typedAfter ? std::string(c.typedAfter) : typed);
        // Priced at velmor's 14, funds plus shares is the same before and after, whether the click
        // trades or is refused.
        EXPECT_EQ(d.lq.Caption.num() + d.vermogen.Caption.num(), std::stod(c.funds) + 14 * std::stod(c.held))
            << "trading never changes funds + shares";
    }
}

// 20 DAZ at 120 cost 2400. Back hides the depot and gives the private screen bank 10000 − 2400 =
// 7600 and share value 2400, so the fortune stays 10000, while the pieces stay in the depot.
TEST_F(Trading, BackHandsTheWorkingCopiesToThePrivateScreenWithTheFortuneUnchanged) {
    auto& d = open("10000");
    auto& f5 = game.Form5();
    d.Text1[3].Text = "20";
    d.Command1_Click(3); // 20 DAZ at 120
    d.Command3_Click();
    EXPECT_FALSE(d.Visible);
    EXPECT_EQ(f5.Label1[7].Caption, "7600");
    EXPECT_EQ(f5.vakt.Caption, "2400");
    EXPECT_EQ(f5.Label1[9].Caption, "10000");
    EXPECT_EQ(d.stuck[3].Caption, "20");
}

// 20000000 DAZ walked from 600 to 638 are worth 12760000000, beyond 32 bits. The depot is opened
// straight from the private screen with an empty bank, all pieces are sold, and Back carries the
// whole sum into the bank.
TEST_F(Trading, ADepotWorthMoreThan32BitsIsCountedAndSoldInFull) {
    auto& d = game.depot();
    d.stuck[3].Caption = "20000000";
    d.tkurs[3].Caption = "600";
    rnd.push({0.5, 0.5, 0.5, 0.875}); // DAZ 600 -> 638
    UpdateSharePrices(game);
    auto& f5 = game.Form5();
    EXPECT_EQ(f5.vakt.Caption, "12760000000");
    f5.Label1[7].Caption = "0";
    f5.Command2_Click();
    d.Text1[3].Text = "20000000";
    d.Command2_Click(3);
    EXPECT_EQ(d.vermogen.Caption, "0") << "nothing is left, and nothing below";
    EXPECT_EQ(d.lq.Caption, "12760000000");
    d.Command3_Click();
    EXPECT_EQ(f5.Label1[7].Caption, "12760000000");
}

// The weekly walk holds the share value at the depot's ceiling while the
// pieces are worth far more. With the account in debt, a sale worth more than
// the depot holds still fits the account; the depot pays out what it holds,
// so funds and shares keep their sum and the fortune stays bank + property +
// shares.
TEST_F(Trading, ADepotHeldAtItsCeilingPaysOutWhatItHolds) {
    auto& d = game.depot();
    d.stuck[3].Caption = "20000000000000";
    d.tkurs[3].Caption = "600";
    rnd.push({0.5, 0.5, 0.5, 0.875}); // DAZ 600 -> 638
    UpdateSharePrices(game);
    auto& f5 = game.Form5();
    // 2 × 10^13 pieces at 638 would be worth 1.276 × 10^16, so the walk caps the share value at
    // 99999999999999.
    ASSERT_EQ(f5.vakt.Caption, "99999999999999");
    f5.Label1[7].Caption = "-5000";
    f5.Label1[8].Caption = "10000";
    f5.Label1[9].Caption = "100000000004999";
    f5.Command2_Click();
    // 1000 × 638 = 638000 turns -5000 into 633000. Then 156739810913 × 638 = 99999999362494 is 495
    // more than the 99999999361999 left, so only that much is paid, giving 99999999994999. The
    // remaining 19843260188087 pieces then fetch nothing.
    struct Sale {
        const char* pieces;
        const char* funds;
        const char* shares;
    } sales[] = {
        {"1000", "633000", "99999999361999"},             // paid in full
        {"156739810913", "99999999994999", "0"},           // worth more than what is left: pays that
        {"19843260188087", "99999999994999", "0"},         // the rest: nothing left to pay
    };
    for (const Sale& s : sales) {
        SCOPED_TRACE(s.pieces);
        d.Text1[3].Text = s.pieces;
        ui.boxes.clear();
        d.Command2_Click(3);
        EXPECT_TRUE(ui.boxes.empty());
        EXPECT_EQ(d.lq.Caption, s.funds);
        EXPECT_EQ(d.vermogen.Caption, s.shares);
    }
    EXPECT_EQ(d.stuck[3].Caption, "0");
    d.Command3_Click();
    EXPECT_EQ(f5.Label1[7].Caption.num() + f5.Label1[8].Caption.num() + f5.vakt.Caption.num(),
              f5.Label1[9].Caption.num());
}
