// The public-relations screen: the resignation from the national team and
// taking it back, the four interviews, and the gate of the TV invitation.

#include <gtest/gtest.h>

#include "life/Form7.h"
#include "life/ferns.h"
#include "match/Form2.h"
#include "season/national.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

// The forms are fetched from the game on each call, so after discardAll the tests get fresh ones.
class PublicRelations : public test::GameFixture {
protected:
    Form7& f7() { return game.Form7(); }
    Form4& f4() { return game.Form4(); }
};

} // namespace

TEST_F(PublicRelations, EachInterviewDrawsItsReplyAtItsThreshold) {
    struct Case {
        int index;
        double x;
        bool coach;  // the interview moves the coach, else the fans
        int moved;   // change of the coach's or the fans' value
        int press;   // change of the press value
        const char* reply;
    } cases[] = {
        // x + 0.2 rounded half to even: 0.3 gives 0.5, which goes to 0.
        {1, 0.3, true, +2, +1,
         " The coach takes your criticism seriously. He is pleased that you fight for the team. Your popularity with "
         "the coach and with the press increases."},
        {1, 0.31, true, -1, +1,
         " The coach is angry at you, the press is happy. Your popularity with the coach sinks, but increases with the "
         "press."},
        {2, 0.5, true, -1, +1,
         " The coach doesn't like crawlers. Your popularity with the coach sinks, but increases with the press."},
        {2, 0.51, true, +1, -1,
         " The coach is pleased that you assess his work correctly. The representatives of the press are bored to "
         "death. Your popularity with the coach increases but sinks with the press."},
        {3, 0.3, false, -1, +1,
         " The fans are surprised that an arrogant person like you gives such interviews. The press got enough gossip "
         "to write about. Your popularity with the fans sinks but increases with the press."},
        {3, 0.31, false, +2, +1,
         " The fans know that you're one of them. The press makes a headline story about that. Your popularity with "
         "fans and press increases."},
        {4, 0.7, false, -2, -1,
         " Your fans are angry at you. You'd better show some performance on the field. The press has found a new "
         "enemy. Your popularity with fans and press decreases significantly."},
        {4, 0.71, false, +1, +1,
         " The fans take your just criticism seriously and promise to better support the team. The press "
         "representatives watch alertly. Your popularity with the fans and the press increases."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " at " << c.x);
        // Fresh forms per case, so every button is enabled again and the values are set anew.
        game.discardAll();
        game.collectGarbage();
        // The whole part is taken first, and nothing holds the values at 20.
        f4().trbo.Caption = "20";
        // The fans' "-3.5" becomes -4 before the change, so fans end at -4 plus the change; the
        // coach at 20 may still rise to 22.
        f4().fabo.Caption = "-3.5";
        f4().prbo.Caption = "7";
        f4().nabo.Caption = "2";
        rnd.push({c.x});
        const int reseeds = rnd.reseeds;
        f7().Command1_Click(c.index);
        // Each interview reseeds the generator once before drawing.
        EXPECT_EQ(rnd.reseeds, reseeds + 1);
        EXPECT_EQ(f7().Label1.Caption, c.reply);
        EXPECT_EQ(f4().trbo.Caption, std::to_string(20 + (c.coach ? c.moved : 0)));
        EXPECT_EQ(f4().fabo.Caption, c.coach ? "-3.5" : std::to_string(-4 + c.moved));
        EXPECT_EQ(f4().prbo.Caption, std::to_string(7 + c.press));
        EXPECT_EQ(f4().nabo.Caption, "2");
        // Only the interview just given is used up; the other five buttons stay enabled.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(f7().Command1[static_cast<size_t>(i)].Enabled, i != c.index) << i;
    }
}

// Resigning takes 5 from the national value (3 to -2), withdrawing gives 1 back (-2 to -3), and
// the rueck flag follows each step.
TEST_F(PublicRelations, TheResignationAndItsWithdrawalEachTakeALeg) {
    f4().nabo.Caption = "3";
    game.national().team.Caption = "Regular player";
    f7().Command1_Click(0);
    EXPECT_EQ(game.Form2().rueck, 1);
    EXPECT_EQ(f4().nabo.Caption, "-2");
    EXPECT_EQ(f7().Label1.Caption, "The national coach accepts your resignation!");
    EXPECT_EQ(game.national().team.Caption, "No national team");
    EXPECT_EQ(f7().Command1[0].Caption, "Resignation from resignation.");
    EXPECT_FALSE(f7().Command1[0].Enabled);

    // The next leg opens the button again.
    f7().Command1[0].Enabled = true;
    f7().Command1_Click(0);
    EXPECT_EQ(game.Form2().rueck, 0);
    EXPECT_EQ(f4().nabo.Caption, "-3");
    EXPECT_EQ(f7().Label1.Caption, "The national coach is happy to hear this.");
    EXPECT_EQ(f7().Command1[0].Caption, "Declare resignation from National Team.");
    EXPECT_FALSE(f7().Command1[0].Enabled);
    // The withdrawal leaves the team caption as it is.
    EXPECT_EQ(game.national().team.Caption, "No national team") << "the week advance rates him again";
}

// The cases put the press edge between 4 and 5 and the goal edge between 8 and 9; the press is
// checked first, so press 4 with 3 goals gets the press refusal.
TEST_F(PublicRelations, TheTvInvitationNeedsThePressAndTheGoals) {
    const char* press = "The press doesn't particularly like you. You don't receive any TV invitation.";
    const char* audience = "The audience doesn't notice you. You've got to increase your scores. No invitation.";
    struct Case {
        const char* prbo;
        const char* goals;
        const char* refusal; // nullptr: invited
    } cases[] = {
        {"4", "20", press}, {"4", "3", press}, {"5", "8", audience}, {"-20", "0", press}, {"5", "9", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prbo << " " << c.goals);
        game.discardAll();
        game.collectGarbage();
        ui.boxes.clear();
        f4().prbo.Caption = c.prbo;
        f4().Tor[0].Caption = c.goals;
        // An invitation draws one value for the first question on the TV screen; a refusal draws
        // none.
        if (!c.refusal) rnd.push({0.0}); // the first question
        f7().Command1_Click(5);
        if (c.refusal) {
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0].text, c.refusal);
            EXPECT_EQ(ui.boxes[0].title, "No invitation");
            EXPECT_EQ(ui.boxes[0].buttons, MsgButtons::OK);
            // A refused invitation leaves the button enabled and loads no TV screen.
            EXPECT_TRUE(f7().Command1[5].Enabled) << "a refusal does not use the action up";
            EXPECT_FALSE(game.isLoaded<ferns>());
        } else {
            EXPECT_TRUE(ui.boxes.empty());
            EXPECT_FALSE(f7().Command1[5].Enabled);
            ASSERT_TRUE(game.isLoaded<ferns>());
            EXPECT_TRUE(game.ferns().Visible);
        }
    }
}
