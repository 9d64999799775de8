/*
 * Drives the casino reached from the private-life screen through a fake game, scripted draws, a
 * fake sound player and a message-box recorder. Stake validation is checked before any draw. A
 * spin takes one reseed and two draws, a colour draw and a number draw, and settles the stake on
 * both the bank and the fortune, capped at the account ceiling. After one spin the visit allows no
 * second bet, and once left, the casino stays closed until the next match day.
 */
#include <gtest/gtest.h>

#include "life/Form5.h"
#include "life/frmcasino.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

// open gives the bank (Label1[7]) and the fortune (Label1[9]) the same amount, clears earlier
// sounds, and presses the private screen's first button.
class Casino : public test::GameFixture {
protected:
    // The private screen with a bank account, then "go to the casino".
    frmcasino& open(const char* bank) {
        auto& f5 = game.Form5();
        f5.Label1[7].Caption = bank;
        f5.Label1[9].Caption = bank;
        snd.played.clear();
        f5.Command1_Click(0);
        return game.frmcasino();
    }
};

} // namespace

TEST_F(Casino, GoingInPlaysItsSoundAndShowsTheBetsInPlaceOfThePrivateScreen) {
    auto& c = open("1000");
    EXPECT_EQ(snd.names(), std::vector<std::string>{"cas.wav"});
    EXPECT_TRUE(c.Visible);
    EXPECT_FALSE(game.Form5().Visible);
    EXPECT_TRUE(c.Command1[0].Enabled && c.Command1[1].Enabled);
    EXPECT_FALSE(c.Command2.Visible);
    EXPECT_FALSE(c.Label1[7].Visible);
    EXPECT_TRUE(c.Label1[0].Visible);
    EXPECT_TRUE(game.Form5().Command1[0].Enabled) << "only a spin closes the casino for the week";
}

// Text that does not parse as a number is cleared from the box, while a number that is not a
// positive whole amount stays in the box. Each refusal shows exactly one box, leaves the bank at
// "100" and both bets enabled, and takes no draw or reseed at all.
TEST_F(Casino, AStakeThatIsNotAWholeAmountWithinTheBankIsRefusedWithoutADraw) {
    struct Case {
        const char* typed;
        const char* text;
        const char* title;
        const char* boxAfter;
    } cases[] = {
        {"", "Please enter an amount.", "No amount", ""},
        {"abc", "Please enter an amount.", "No amount", ""},
        {"nan", "Please enter an amount.", "No amount", ""},
        {"12abc", "Please enter an amount.", "No amount", ""},
        {"0.5", "Invalid", "Invalid", "0.5"},
        {"1.5", "Invalid", "Invalid", "1.5"},
        {"-5", "Invalid", "Invalid", "-5"},
        {"0", "Invalid", "Invalid", "0"},
        {"101", "You don't own that much money.", "Invalid", "101"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        auto& c = open("100");
        c.Text1.Text = k.typed;
        ui.boxes.clear();
        c.Command1_Click(0);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, k.text);
        EXPECT_EQ(ui.boxes[0].title, k.title);
        EXPECT_EQ(c.Text1.Text, k.boxAfter);
        EXPECT_EQ(game.Form5().Label1[7].Caption, "100");
        EXPECT_TRUE(c.Command1[0].Enabled && c.Command1[1].Enabled);
        EXPECT_FALSE(c.Command2.Visible);
        // No spin was taken, so leaving still allows the next case's open to enter again.
        c.end_Click();
    }
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_EQ(rnd.reseeds, 0);
}

