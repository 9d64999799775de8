/*
 * Tests the new-game screen through the fixture's game object, whose fake UI records message boxes
 * and whose folder holds the league files. Creating the screen loads Germany's clubs and the pools
 * of the other screens. The skill sliders share one budget, and the age box keeps only listed
 * ages. Pressing start copies the name, age, country and club into the main window, the training
 * screen and the statistics. A country whose files cannot be read is refused and the previous one
 * stays, while a damaged file for the first league ends the program after one box.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "life/Form6.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

class NewGame : public test::GameFixture {
protected:
    Formstart& fs() { return game.Formstart(); }
    Form3& f3() { return game.Form3(); }
    // Types the name through the change handler, so the handler's filtering applies; a typed line
    // break is dropped, as the England test shows.
    void name(const char* n) { fs().Text1_Change(n); }
};

TEST_F(NewGame, CreationLoadsTheGermanLeagueAndThePools) {
    auto& s = fs();
    // At creation the skill total is 30 and the free points 121, so total plus free makes 151
    // before any slider moves.
    EXPECT_EQ(s.Slider1[6].Value, 30);
    EXPECT_EQ(s.Slider1[7].Value, 121);
    EXPECT_EQ(s.land, "Germany");
    EXPECT_EQ(s.landnr, 1);
    // Germany has 18 clubs, so the last index is 17 and the club box lists 18 names.
    EXPECT_EQ(game.LeagueLastIndex, 17);
    EXPECT_EQ(s.Combo1.ListCount(), 18);
    EXPECT_EQ(f3().pokal.ListCount(), 45);
    EXPECT_EQ(f3().int_.ListCount(), 30);
    EXPECT_EQ(f3().na.ListCount(), 54);
    EXPECT_EQ(f3().nae.ListCount(), 34);
    EXPECT_EQ(f3().punkte.ListCount(), 18);
    EXPECT_EQ(f3().List3.List(0), f3().List1.List(17));
    // Twelve entries before a game starts; starting one adds the player as the thirteenth, as the
    // England test checks.
    EXPECT_EQ(game.Form4().List1[0].ListCount(), 12);
    EXPECT_EQ(game.Form2().Runde, 0);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(NewGame, SkillBudgetHoldsForMouseAndKeyboard) {
    auto& s = fs();
    // Mouse: raise shot strength by 100 -> 95 points, and so on.
    struct Step { int index; int to; bool viaKeyboard; int expectValue; int expectTotal; int expectFree; } steps[] = {
        {1, 100, false, 100, 125, 26},  // accepted
        {0, 30, false, 30, 150, 1},     // leaves exactly 1: accepted
        {2, 6, false, 5, 150, 1},       // would reach 0: taken back
        {3, 50, true, 5, 150, 1},       // the keyboard is held to the same budget
        {1, 90, true, 90, 140, 11},     // moving down gives the points back
        {5, 15, true, 15, 150, 1},
    };
    // The numbers fit six sliders starting at 5 each: raising slider 1 to 100 adds 95, giving a
    // total of 125 and 26 free. A move is kept only while at least one free point remains, so
    // slider 2 going from 5 to 6 would leave 0 and is undone.
    for (auto& st : steps) {
        if (st.viaKeyboard) {
            // The keyboard path sets the value in one call; the mouse path sets it between down
            // and up, so the budget check runs on release.
            s.Slider1_Set(st.index, st.to);
        } else {
            s.Slider1_MouseDown(st.index);
            s.Slider1[static_cast<size_t>(st.index)].Value = st.to;
            s.Slider1_MouseUp(st.index);
        }
        EXPECT_EQ(s.Slider1[static_cast<size_t>(st.index)].Value, st.expectValue) << st.index << "->" << st.to;
        EXPECT_EQ(s.Slider1[6].Value, st.expectTotal);
        EXPECT_EQ(s.Slider1[7].Value, st.expectFree);
    }
    int sum = 0;
    for (int i = 0; i < 6; ++i) sum += s.Slider1[static_cast<size_t>(i)].Value;
    EXPECT_EQ(sum, 150);
    EXPECT_FALSE(s.Slider1[6].Enabled);
    EXPECT_FALSE(s.Slider1[7].Enabled);
}

TEST_F(NewGame, AgeBoxAcceptsOnlyTheListedAges) {
    // Only an exactly listed age stays; a single digit, an empty box and "19 " with a trailing
    // space all fall back to 17.
    struct Case { const char* typed; const char* result; } cases[] = {{"2", "17"}, {"22", "22"}, {"", "17"}, {"19 ", "17"}};
    for (auto& c : cases) {
        fs().Combo2.Text = c.typed;
        fs().Combo2_Change();
        EXPECT_EQ(fs().Combo2.Text, c.result) << c.typed;
    }
}

TEST_F(NewGame, EmptyNameIsRefused) {
    fs().Command1_Click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "You need to chose a name.");
    EXPECT_EQ(ui.boxes[0].title, "no name");
    EXPECT_FALSE(game.frmMDI().tlbMDI.Visible);
    EXPECT_TRUE(fs().Visible);
}

TEST_F(NewGame, StartGameWithoutAClubTakesTheTenthClub) {
    fs().Toolbar1_ButtonClick("England");
    EXPECT_EQ(fs().land, "England");
    EXPECT_EQ(fs().landnr, 5);
    EXPECT_TRUE(fs().Toolbar1[4].Value);
    EXPECT_FALSE(fs().Toolbar1[0].Value);
    name("Tomas\r\nWeber");
    fs().Combo2.Text = "22";
    pressStartGame();
    auto& mdi = game.frmMDI();
    // No club was picked, so index 9, the tenth entry, becomes the player's club.
    EXPECT_EQ(fs().nr, 9);
    EXPECT_EQ(f3().Label1[2].Caption, f3().List1.List(9));
    EXPECT_EQ(f3().Label1[3].Caption, f3().List2.List(9));
    EXPECT_EQ(f3().wetin.Caption, "out");
    ASSERT_EQ(f3().List5.ListCount(), 20);
    EXPECT_EQ(f3().List5.List(19), "20");
    EXPECT_EQ(game.Form4().List1[0].ListCount(), 13);
    EXPECT_EQ(game.Form4().List1[3].List(12), "TomasWeber");
    EXPECT_EQ(mdi.Label2.Caption, "TomasWeber");
    EXPECT_EQ(mdi.Label3.Caption, "22");
    EXPECT_EQ(mdi.Label8.Caption, "England");
    EXPECT_EQ(mdi.Label10.Caption, f3().List1.List(9));
    // Label4 shows the skill total of 30, the same value as etotal.
    EXPECT_EQ(mdi.Label4.Caption, "30");
    EXPECT_EQ(mdi.Picture3.number, 5);
    EXPECT_TRUE(mdi.tlbMDI.Visible);
    EXPECT_TRUE(mdi.mnuÖffnen.Enabled && mdi.mnuSpeichern.Enabled && mdi.mnuNeu.Enabled && mdi.mnutor.Enabled);
    EXPECT_TRUE(mdi.desktopBackColor);
    EXPECT_FALSE(fs().Visible);
    EXPECT_TRUE(f3().Visible);
    EXPECT_EQ(game.zOrder().back(), static_cast<Screen*>(&f3()));
    EXPECT_EQ(game.Form6().staver.Caption, "* " + f3().List1.List(9) + " * ");
    EXPECT_EQ(game.national().nation.Caption, "England");
    EXPECT_EQ(game.national().Picture1.number, 5);
    EXPECT_EQ(fs().etotal, 30);
    // The training screen has taken the skills over and trained the first
    // week, which lowers the club coach's popularity from its start of 2.
    EXPECT_EQ(game.Form1().Label3[6].Caption, "30");
    EXPECT_FALSE(game.Form1().Command1.Enabled);
    EXPECT_EQ(game.Form4().trbo.Caption, "1");
}

TEST_F(NewGame, TheChosenClubDecidesTheEuropeanCompetition) {
    struct Case { int club; const char* wetin; bool points; } cases[] = {
        {0, "Champions league", true}, {2, "Champions league", true}, {3, "UEFA-Cup", false}, {5, "UEFA-Cup", false}, {6, "out", false},
    };
    // Club indices 0 and 2 give the Champions league and show its points labels, 3 and 5 the
    // UEFA-Cup, and 6 no competition.
    for (auto& c : cases) {
        // Discarding all screens and collecting them lets each row start from a freshly created
        // start screen.
        game.discardAll();
        game.collectGarbage();
        name("Ana");
        fs().Combo1.ListIndex = c.club;
        fs().Combo1.Text = fs().Combo1.List(c.club);
        pressStartGame();
        EXPECT_EQ(fs().nr, c.club);
        EXPECT_EQ(f3().wetin.Caption, c.wetin) << c.club;
        EXPECT_EQ(f3().chpu.Visible, c.points);
        EXPECT_EQ(f3().chpul.Visible, c.points);
        EXPECT_EQ(f3().Label1[2].Caption, f3().List1.List(c.club));
    }
}

TEST_F(NewGame, ANationWhoseFilesCannotServeIsRefused) {
    // Removing Italy's scorer file makes that country unloadable; the refusal names the file in
    // quotes and keeps Germany, its toolbar button, its 18 clubs and the chosen index 4.
    std::filesystem::remove(folder.file("torj.italien"));
    fs().Combo1.ListIndex = 4;
    fs().Toolbar1_ButtonClick("Italy");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find("\"torj.italien\""), std::string::npos);
    EXPECT_EQ(fs().land, "Germany");
    EXPECT_EQ(fs().landnr, 1);
    EXPECT_TRUE(fs().Toolbar1[0].Value);
    EXPECT_FALSE(fs().Toolbar1[2].Value);
    EXPECT_EQ(fs().Combo1.ListCount(), 18);
    EXPECT_EQ(fs().Combo1.ListIndex, 4);
}

TEST_F(NewGame, ADamagedGermanFileEndsTheProgramInOrder) {
    // A single name line with nothing after it damages the German club file; creating the start
    // screen then shows one box naming the file and asks the program to end exactly once.
    folder.write("fussball.verein", "Only a name\r\n");
    game.Formstart();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find("\"fussball.verein\""), std::string::npos);
    EXPECT_EQ(ui.endProgramCalls, 1);
}
