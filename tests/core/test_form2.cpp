/*
 * Checks a freshly loaded match screen: the counters and variants its load step sets, the salary
 * and European cup week values it answers, and the board's captions, buttons, pictures and timer
 * as the screen first shows them.
 */
#include <gtest/gtest.h>

#include "match/Form2.h"
#include "support/Fakes.h"

using namespace ks;

using Form2Test = test::GameFixture;

// A table of member pointers lets one loop check each int16_t counter by name. The five listed
// first start at 1 and the rest at 0.
TEST_F(Form2Test, FreshScreenStartsACareerFromTheInitialCounters) {
    Form2& f = game.Form2();
    struct Case { const char* name; int16_t Form2::*field; int16_t value; } cases[] = {
        {"a", &Form2::a, 1},           {"gesu", &Form2::gesu, 1},         {"gewp", &Form2::gewp, 1},
        {"gewue", &Form2::gewue, 1},   {"gewna", &Form2::gewna, 1},       {"Spieltag", &Form2::Spieltag, 0},
        {"kader", &Form2::kader, 0},   {"chance", &Form2::chance, 0},     {"rueck", &Form2::rueck, 0},
        {"halftime", &Form2::halftime, 0}, {"Spielart", &Form2::Spielart, 0}, {"Runde", &Form2::Runde, 0},
        {"Rundeue", &Form2::Rundeue, 0}, {"ausf", &Form2::ausf, 0},       {"swe", &Form2::swe, 0},
        {"b", &Form2::b, 0},           {"bue", &Form2::bue, 0},           {"cu", &Form2::cu, 0},
        {"kickoffCount", &Form2::kickoffCount, 0}, {"fixtureIndex", &Form2::fixtureIndex, 0},
        {"matchYellows", &Form2::matchYellows, 0}, {"chanceSide", &Form2::chanceSide, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(f.*c.field, c.value) << c.name;
    EXPECT_FALSE(f.ver);
    // The load step stores a number 0 where the table gives one; the others stay empty.
    for (const Variant* v : {&f.abc, &f.uefavar, &f.nat, &f.sortPass}) {
        EXPECT_TRUE(v->isNumber());
        EXPECT_EQ(v->num(), 0);
    }
    for (const Variant* v : {&f.altst, &f.matchMinute, &f.pauseArmed, &f.pauseStart}) EXPECT_TRUE(v->isEmpty());

    // gesu is 1 here, so its salary is 750. Level 10's 40000 checks that the result is wider than
    // the int16_t counters.
    EXPECT_EQ(f.salaryOf(f.gesu), 750);
    EXPECT_EQ(f.salaryOf(0), 700);
    EXPECT_EQ(f.salaryOf(10), 40000); // beyond 16 bits
    EXPECT_EQ(f.euroCupWeeks[0].num(), 3);
    EXPECT_EQ(f.euroCupWeeks[7].num(), 50); // the end mark, past every last match day
}

TEST_F(Form2Test, BoardShowsItsDesignValuesWithOnlyTheWeekButtonAndTheFirstPicture) {
    Form2& f = game.Form2();
    // The captions Label2 shows before a match, by index. Slot 10 is empty and slot 12 carries a
    // caption, but both are hidden.
    const char* board[13] = {"Match Day", "0", "-", "-", "-", "0", "0", "Your position is", "0", "45", "", "90", "Chance for"};
    for (size_t i = 0; i < f.Label2.size(); ++i) EXPECT_EQ(f.Label2[i].Caption, board[i]) << i;
    EXPECT_FALSE(f.Label2[10].Visible); // no such element on the board
    EXPECT_FALSE(f.Label2[12].Visible);
    EXPECT_EQ(f.aufg.Caption, "-");
    EXPECT_EQ(f.tb.Caption, "0");
    EXPECT_EQ(f.ta.Caption, "0");
    EXPECT_TRUE(f.toran.Caption.empty());
    EXPECT_TRUE(f.cf.Caption.empty());
    EXPECT_FALSE(f.Label1.Visible);
    EXPECT_EQ(f.hze.Value, 0);
    EXPECT_EQ(f.hze.Max, 90);

    // Of the four buttons, only Command1 starts visible.
    struct Btn { const Button* b; const char* caption; bool visible; } buttons[] = {
        {&f.start, "Go!", false}, {&f.cok, "O.K.", false}, {&f.weiter, "continue", false},
        {&f.Command1, "starting next week", true},
    };
    for (const Btn& c : buttons) {
        EXPECT_EQ(c.b->Caption, c.caption);
        EXPECT_EQ(c.b->Visible, c.visible) << c.caption;
    }
    // Pictures come in order, numbered from 1 in the list "cheer", and only number 1 is visible.
    int n = 1;
    for (const Picture* p : f.images()) {
        EXPECT_EQ(p->list, "cheer");
        EXPECT_EQ(p->number, n);
        EXPECT_EQ(p->Visible, n == 1) << n;
        ++n;
    }
    EXPECT_TRUE(f.Timer1.Enabled);
    EXPECT_EQ(f.Timer1.Interval, 1);
}
