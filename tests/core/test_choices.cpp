/*
 * Drives the chance scene's choice buttons through scripted random draws and checks what each
 * outcome leaves behind: captions, pictures, skills, popularity captions, goal bookings and
 * sounds. The ChoiceScene fixture puts the game into one fixed mid-match state through reset.
 * Every case calls reset again, so no case sees another's leftovers, and setSkill then moves
 * single skills while keeping the total caption equal to their sum. Each case pushes exactly the
 * draws its outcome uses and clicks one button of a pair through a member pointer. It ends with
 * the shared checks: expectPlayerGoal or expectNoGoal for the booking, and expectEnded for a
 * finished chance with every draw spent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chance/action.h"
#include "life/Form6.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

namespace {
using Pair = std::array<Button, 2> action::*;
using Click = void (action::*)(int);
// Indices into the Form1 Label3 skill captions. Index 6 holds the total that setSkill keeps equal
// to the sum, and the showdown test uses index 5 as fitness.
constexpr int kSpeed = 1;
constexpr int kClever = 3;
} // namespace

class ChoiceScene : public test::GameFixture {
protected:
    // Opens the training screen before the first reset, so that reset writes into forms the game
    // has already shown; later cases call reset again with their own competition.
    void SetUp() override {
        openTrainingScreen();
        reset(0);
    }
    action& act() { return game.action(); }
    Form4& f4() { return game.Form4(); }
    auto& skills() { return game.Form1().Label3; }

    // A chance in the middle of a match: every skill 50, no popularity, no
    // goals yet, the third chance of the player, the scene as the match day
    // leaves it for a choice, with something already in the result lines.
    void reset(int16_t spielart) {
        // Drops any draws a previous case left unconsumed, so that a case can only spend the draws
        // it pushes itself.
        rnd.script.clear();
        // Six skills of 50 make the 300 written into index 6, so the total starts as the true sum.
        for (size_t i = 0; i < 6; ++i) skills()[i].Caption = "50";
        skills()[6].Caption = "300";
        for (Label* l : {&f4().fabo, &f4().trbo, &f4().nabo, &f4().prbo}) l->Caption = "0";
        // Four slots per booking, one for each competition value; expectPlayerGoal indexes them
        // with the same number reset puts into Spielart.
        for (size_t c = 0; c < 4; ++c) {
            f4().Tor[c].Caption = "0";
            f4().Torto[c].Caption = "0";
            game.Form6().scbu[c].Caption = "0";
        }
        auto& f2 = game.Form2();
        // Decides which slot a goal is booked in, and the tests pass the same value on to
        // expectPlayerGoal.
        f2.Spielart = spielart;
        f2.tb.Caption = "0";
        f2.toran.Caption = "";
        // Kept equal to the Label1[1] caption below; the pass tests expect both to drop from 3 to
        // 2 once the chance is passed on.
        f2.chance = 3;
        auto& a = act();
        a.Label1[1].Caption = "3";
        a.nGOALt = 0;
        a.wasi = 0;
        // Each result line gets its own marker text, so a test can tell the lines an outcome
        // rewrites from those it leaves alone (for example "earlier c" after a failed solo run).
        a.was.Caption = "set-up headline";
        a.erg.Caption = "set-up line";
        a.erga.Caption = "earlier a";
        a.ergb.Caption = "earlier b";
        a.ergc.Caption = "earlier c";
        // A choice scene offers no shot, so every zone starts disabled; the hand-over tests then
        // expect them all enabled.
        for (auto& z : a.Image16) z.Enabled = false;
        for (Pair p : {&action::los, &action::konter, &action::torw, &action::fall, &action::fallfl, &action::losab,
                       &action::losfo})
            for (auto& b : a.*p) b.Visible = false;
        a.Check1.Visible = false;
        a.Check2.Visible = false;
        // Image13 starts as the only picture shown, so a test can tell which picture, if any, an
        // outcome puts in its place.
        a.Image13.Visible = true;
        for (Picture* p : savePictures()) p->Visible = false;
        for (Picture* p : {&a.Image2, &a.Image3, &a.Image22}) p->Visible = false;
        // Emptied so that expectPlayerGoal sees the single sound of this case's goal and nothing
        // from earlier cases.
        snd.played.clear();
    }
    // The keeper pictures of the scene; after a save the showdown expects none of them left
    // visible.
    std::vector<Picture*> savePictures() {
        auto& a = act();
        return {&a.Image1, &a.Image18, &a.Image19, &a.Image20, &a.Image23,
                &a.Image24, &a.Image28, &a.Image29, &a.Image30};
    }
    // Sets one skill and keeps the total its sum.
    void setSkill(int i, int v) {
        auto& s = skills();
        // Takes the old value out of the total and adds the new one: with a total of 300 and skill
        // 1 at 50, setting it to 20 gives 300 - 50 + 20 = 270.
        s[6].Caption = str(Int(s[6].Caption.num() - s[static_cast<size_t>(i)].Caption.num()) + v);
        s[static_cast<size_t>(i)].Caption = str(v);
    }
    // Reads the caption as a number and truncates it to int for comparison with the case tables.
    int skill(int i) { return static_cast<int>(skills()[static_cast<size_t>(i)].Caption.num()); }
    int total() { return static_cast<int>(skills()[6].Caption.num()); }
    // Shows both buttons of a pair as the match would offer the choice; each test then checks that
    // the click hid them again.
    void showPair(Pair p) {
        for (auto& b : act().*p) b.Visible = true;
    }
    // Pushes the values one by one in order, so the first value is the first draw the click makes.
    void draws(const std::vector<double>& d) {
        for (double x : d) rnd.push({x});
    }

    // The player's own goal, fully booked in competition c.
    void expectPlayerGoal(size_t c) {
        EXPECT_EQ(act().nGOALt, 1);
        EXPECT_EQ(f4().Tor[c].Caption, "1");
        EXPECT_EQ(f4().Torto[c].Caption, "1");
        EXPECT_EQ(game.Form2().toran.Caption, "1. score by you.");
        EXPECT_EQ(game.Form2().tb.Caption, "1");
        EXPECT_TRUE(act().Image2.Visible);
        EXPECT_FALSE(act().Image13.Visible);
        EXPECT_EQ(snd.names(), std::vector<std::string>{"9.wav"});
        // The points credited for a goal depend on the competition: for example a goal with
        // Spielart 3 must show "5".
        const char* points[4] = {"1", "1", "3", "5"};
        EXPECT_EQ(game.Form6().scbu[c].Caption, points[c]);
    }
    void expectNoGoal() {
        EXPECT_EQ(act().nGOALt, 0);
        EXPECT_EQ(game.Form2().tb.Caption, "0");
        EXPECT_EQ(f4().Tor[0].Caption, "0");
        EXPECT_FALSE(act().Image2.Visible);
        EXPECT_TRUE(snd.played.empty());
    }
    // The chance is over: no pair left to press, no zone to shoot at.
    void expectEnded() {
        for (Pair p : {&action::los, &action::konter, &action::torw, &action::fall, &action::fallfl, &action::losab,
                       &action::losfo})
            for (auto& b : act().*p) EXPECT_FALSE(b.Visible);
        for (auto& z : act().Image16) EXPECT_FALSE(z.Enabled);
        // A script that is not empty means the outcome used fewer draws than the case supplied, so
        // a wrong branch that stops early fails here.
        EXPECT_TRUE(rnd.script.empty());
    }
    // Checks three of the four popularity captions that reset zeroes; prbo is not compared.
    void expectPopularity(const char* fabo, const char* trbo, const char* nabo) {
        EXPECT_EQ(f4().fabo.Caption, fabo);
        EXPECT_EQ(f4().trbo.Caption, trbo);
        EXPECT_EQ(f4().nabo.Caption, nabo);
    }
};

// Uses no draw at all: reset empties the script and nothing is pushed, so any draw would have to
// come from an empty script.
TEST_F(ChoiceScene, HandOversArmATimedShotWithoutAnyDraw) {
    struct Case {
        Pair pair;
        Click click;
        int16_t wasi;
        const char *was, *erg, *erga, *ergb, *ergc;
    } cases[] = {
        {&action::los, &action::los_Click, 7, "Clear for a distance shot after breakaway!", "You try a force shot.",
         "earlier a", "earlier b", "earlier c"},
        {&action::konter, &action::konter_Click, 7, "Clear for a distance shot - counter!", "You try a force shot.",
         "earlier a", "earlier b", "earlier c"},
        {&action::torw, &action::torw_Click, 5, "Showdown with the goalkeeper after your breakaway!",
         "Get the pill in now!", "Hopefully you can trust your instincts.", "", ""},
        {&action::fall, &action::fall_Click, 3, "Header chance",
         "You jump for the header, a defending player tugs at your shirt.", "", "", ""},
        {&action::losfo, &action::losfo_Click, 2, "Free kick",
         "You calmly lay down the ball in preparation for your shot.", "", "", ""},
    };
    // Each case starts from a fresh reset, so the zones and Check1 state of one hand-over cannot
    // carry into the next.
    for (auto& c : cases) {
        SCOPED_TRACE(c.was);
        reset(0);
        showPair(c.pair);
        // Check1 is shown before the click, so the case can see whether the click hides it; only
        // the free kick (wasi 2) is expected to hide it.
        act().Check1.Visible = true;
        (act().*c.click)(1);
        EXPECT_EQ(act().wasi, c.wasi);
        EXPECT_EQ(act().was.Caption, c.was);
        EXPECT_EQ(act().erg.Caption, c.erg);
        EXPECT_EQ(act().erga.Caption, c.erga);
        EXPECT_EQ(act().ergb.Caption, c.ergb);
        EXPECT_EQ(act().ergc.Caption, c.ergc);
        for (auto& z : act().Image16) EXPECT_TRUE(z.Enabled);
        for (auto& b : act().*c.pair) EXPECT_FALSE(b.Visible);
        // A header is a corner header, dive included; a free kick has no keeper option.
        EXPECT_EQ(act().Check2.Visible, c.wasi == 3);
        EXPECT_EQ(act().Check1.Visible, c.wasi != 2);
        // A hand-over changes no skill, so the total stays at the six skills of 50.
        EXPECT_EQ(total(), 300);
        expectNoGoal();
    }
}

TEST_F(ChoiceScene, SoloRunAndCounterBeatTheDefenceOnSpeed) {
    struct Case {
        Click click;
        Pair pair;
        int16_t spielart;
        int speed;
        double draw;
        bool through;
        int speedAfter;
        const char* popularity; // fans and club coach
    } cases[] = {
        // solo run: speed once or twice with even odds, must beat 40
        {&action::los_Click, &action::los, 0, 20, 0.99, false, 19, "0"},
        {&action::los_Click, &action::los, 0, 21, 0.49, false, 20, "0"},
        {&action::los_Click, &action::los, 0, 21, 0.5, true, 23, "1"},
        {&action::los_Click, &action::los, 0, 41, 0.0, true, 43, "1"},
        {&action::los_Click, &action::los, 3, 41, 0.0, true, 43, "1"}, // also in the national team
        {&action::los_Click, &action::los, 0, 89, 0.0, true, 91, "1"},
        {&action::los_Click, &action::los, 0, 90, 0.0, true, 90, "1"},
        {&action::los_Click, &action::los, 0, 11, 0.0, false, 10, "0"},
        {&action::los_Click, &action::los, 0, 10, 0.99, false, 10, "0"},
        // counter: speed once, twice or three times (1/4, 1/2, 1/4), must beat 45
        {&action::konter_Click, &action::konter, 0, 15, 0.99, false, 14, "0"},
        {&action::konter_Click, &action::konter, 0, 16, 0.75, false, 15, "0"},
        {&action::konter_Click, &action::konter, 0, 16, 0.76, true, 17, "0"},
        {&action::konter_Click, &action::konter, 0, 23, 0.25, true, 24, "0"},
        {&action::konter_Click, &action::konter, 0, 46, 0.0, true, 47, "0"},
        {&action::konter_Click, &action::konter, 3, 90, 0.0, true, 90, "0"},
        {&action::konter_Click, &action::konter, 0, 10, 0.0, false, 10, "0"},
    };
    // Worked case: a solo run with speed 21 and draw 0.5 counts speed twice, 42 beats 40, and
    // speed rises to 23. The same speed with draw 0.49 counts once, 21 fails, and speed drops to
    // 20.
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.pair == &action::los ? "solo " : "counter ") << c.speed << " " << c.draw);
        reset(c.spielart);
        setSkill(kSpeed, c.speed);
        showPair(c.pair);
        // A solo run or counter consumes exactly one draw, which expectEnded-style checks at the
        // end confirm through the empty script.
        rnd.push({c.draw});
        (act().*c.click)(0);
        const bool solo = c.pair == &action::los;
        if (c.through) {
            EXPECT_EQ(act().ergb.Caption, solo ? "You play the defense dizzy! The fans and the coach are enthusiastic."
                                              : "You're going faster in ball possession than the defense goes without.");
            EXPECT_EQ(act().ergc.Caption, "The keeper is your only remaining obstacle.");
        } else {
            EXPECT_EQ(act().ergb.Caption, solo ? "Clean tackling of the defense player!"
                                              : "A defensive player catches up with you and clears!");
            EXPECT_EQ(act().ergc.Caption, "earlier c");
        }
        EXPECT_EQ(skill(kSpeed), c.speedAfter);
        // Five skills stay at 50, so the total is 250 plus the new speed, for example 250 + 23 =
        // 273.
        EXPECT_EQ(total(), 250 + c.speedAfter);
        expectPopularity(c.popularity, c.popularity, "0");
        for (auto& b : act().*c.pair) EXPECT_FALSE(b.Visible);
        // Getting through offers the showdown pair next, so the chance is not over yet.
        for (auto& b : act().torw) EXPECT_EQ(b.Visible, c.through);
        for (auto& z : act().Image16) EXPECT_FALSE(z.Enabled);
        EXPECT_TRUE(rnd.script.empty());
        expectNoGoal();
    }
}

TEST_F(ChoiceScene, ShowdownWithTheKeeper) {
    enum Outcome { Tired, Goal, Save };
    struct Case {
        int speed, fitness;
        int16_t spielart;
        std::vector<double> draws;
        Outcome outcome;
        int speedAfter;
        const char *fabo, *trbo, *nabo;
    } cases[] = {
        {90, 39, 0, {}, Tired, 90, "0", "0", "0"},            // no draw at all
        {41, 40, 0, {0.21}, Goal, 43, "1", "2", "0"},
        {41, 40, 1, {0.99}, Goal, 43, "1", "2", "0"},
        {41, 40, 3, {0.21, 0.81}, Goal, 43, "1", "2", "1"},  // the national coach's draw of the booking
        {89, 90, 2, {0.5}, Goal, 91, "1", "2", "0"},
        {90, 40, 0, {0.2}, Save, 89, "0", "0", "0"},          // the keeper guesses right one time in five
        {40, 90, 0, {0.99}, Save, 39, "0", "0", "0"},
        {10, 90, 3, {0.99}, Save, 10, "0", "0", "0"},
    };
    // A fitness of 39 ends in "out of breath" without a draw, and the shot button of the pair
    // stays offered. From 40 the draw decides between a save and a goal: 0.2 is saved and 0.21
    // scores, and Spielart 3 spends one more draw for nabo.
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << "/" << c.fitness);
        reset(c.spielart);
        setSkill(kSpeed, c.speed);
        setSkill(5, c.fitness);
        showPair(&action::torw);
        draws(c.draws);
        act().torw_Click(0);
        EXPECT_EQ(skill(kSpeed), c.speedAfter);
        // Four skills stay at 50, and speed and fitness were set per case, so the total is 200 +
        // fitness + new speed.
        EXPECT_EQ(total(), 200 + c.fitness + c.speedAfter);
        expectPopularity(c.fabo, c.trbo, c.nabo);
        switch (c.outcome) {
        case Tired:
            EXPECT_EQ(act().ergc.Caption, "You run out of breath, shoot!");
            EXPECT_EQ(act().was.Caption, "set-up headline");
            EXPECT_FALSE(act().torw[0].Visible);
            EXPECT_TRUE(act().torw[1].Visible);
            EXPECT_TRUE(rnd.script.empty());
            expectNoGoal();
            break;
        case Goal:
            EXPECT_EQ(act().was.Caption, "Terrific breakaway.");
            EXPECT_EQ(act().erg.Caption, "You make the goalie look wet!");
            EXPECT_EQ(act().erga.Caption, "You slide the ball into the goal.");
            EXPECT_EQ(act().ergb.Caption, "The stadium trembles, the coach hugs you.");
            EXPECT_EQ(act().ergc.Caption, "Great Goooaaal!!");
            // The competition value doubles as the booking slot, which is why the case's Spielart
            // is cast to a size_t index.
            expectPlayerGoal(static_cast<size_t>(c.spielart));
            expectEnded();
            break;
        case Save:
            EXPECT_EQ(act().was.Caption, "Terrific breakaway.");
            EXPECT_EQ(act().erg.Caption, "The goalie catches the ball!");
            EXPECT_EQ(act().erga.Caption, "You want to disappear into the ground.");
            EXPECT_EQ(act().ergb.Caption, "");
            EXPECT_EQ(act().ergc.Caption, "");
            EXPECT_TRUE(act().Image13.Visible);
            for (Picture* p : savePictures()) EXPECT_FALSE(p->Visible);
            expectNoGoal();
            expectEnded();
            break;
        }
    }
}

TEST_F(ChoiceScene, BicycleKick) {
    enum Outcome { Miss, Save, Goal };
    struct Case {
        int total;
        int16_t spielart;
        std::vector<double> draws;
        Outcome outcome;
        bool oneSkillAt90;
        const char* nabo;
    } cases[] = {
        {233, 0, {0.99}, Miss, false, "0"}, // 699
        {350, 0, {0.5}, Miss, false, "0"},  // 700 is not enough
        {600, 0, {0.2}, Miss, false, "0"},  // the total alone never reaches it
        {234, 0, {0.76, 0.3}, Save, false, "0"},
        {234, 0, {0.76, 0.31}, Goal, false, "2"},
        {351, 1, {0.5, 0.99}, Goal, false, "2"},
        {400, 0, {0.5, 0.5}, Goal, true, "2"},
        {400, 3, {0.5, 0.5, 0.81}, Goal, false, "3"},
    };
    // The case comments give the total times a draw-chosen factor: 233 with 0.99 makes 699 and 350
    // with 0.5 makes 700, and neither gets through. 234 with 0.76 makes 702 and gets through, and
    // then a second draw of 0.3 is saved while 0.31 scores.
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " " << c.draws[0]);
        reset(c.spielart);
        // Raising skill 3 to 90 moves the sum; the next line then overwrites the total anyway, so
        // the case total, not the skill sum, drives the kick.
        if (c.oneSkillAt90) setSkill(3, 90);
        skills()[6].Caption = str(c.total);
        showPair(&action::fall);
        draws(c.draws);
        act().fall_Click(0);
        switch (c.outcome) {
        case Miss:
            EXPECT_EQ(act().erga.Caption, "earlier a");
            EXPECT_EQ(act().ergb.Caption, "You're missing the ball!");
            EXPECT_EQ(act().ergc.Caption, "Such a goal is a class too high for you yet.");
            EXPECT_TRUE(act().Image13.Visible);
            expectNoGoal();
            break;
        case Save:
            EXPECT_EQ(act().erga.Caption, "Great bicycle kick!");
            EXPECT_EQ(act().ergb.Caption, "The goalkeeper saves the ball with a great parade.");
            EXPECT_EQ(act().ergc.Caption, "What a bummer - no goal.");
            EXPECT_TRUE(act().Image20.Visible);
            EXPECT_FALSE(act().Image13.Visible);
            expectNoGoal();
            break;
        case Goal:
            EXPECT_EQ(act().erga.Caption, "Great bicycle kick!");
            EXPECT_EQ(act().ergb.Caption, "The goalkeeper doesn't have any chance.");
            EXPECT_EQ(act().ergc.Caption, "The fans and the coach freak out, Goooaaaal!");
            expectPlayerGoal(static_cast<size_t>(c.spielart));
            break;
        }
        const bool raised = c.outcome == Goal && !c.oneSkillAt90;
        // After a goal the four skills 1 to 4 each rise by one, but none moves when one of them
        // already stands at 90.
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(skill(i), c.oneSkillAt90 && i == 3 ? 90 : raised ? 51 : 50) << i;
        EXPECT_EQ(total(), c.total + (raised ? 4 : 0));
        // Only a goal changes fabo and trbo, by 2 each; nabo differs per case because Spielart 3
        // spends an extra draw on it.
        const char* extra = c.outcome == Goal ? "2" : "0";
        expectPopularity(extra, extra, c.nabo);
        expectEnded();
    }
}

TEST_F(ChoiceScene, BreakawayFromTheWing) {
    enum Outcome { Lost, Save, Goal };
    struct Case {
        int speed;
        int16_t spielart;
        std::vector<double> draws;
        Outcome outcome;
        int speedAfter;
        const char *trbo, *nabo;
    } cases[] = {
        {35, 0, {0.5, 0.9}, Lost, 35, "-1", "0"},  // 70
        {35, 3, {0.5, 0.9}, Lost, 35, "0", "-1"},
        {100, 0, {0.99, 0.2}, Lost, 100, "-1", "0"}, // tripped: nothing counts
        {36, 0, {0.5, 0.21, 0.6}, Save, 36, "0", "0"},
        {36, 0, {0.5, 0.21, 0.61}, Goal, 38, "0", "0"},
        {72, 3, {0.0, 0.9, 0.99, 0.8}, Goal, 74, "0", "0"},
    };
    // Speed 35 with first draw 0.5 makes 70, which is not enough, while 36 makes 72 and passes. A
    // second draw of 0.2 trips the player even at speed 100, and after passing the third draw
    // splits a save (0.6) from a goal (0.61).
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " " << c.draws[0] << " " << c.draws[1]);
        reset(c.spielart);
        setSkill(kSpeed, c.speed);
        showPair(&action::fallfl);
        draws(c.draws);
        act().fallfl_Click(0);
        EXPECT_EQ(act().was.Caption, "Dribbling into the penalty area.");
        EXPECT_EQ(act().erg.Caption, "You enter the penalty area from the side.");
        EXPECT_EQ(act().erga.Caption, "");
        switch (c.outcome) {
        case Lost:
            EXPECT_EQ(act().ergb.Caption, "A defending player tackles you.");
            EXPECT_EQ(act().ergc.Caption, "The coach is upset, you should have passed the ball.");
            expectNoGoal();
            break;
        case Save:
            EXPECT_EQ(act().ergb.Caption, "You've outplayed the defense, the keeper is your only remaining obstacle.");
            EXPECT_EQ(act().ergc.Caption, "The keeper saves with a terrific reaction.");
            EXPECT_TRUE(act().Image20.Visible);
            EXPECT_FALSE(act().Image13.Visible);
            expectNoGoal();
            break;
        case Goal:
            EXPECT_EQ(act().ergb.Caption, "You've outplayed the defense, the keeper is your only remaining obstacle.");
            EXPECT_EQ(act().ergc.Caption, "The goalkeeper doesn't have any chance. Terrific goal!");
            expectPlayerGoal(static_cast<size_t>(c.spielart));
            break;
        }
        EXPECT_EQ(skill(kSpeed), c.speedAfter);
        EXPECT_EQ(total(), 250 + c.speedAfter);
        // A lost dribble costs trbo one point, or nabo one point when Spielart is 3; fabo never
        // moves here.
        expectPopularity("0", c.trbo, c.nabo);
        // The player keeps the ball himself, so the chance count stays at 3 whatever the outcome.
        EXPECT_EQ(game.Form2().chance, 3);
        expectEnded();
    }
}

TEST_F(ChoiceScene, PassesToATeamMate) {
    enum Outcome { Fails, Misses, Scores };
    struct Case {
        Click click;
        int index;
        int skillIndex, skill;
        int16_t spielart;
        std::vector<double> draws;
        Outcome outcome;
        const char *ergb, *ergc;
        const char *fabo, *trbo, *nabo;
    } cases[] = {
        // cross pass on shot strength, must beat 70
        {&action::fallfl_Click, 1, 0, 23, 0, {0.99}, Fails, "The pass crosses the end-line!", "The coach is not amused!",
         "0", "-1", "0"},
        {&action::fallfl_Click, 1, 0, 23, 3, {0.99}, Fails, "The pass crosses the end-line!", "The coach is not amused!",
         "0", "0", "-1"},
        {&action::fallfl_Click, 1, 0, 24, 0, {0.76, 0.36}, Scores, "Great cross pass!",
         "Your co-striker heads the ball into the goal - Goooaaal!", "1", "1", "0"},
        {&action::fallfl_Click, 1, 0, 71, 3, {0.0, 0.99}, Scores, "Great cross pass!",
         "Your co-striker heads the ball into the goal - Goooaaal!", "0", "0", "1"},
        {&action::fallfl_Click, 1, 0, 24, 0, {0.76, 0.35}, Misses, "Great cross pass!",
         "Your co-striker can't score your center pass!", "0", "0", "0"},
        // chip pass over the offside line on cleverness, must beat 60
        {&action::losab_Click, 0, kClever, 20, 0, {0.99}, Fails, "Your pass is too long, the keeper saves.",
         "The fans are upset.", "-1", "0", "0"},
        {&action::losab_Click, 0, kClever, 20, 3, {0.99}, Fails, "Your pass is too long, the keeper saves.",
         "The fans are upset.", "-1", "0", "0"},
        {&action::losab_Click, 0, kClever, 21, 0, {0.76, 0.36}, Scores, "Terrific center pass.",
         "Your teammate scores! Goooaaal!", "1", "1", "0"},
        {&action::losab_Click, 0, kClever, 61, 3, {0.0, 0.35}, Misses, "Terrific center pass.",
         "Your co-player misses. ", "0", "0", "0"},
    };
    // A cross at shot strength 23 with draw 0.99 fails and 24 with 0.76 passes, against a mark of
    // 70. A chip at cleverness 20 with 0.99 fails and 21 with 0.76 passes, against 60. After a
    // good pass, a draw of 0.35 misses and 0.36 scores.
    for (auto& c : cases) {
        SCOPED_TRACE(c.ergc);
        reset(c.spielart);
        setSkill(c.skillIndex, c.skill);
        const int totalBefore = total();
        // The pair is taken from the click, because the case table names only the click.
        Pair pair = c.click == &action::fallfl_Click ? &action::fallfl : &action::losab;
        showPair(pair);
        draws(c.draws);
        (act().*c.click)(c.index);
        EXPECT_EQ(act().ergb.Caption, c.ergb);
        EXPECT_EQ(act().ergc.Caption, c.ergc);
        expectPopularity(c.fabo, c.trbo, c.nabo);
        // A pass changes no skill, so the total must equal the value taken before the click.
        EXPECT_EQ(total(), totalBefore);
        // The team-mate's goal is the side's, not the player's: only the
        // score, the line and the picture change, to the side's own sound.
        EXPECT_EQ(act().nGOALt, 0);
        EXPECT_EQ(f4().Tor[static_cast<size_t>(c.spielart)].Caption, "0");
        EXPECT_EQ(game.Form6().scbu[static_cast<size_t>(c.spielart)].Caption, "0");
        const bool scored = c.outcome == Scores;
        EXPECT_EQ(game.Form2().tb.Caption, scored ? "1" : "0");
        EXPECT_EQ(game.Form2().toran.Caption, scored ? "Dori after center pass!" : "");
        EXPECT_EQ(act().Image2.Visible, scored);
        EXPECT_EQ(snd.names(), scored ? std::vector<std::string>{"sound2.wav"} : std::vector<std::string>{});
        // Once passed on, the chance no longer counts as the player's.
        const bool passedOn = c.outcome != Fails;
        EXPECT_EQ(game.Form2().chance, passedOn ? 2 : 3);
        EXPECT_EQ(act().Label1[1].Caption, passedOn ? "2" : "3");
        // Only a failed chip pass ends with the keeper's clearance picture; every other outcome
        // except a goal returns to Image13.
        const bool clearedByKeeper = c.outcome == Fails && pair == &action::losab;
        EXPECT_EQ(act().Image22.Visible, clearedByKeeper);
        EXPECT_EQ(act().Image13.Visible, !scored && !clearedByKeeper);
        expectEnded();
    }
}

TEST_F(ChoiceScene, OverrunTheOffsideFeint) {
    enum Outcome { Caught, Cleared, Goal };
    struct Case {
        int speed, clever;
        int16_t spielart;
        std::vector<double> draws;
        Outcome outcome;
        int speedAfter;
    } cases[] = {
        {30, 29, 0, {0.5, 0.5, 0.9}, Caught, 28},         // 60 + 58
        {50, 50, 0, {0.5, 0.5, 0.3}, Caught, 48},         // the feint not bought: 100
        {15, 90, 0, {0.0, 0.0, 0.9}, Caught, 13},         // 105
        {14, 90, 0, {0.0, 0.0, 0.9}, Caught, 14},
        {60, 0, 0, {0.5, 0.0, 0.0, 0.6}, Cleared, 60},    // speed alone: 120
        {60, 0, 0, {0.5, 0.0, 0.0, 0.61}, Goal, 62},
        {40, 40, 2, {0.5, 0.5, 0.31, 0.99}, Goal, 42},    // 80 + 80
        {89, 0, 3, {0.5, 0.9, 0.9, 0.99, 0.5}, Goal, 91}, // speed 89 twice: 178; then the national coach's draw
    };
    // The case comments give the sum the draws make of speed and cleverness: 118 and 105 are
    // caught, while 120 and above get through. A third draw of 0.3 means the feint is not bought
    // even at 50/50, and after getting through a last draw of 0.6 is cleared while 0.61 scores.
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << "/" << c.clever);
        reset(c.spielart);
        setSkill(kSpeed, c.speed);
        setSkill(kClever, c.clever);
        const int totalBefore = total();
        showPair(&action::losab);
        draws(c.draws);
        act().losab_Click(1);
        EXPECT_EQ(act().was.Caption, "Offside trap is overrun.");
        EXPECT_EQ(act().erg.Caption, "You suddenly start sprinting.");
        EXPECT_EQ(act().erga.Caption, "");
        switch (c.outcome) {
        case Caught:
            EXPECT_EQ(act().ergb.Caption, "The opponents don't buy into your feint and catch up with you!");
            EXPECT_EQ(act().ergc.Caption, "You should have passed the ball.");
            EXPECT_TRUE(act().Image13.Visible);
            expectNoGoal();
            break;
        case Cleared:
            EXPECT_EQ(act().ergb.Caption,
                      "You are too fast for the defense to catch up, the keeper is your only remaining obstacle.");
            EXPECT_EQ(act().ergc.Caption, "The keeper cuts down the angle and clears the situation.");
            EXPECT_TRUE(act().Image22.Visible);
            EXPECT_FALSE(act().Image13.Visible);
            expectNoGoal();
            break;
        case Goal:
            EXPECT_EQ(act().ergc.Caption, "The goalkeeper doesn't have any chance. GOOAL!");
            EXPECT_FALSE(act().Image22.Visible);
            expectPlayerGoal(static_cast<size_t>(c.spielart));
            break;
        }
        EXPECT_EQ(skill(kSpeed), c.speedAfter);
        // Only speed moves: -2 when caught (but not below 14 in the table), unchanged when
        // cleared, +2 on a goal. The total therefore shifts by the same amount.
        EXPECT_EQ(total(), totalBefore - c.speed + c.speedAfter);
        expectPopularity("0", "0", "0");
        // The player runs on alone, so the chance count stays at 3, as in the wing breakaway.
        EXPECT_EQ(game.Form2().chance, 3);
        expectEnded();
    }
}

TEST_F(ChoiceScene, QuickFreeKick) {
    enum Outcome { Miss, Save, Goal };
    struct Case {
        int clever;
        int16_t spielart;
        std::vector<double> draws;
        Outcome outcome;
        int cleverAfter;
        const char* nabo;
    } cases[] = {
        {29, 0, {0.99, 0.99}, Miss, 29, "0"}, // 58
        {29, 3, {0.99, 0.99}, Miss, 29, "0"},
        {90, 0, {0.99, 0.2}, Miss, 90, "0"},  // shot off balance: nothing counts
        {30, 0, {0.5, 0.21, 0.6}, Save, 30, "0"},
        {30, 0, {0.5, 0.21, 0.61}, Goal, 32, "0"},
        {89, 1, {0.0, 0.9, 0.7}, Goal, 91, "0"},
        {90, 2, {0.0, 0.9, 0.7}, Goal, 90, "0"},
        {60, 3, {0.0, 0.9, 0.7, 0.81}, Goal, 62, "1"},
    };
    // Cleverness 29 with draw 0.99 makes 58 and misses, while 30 with 0.5 gets the shot away. A
    // second draw of 0.2 puts the shot off balance even at 90, and a third draw of 0.6 is saved
    // while 0.61 scores. Spielart 3 adds a draw of 0.81 for nabo.
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clever << " " << c.draws[0] << " " << c.draws[1]);
        reset(c.spielart);
        setSkill(kClever, c.clever);
        showPair(&action::losfo);
        draws(c.draws);
        act().losfo_Click(0);
        EXPECT_EQ(act().erga.Caption, "You trap the ball quickly, then you shoot.");
        // Only a miss moves fabo, by -1, so it defaults to "0" and the Miss branch changes it.
        const char* fabo = "0";
        switch (c.outcome) {
        case Miss:
            EXPECT_EQ(act().ergb.Caption, "earlier b");
            EXPECT_EQ(act().ergc.Caption, "You shoot past the goal again - the fans are upset.");
            EXPECT_TRUE(act().Image3.Visible);
            EXPECT_TRUE(act().Image13.Visible);
            fabo = "-1";
            expectNoGoal();
            break;
        case Save:
            EXPECT_EQ(act().ergb.Caption, "The keeper saves without any trouble.");
            EXPECT_EQ(act().ergc.Caption, "earlier c");
            EXPECT_TRUE(act().Image20.Visible);
            EXPECT_FALSE(act().Image13.Visible);
            expectNoGoal();
            break;
        case Goal:
            EXPECT_EQ(act().ergb.Caption, "The keeper startedly looks after the ball. Goooaaal!");
            EXPECT_EQ(act().ergc.Caption, "A striker-fox. Goooaaal!");
            expectPlayerGoal(static_cast<size_t>(c.spielart));
            break;
        }
        // A goal raises cleverness by 2 except at 90, where it stays, so 89 becomes 91 but 90
        // stays 90.
        EXPECT_EQ(skill(kClever), c.cleverAfter);
        EXPECT_EQ(total(), 250 + c.cleverAfter);
        expectPopularity(fabo, "0", c.nabo);
        expectEnded();
    }
}
