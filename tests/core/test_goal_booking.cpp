/*
 * Checks action's bookGoal, which credits a goal to the column of the competition in Form2's
 * Spielart. It raises the score, writes the result line, swaps Image13 for Image2 and plays 9.wav
 * unless sound is off. The fixture opens the training screen, and reset restores the same state
 * before each case. The scripted random source shows whether a draw was taken, since only national
 * goals draw for the national coach.
 */
#include <gtest/gtest.h>

#include "chance/action.h"
#include "life/Form6.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

class GoalBooking : public test::GameFixture {
protected:
    void SetUp() override {
        openTrainingScreen();
        reset();
    }
    // The same match state before each case of a table.
    void reset() {
        Form2& f = game.Form2();
        f.tb.Caption = "1";
        f.ta.Caption = "1";
        Form4& f4 = game.Form4();
        for (size_t c = 0; c < 4; ++c) {
            f4.Tor[c].Caption = "3";
            f4.Torto[c].Caption = "20";
            game.Form6().scbu[c].Caption = "10";
        }
        f4.nabo.Caption = "4";
        scene().nGOALt = 0;
        snd.played.clear();
    }
    action& scene() { return game.action(); }
    std::vector<std::string> column(std::array<Label, 4>& labels) {
        std::vector<std::string> out;
        for (auto& l : labels) out.push_back(l.Caption);
        return out;
    }
};

TEST_F(GoalBooking, BooksTheGoalInTheCompetitionBeingPlayed) {
    struct Case {
        int16_t competition;
        std::vector<std::string> tor, torto, scbu;
        int draws; // the national coach looks at national goals only
    };
    // Columns run League, Cup, European, National. Each goal adds 1 to Tor and Torto in its
    // column. scbu gains 1 for a league or cup goal, 3 for a European goal and 5 for a national
    // one, so 10 becomes 11, 13 or 15.
    const Case cases[] = {
        {Competition::League, {"4", "3", "3", "3"}, {"21", "20", "20", "20"}, {"11", "10", "10", "10"}, 0},
        {Competition::Cup, {"3", "4", "3", "3"}, {"20", "21", "20", "20"}, {"10", "11", "10", "10"}, 0},
        {Competition::European, {"3", "3", "4", "3"}, {"20", "20", "21", "20"}, {"10", "10", "13", "10"}, 0},
        {Competition::National, {"3", "3", "3", "4"}, {"20", "20", "20", "21"}, {"10", "10", "10", "15"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competition);
        reset();
        game.Form2().Spielart = c.competition;
        rnd.push({0.5});
        rnd.reseeds = 0;

        scene().bookGoal();

        Form4& f4 = game.Form4();
        EXPECT_EQ(scene().nGOALt, 1);
        EXPECT_EQ(column(f4.Tor), c.tor);
        EXPECT_EQ(column(f4.Torto), c.torto);
        EXPECT_EQ(column(game.Form6().scbu), c.scbu);
        EXPECT_EQ(game.Form2().tb.Caption, "2");
        EXPECT_EQ(game.Form2().ta.Caption, "1");
        EXPECT_EQ(game.Form2().toran.Caption, "1. score by you.");
        EXPECT_FALSE(scene().Image13.Visible);
        EXPECT_TRUE(scene().Image2.Visible);
        EXPECT_EQ(snd.names(), std::vector<std::string>{"9.wav"});
        EXPECT_EQ(f4.nabo.Caption, "4"); // a middling draw never moves the national coach
        // Only the national case uses the pushed 0.5 and reseeds once. Club cases leave it in the
        // script, which is cleared below so the next case starts empty.
        EXPECT_EQ(rnd.script.size(), 1u - static_cast<size_t>(c.draws));
        EXPECT_EQ(rnd.reseeds, c.draws);
        rnd.script.clear();
    }
}

TEST_F(GoalBooking, CountsTakeTheWholePartAndTheCareerScoreKeepsItsFraction) {
    game.Form2().Spielart = Competition::Cup;
    game.Form4().Tor[1].Caption = "3.7";
    game.Form4().Torto[1].Caption = "20.2";
    game.Form6().scbu[1].Caption = "2.5";
    game.Form2().tb.Caption = "0.9";
    scene().bookGoal();
    EXPECT_EQ(game.Form4().Tor[1].Caption, "4");
    EXPECT_EQ(game.Form4().Torto[1].Caption, "21");
    EXPECT_EQ(game.Form6().scbu[1].Caption, "3.5");
    EXPECT_EQ(game.Form2().tb.Caption, "1");
}

// nabo rises from 4 to 5 only for draws above 0.8; 0.8 itself leaves it at 4, and each case uses
// up its one draw.
TEST_F(GoalBooking, NationalCoachWarmsOnlyToAHighDraw) {
    for (auto [draw, nabo] : {std::pair{0.81, "5"}, std::pair{0.999, "5"}, std::pair{0.8, "4"}, std::pair{0.79, "4"},
                              std::pair{0.3, "4"}, std::pair{0.0, "4"}}) {
        SCOPED_TRACE(draw);
        reset();
        game.Form2().Spielart = Competition::National;
        rnd.push({draw});
        scene().bookGoal();
        EXPECT_EQ(game.Form4().nabo.Caption, nabo);
        EXPECT_TRUE(rnd.script.empty());
    }
}

TEST_F(GoalBooking, ClubGoalsLeaveTheNationalCoachAlone) {
    game.Form2().Spielart = Competition::League;
    scene().bookGoal(); // the scripted source is empty: any draw would fail
    EXPECT_EQ(game.Form4().nabo.Caption, "4");
}

TEST_F(GoalBooking, WithTheSoundOffEverythingButTheSoundIsBooked) {
    game.frmMDI().soundaus = 1;
    game.Form2().Spielart = Competition::League;
    scene().bookGoal();
    EXPECT_TRUE(snd.played.empty());
    EXPECT_EQ(scene().nGOALt, 1);
    EXPECT_EQ(game.Form2().tb.Caption, "2");
    EXPECT_EQ(game.Form2().toran.Caption, "1. score by you.");
    EXPECT_EQ(game.Form6().scbu[0].Caption, "11");
}

TEST_F(GoalBooking, ResultLineCountsTheGoalJustBooked) {
    game.Form2().Spielart = Competition::League;
    for (auto [before, line] : {std::pair{0, "1. score by you."}, std::pair{1, "2. score by you."},
                                std::pair{4, "5. score by you."}}) {
        // nGOALt is set before each booking, and the line numbers the goal as nGOALt + 1, so 4
        // before gives "5. score by you.".
        scene().nGOALt = static_cast<int16_t>(before);
        scene().bookGoal();
        EXPECT_EQ(game.Form2().toran.Caption, line);
        EXPECT_EQ(scene().nGOALt, before + 1);
    }
}
