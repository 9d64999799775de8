// Public-relations spending and celebrity advice.

#include <gtest/gtest.h>

#include "life/Form5.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

// Opens the spending screen through Form5 with a given bank and a fixed player name.
class Spending : public test::GameFixture {
protected:
    // Copies the bank into Form5 Label1[7] and the player name into frmMDI Label2, then clicks
    // Command3, which opens geldpunkt and takes over both values.
    geldpunkt& open(const char* bank) {
        openTrainingScreen();
        auto& f5 = game.Form5();
        f5.Label1[7].Caption = bank;
        game.frmMDI().Label2.Caption = "Auto Player";
        f5.Command3_Click();
        return game.geldpunkt();
    }
};

} // namespace

TEST_F(Spending, OpeningTakesOverTheBankOncePerWeek) {
    auto& s = open("30000");
    EXPECT_TRUE(s.Visible);
    EXPECT_EQ(s.lq.Caption, "30000");
    EXPECT_EQ(s.Label4.Caption, "Auto Player");
    // Command3 is disabled at once; the test then shows that closing and clicking again does not
    // reopen the screen in the same week.
    EXPECT_FALSE(game.Form5().Command3.Enabled);
    s.Command1_Click();
    game.Form5().Command3_Click();
    EXPECT_FALSE(s.Visible) << "not twice in a week";
}

TEST_F(Spending, EachPurchaseMovesItsPopularityByTheDraw) {
    struct Case {
        int i;
        double draw;
        const char* before;
        const char* after;
        const char* textStart;
    } cases[] = {
        {0, 0.29, "5", "5", "The press reception was a total disaster."},
        {0, 0.3, "5", "6", "The press reception was a success."},
        {0, 0.7, "17", "19", "The press reception was a complete success."},
        {0, 0.7, "18", "20", "The press reception was a complete success."},
        {0, 0.7, "19", "20", "The press reception was a complete success."},
        {0, 0.5, "23", "20", "The press reception was a success."},
        {1, 0.59, "3", "3", "The coach isn't too enthusiastic about your present"},
        {1, 0.6, "20", "20", "The coach likes your present."},
        {2, 0.3, "-4", "-3", "The coach likes your exclusive present."},
        {3, 0.0, "0", "-1", "The fans are disappointed"},
        {3, 0.39, "-3", "-3", "The fans are disappointed"},
        {3, 0.4, "7", "8", "The fans liked the event."},
        {3, 0.99, "19", "20", "The fan club event was a complete success."},
        {4, 0.1, "2", "1", "he national coach is horrified."},
        {4, 0.6, "2", "3", "The national coach likes your exclusive present."},
    };
    // Indexed by purchase; each case checks that lq is 100000 less the cost of that purchase.
    const int costs[5] = {20000, 5000, 10000, 10000, 30000};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.i) + " at " + std::to_string(c.draw));
        // Each case needs a fresh game, because the screen opens only once per week.
        game.discardAll();
        auto& s = open("100000");
        auto& f4 = game.Form4();
        Label* values[4] = {&f4.prbo, &f4.trbo, &f4.fabo, &f4.nabo};
        // Purchase 0 moves prbo, purchases 1 and 2 move trbo, 3 moves fabo and 4 moves nabo.
        Label* target = values[c.i == 0 ? 0 : c.i <= 2 ? 1 : c.i == 3 ? 2 : 3];
        // The other three popularities are set to "4" so that any stray change shows. The cases
        // show a cap of 20: 18 and 19 both end at 20 on a complete success, and 23 drops to 20 on
        // a plain success.
        for (Label* v : values) v->Caption = "4";
        target->Caption = c.before;
        rnd.push({c.draw});
        s.Command2_Click(c.i);
        EXPECT_EQ(target->Caption, c.after);
        for (Label* v : values)
            if (v != target) {
                EXPECT_EQ(v->Caption, "4") << "only the purchase's own popularity moves";
            }
        // rfind(text, 0) == 0 checks that Label2 starts with the expected text; the rest of the
        // message is not fixed.
        EXPECT_EQ(s.Label2.Caption.str().rfind(c.textStart, 0), 0u) << s.Label2.Caption;
        EXPECT_EQ(s.lq.Caption, str(100000 - costs[c.i]));
        // Each purchase can be made once per opening; its button stays disabled afterwards.
        EXPECT_FALSE(s.Command2[static_cast<size_t>(c.i)].Enabled);
    }
}