TEST_F(Casino, ASpinSettlesTheStakeOnTheBankAndTheFortune) {
    struct Case {
        const char* what;
        const char* bank;
        const char* stake;
        int bet;
        double colourDraw, numberDraw;
        int16_t ball;
        const char *profit, *total, *bankAfter, *fortuneAfter;
        const char* field;
    } cases[] = {
        {"red wins", "1000", "100", 0, 0.2, 0.1, 0, "100", "200", "1100", "1100", ""},
        {"black wins", "1000", " 100 ", 1, 0.9, 0.8, 1, " 100 ", "200", "1100", "1100", ""},
        {"red loses on black", "1000", "100", 0, 0.7, 0.0, 1, "-100", "-100", "900", "900", ""},
        {"the whole account, lost", "250", "250", 1, 0.5, 0.5, 0, "-250", "-250", "0", "0", ""},
        {"number 7 is the bank's", "1000", "100", 0, 0.2, 0.85, 3, "-100", "-100", "900", "900",
         "0 - The bank says: Thank you!"},
        {"so is 8", "1000", "100", 1, 0.9, 0.99, 3, "-100", "-100", "900", "900", "0 - The bank says: Thank you!"},
        // The account's ceiling: a win pays only up to it, and the fortune takes what the bank paid.
        {"all in below the ceiling", "60000000000000", "60000000000000", 0, 0.2, 0.1, 0, "39999999999999",
         "99999999999999", "99999999999999", "99999999999999", ""},
        {"a win at the ceiling pays nothing", "99999999999999", "5", 0, 0.2, 0.1, 0, "0", "5", "99999999999999",
         "99999999999999", ""},
        {"a loss at the ceiling", "99999999999999", "99999999999999", 1, 0.2, 0.1, 0, "-99999999999999",
         "-99999999999999", "0", "0", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Both forms are unloaded so each case opens a fresh visit; after a spin the casino would
        // otherwise stay closed.
        game.unload<Form5>();
        game.unload<frmcasino>();
        auto& c = open(k.bank);
        c.Text1.Text = k.stake;
        rnd.push({k.colourDraw, k.numberDraw});
        int reseeds = rnd.reseeds;
        c.Command1_Click(k.bet);
        EXPECT_EQ(rnd.reseeds - reseeds, 1);
        EXPECT_EQ(c.ballcolour, k.ball);
        EXPECT_EQ(c.Label1[5].Caption, k.stake);
        EXPECT_EQ(c.Label1[6].Caption, k.profit);
        EXPECT_EQ(c.Label1[7].Caption, k.total);
        EXPECT_EQ(c.Command2.Caption, k.field);
        // The result field's colour follows the ball: 0 red, 1 black, anything else the bank's
        // colour.
        uint32_t colour = k.ball == 0 ? CasinoColour::Red : k.ball == 1 ? CasinoColour::Black : CasinoColour::Bank;
        EXPECT_EQ(c.Command2.BackColor, colour);
        EXPECT_TRUE(c.Command2.Visible && c.Label1[7].Visible);
        auto& f5 = game.Form5();
        EXPECT_EQ(f5.Label1[7].Caption, k.bankAfter);
        EXPECT_EQ(f5.Label1[9].Caption, k.fortuneAfter);
        EXPECT_FALSE(c.Command1[0].Enabled || c.Command1[1].Enabled);
        EXPECT_FALSE(f5.Command1[0].Enabled);
        // No second spin in the same visit.
        c.Command1_Click(k.bet);
        EXPECT_EQ(f5.Label1[7].Caption, k.bankAfter);
    }
}

// With a bank of "0", even a stake of 1 gets the too-much message rather than the invalid one.
TEST_F(Casino, WithAnEmptyBankEveryStakeIsTooHigh) {
    auto& c = open("0");
    c.Text1.Text = "1";
    c.Command1_Click(1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "You don't own that much money.");
}

TEST_F(Casino, EndHidesTheResultAndTheNextVisitIsOnlyAfterTheMatchDay) {
    auto& c = open("1000");
    c.Text1.Text = "10";
    rnd.push({0.2, 0.1});
    c.Command1_Click(0);
    c.end_Click();
    EXPECT_FALSE(c.Visible);
    EXPECT_FALSE(c.Command2.Visible);
    // Every result label 1 to 7 is hidden again, but the typed stake is kept.
    for (size_t i = 1; i <= 7; ++i) EXPECT_FALSE(c.Label1[i].Visible) << i;
    EXPECT_EQ(c.Text1.Text, "10") << "the stake stays for the next visit";
    auto& f5 = game.Form5();
    EXPECT_TRUE(f5.Visible);
    // Pressing the casino button again after a spin opens nothing in the same week.
    f5.Command1_Click(0);
    EXPECT_FALSE(c.Visible) << "the casino is closed until the next match day";
}