// A bank of exactly 20000 pays for purchase 0 and leaves 0. The 5000 purchase is then refused with
// one information box, its button stays enabled and the balance does not move.
TEST_F(Spending, ABalanceEqualToTheCostIsEnoughAndOneLessIsNot) {
    auto& s = open("20000");
    rnd.push({0.5});
    s.Command2_Click(0);
    EXPECT_EQ(s.lq.Caption, "0");
    s.Command2_Click(1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "You don't have enough money ");
    EXPECT_EQ(ui.boxes[0].title, "No money");
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Information);
    EXPECT_TRUE(s.Command2[1].Enabled);
    EXPECT_EQ(s.lq.Caption, "0");
}

TEST_F(Spending, AdviceAddsItsBonusToTheOpenTrainingWeek) {
    auto& s = open("100000");
    auto& f1 = game.Form1();
    f1.Command1.Enabled = true; // a training week is open, as after a match-day start
    // Snapshot of the week's bonus, training total and points left; a successful advice raises
    // each by the same 3.
    double bonus = f1.bonus[0].Caption.num(), train = f1.train.Caption.num(), left = f1.Label5[5].Caption.num();
    rnd.push({0.4}); // Calvaroso helps from 0.4 on: +3
    s.Command3_Click(4);
    EXPECT_EQ(f1.bonus[0].Caption.num(), bonus + 3);
    EXPECT_EQ(f1.train.Caption.num(), train + 3);
    EXPECT_EQ(f1.Label5[5].Caption.num(), left + 3);
    EXPECT_EQ(s.Label2.Caption, "You receive important advice in the area of playing tactics and overview. Training bonus +3.");
    rnd.push({0.59}); // McFarrow needs 0.6
    s.Command3_Click(0);
    EXPECT_EQ(f1.bonus[0].Caption.num(), bonus + 3);
    // 77000 is the bank after both pieces of advice were paid, so the failed one was charged.
    EXPECT_EQ(s.lq.Caption, "77000") << "a failed advice costs its price too";
    EXPECT_FALSE(s.Command3[0].Enabled);

    // Once the week's training has run, advice is refused for free.
    f1.Command1.Enabled = false;
    s.Command3_Click(1);
    EXPECT_EQ(s.Label2.Caption, "You should seek for advice only if you are able to make use of it in training.");
    EXPECT_EQ(s.lq.Caption, "77000");
    EXPECT_TRUE(s.Command3[1].Enabled);
}

TEST_F(Spending, PointsAnAdviceAddsAfterEveryPointWasGivenCanBeGivenAtOnce) {
    auto& s = open("100000");
    auto& f1 = game.Form1();
    f1.Command1.Enabled = true;
    for (int i = 0; i < 5; ++i) f1.UpDown1[static_cast<size_t>(i)].Enabled = true;
    // Clicks the five skills in turn until no points are left; the guard of 50 clicks stops the
    // loop if the counter never reaches 0.
    for (int guard = 0; f1.Label5[5].Caption.num() > 0 && guard < 50; ++guard) f1.UpDown1_UpClick(guard % 5);
    ASSERT_EQ(f1.Label5[5].Caption, "0");
    const std::string first = f1.Label5[0].Caption;
    // With no points left, a further click must leave the skill unchanged.
    f1.UpDown1_UpClick(0);
    ASSERT_EQ(f1.Label5[0].Caption, first) << "every point is given";
    rnd.push({0.4});
    s.Command3_Click(4);
    // The +3 from the advice arrives after every point was spent, and every UpDown allows up to 5,
    // so the new points can still be given.
    ASSERT_EQ(f1.Label5[5].Caption, "3");
    for (const UpDown& u : f1.UpDown1) EXPECT_EQ(u.Max, 5);
    f1.UpDown1_UpClick(0);
    EXPECT_EQ(f1.Label5[0].Caption.num(), val(first) + 1);
    EXPECT_EQ(f1.Label5[5].Caption, "2");
}

TEST_F(Spending, EndWritesTheBalanceBackAndSumsTheFortune) {
    auto& s = open("100000");
    auto& f5 = game.Form5();
    f5.Label1[8].Caption = "10000";
    // Included in the fortune even though the private screen has not shown it: 95000 + 10000 +
    // 2345 = 107345.
    f5.vakt.Caption = "2345"; // a price move the private screen has not shown yet
    rnd.push({0.5});
    s.Command2_Click(1);
    s.Label2.Caption = "something";
    s.Command1_Click();
    // Closing writes the balance back to Form5: 100000 less the 5000 purchase.
    EXPECT_EQ(f5.Label1[7].Caption, "95000");
    EXPECT_EQ(f5.Label1[9].Caption, "107345");
    // Closing also clears the message and enables the purchase buttons again, so the next opening
    // starts fresh.
    EXPECT_EQ(s.Label2.Caption, "");
    EXPECT_TRUE(s.Command2[1].Enabled);
    EXPECT_FALSE(s.Visible);
    EXPECT_TRUE(f5.Visible);
    EXPECT_FALSE(f5.Command3.Enabled) << "Actions waits for the next match day";
}
