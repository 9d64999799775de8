/*
 * Checks the starting state of a new career's national team screen, season screen and newspaper
 * sheet, and the ladder that turns national-coach popularity into a coach view. Each test uses the
 * GameFixture, gets forms through the game's accessors and compares captions, visibility, picture
 * lists and picture numbers with fixed expectations. The newspaper test depends on call order: the
 * main window's club, name and age captions must be set before the newspaper is first fetched,
 * because the signing text is written only at that first use.
 */
#include <gtest/gtest.h>

#include "chance/erg.h"
#include "season/national.h"
#include "season/saison.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

using SeasonRecords = test::GameFixture;

namespace {
// One expected caption; name is streamed into the failure message so that a mismatch in a long
// table shows which label failed.
struct Caption {
    const char* name;
    const Label* label;
    const char* text;
};
// Compares every label's Caption with its expected text and keeps going after a failure, so one
// run reports all mismatches.
void expectCaptions(std::initializer_list<Caption> cases) {
    for (const Caption& c : cases) EXPECT_EQ(c.label->Caption, c.text) << c.name;
}
} // namespace

TEST_F(SeasonRecords, NationalTeamScreenStartsAsANewCareerFindsIt) {
    national& n = game.national();
    expectCaptions({
        {"nation", &n.nation, ""},
        {"nast", &n.nast, "68"},
        {"team", &n.team, "No national team"},
        {"wmem", &n.wmem, "European Cup Qualification"},
        {"qual", &n.qual, "*"},
        {"punktena", &n.punktena, "0"},
        {"freund", &n.freund, "friendly match"},
        {"nagegner(0)", &n.nagegner[0], "No match this week."},
        {"nagegner(1)", &n.nagegner[1], "-"},
        {"tel", &n.tel, "-"},
        {"butrainer", &n.butrainer, "The national coach sees you as a moderate national league player."},
        {"Label1(0)", &n.Label1[0], "National team"},
        {"Label1(1)", &n.Label1[1], "Your status:"},
        {"Label1(2)", &n.Label1[2], "Popularity with the national coach"},
        {"Label1(3)", &n.Label1[3], "next match:"},
        {"Label1(4)", &n.Label1[4], "Points:"},
        {"Label3(0)", &n.Label3[0], "All actions are executable only 1x per season."},
    });
    // All three actions start enabled and visible; Label3(0) says each may be used only once per
    // season.
    const char* actions[3] = {"Call the national coach yourself", "Submit claims publicly",
                              "Have the team coach call the national coach"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(n.Command1[i].Caption, actions[i]);
        EXPECT_TRUE(n.Command1[i].Enabled) << i;
        EXPECT_TRUE(n.Command1[i].Visible) << i;
    }
    EXPECT_EQ(n.Picture1.list, "flags");
    // The face picture starts within 1 to 5, the range of faces the coach-view ladder writes.
    EXPECT_EQ(n.Picture2.list, national::ImageList1);
    EXPECT_GE(n.Picture2.number, 1);
    EXPECT_LE(n.Picture2.number, 5);
    EXPECT_TRUE(n.inSwitchSet());
    EXPECT_FALSE(n.Visible);
}

// The rungs go by the whole part of the popularity: 9 and up gives face 5, 7–8 gives 4, 5–6 gives
// 3, 3–4 gives 2, 1–2 gives 1. For example, "8.9" has whole part 8, so it gets face 4, not 5.
// Anything below 1, or an empty caption, leaves the view as it was.
TEST_F(SeasonRecords, CoachViewFollowsTheWholePartOfThePopularityAndKeepsItsViewBelowOne) {
    struct Case {
        const char* nabo;
        const char* text; // nullptr: the view stays as it was
        int face;
    } cases[] = {
        {"20", "The coach likes players of your kind.", 5},
        {"9", "The coach likes players of your kind.", 5},
        {"8.9", "The coach likes the way you play football.", 4},
        {"7", "The coach likes the way you play football.", 4},
        {"6", "The coach supports you.", 3},
        {"5", "The coach supports you.", 3},
        {"4", "The coach hardly notices you.", 2},
        {"3", "The coach hardly notices you.", 2},
        {"2", "The coach doesn't like the way you play football.", 1},
        {"1", "The coach doesn't like the way you play football.", 1},
        {"0.99", nullptr, 0},
        {"0", nullptr, 0},
        {"-0.5", nullptr, 0}, // whole part -1
        {"-20", nullptr, 0},
        {"", nullptr, 0},
    };
    national& n = game.national();
    for (const Case& c : cases) {
        // Start from a view no rung writes, so an unchanged view is visible as such.
        n.butrainer.Caption = "earlier view";
        // 7 is outside the faces 1–5 that any rung writes, so an unchanged number can be told
        // apart from a written one.
        n.Picture2.number = 7;
        game.Form4().nabo.Caption = c.nabo;
        CoachViewLadder(game);
        EXPECT_EQ(n.butrainer.Caption, c.text ? c.text : "earlier view") << "nabo " << c.nabo;
        EXPECT_EQ(n.Picture2.number, c.text ? c.face : 7) << "nabo " << c.nabo;
        EXPECT_EQ(n.Picture2.list, national::ImageList1);
        // The popularity caption must come back exactly as given, including the empty and negative
        // cases.
        EXPECT_EQ(game.Form4().nabo.Caption, c.nabo) << "the ladder only reads the popularity";
    }
    // coachViewFor returns no view below the bottom rung. The top rung has no upper bound, so 100
    // still gives face 5.
    EXPECT_FALSE(coachViewFor(0).has_value());
    EXPECT_EQ(coachViewFor(100)->face, 5);
}

// Starting popularity 1 lands on the bottom rung, so the first view is the least favourable one
// with face 1.
TEST_F(SeasonRecords, FirstCoachViewComesFromTheStartingPopularity) {
    // A fresh career has popularity 1 with the national coach.
    CoachViewLadder(game);
    EXPECT_EQ(game.national().butrainer.Caption, "The coach doesn't like the way you play football.");
    EXPECT_EQ(game.national().Picture2.number, 1);
}

TEST_F(SeasonRecords, SeasonScreenHoldsTheFirstWinterBreakUntilTheWeekAdvanceWritesIt) {
    saison& s = game.saison();
    expectCaptions({
        {"Label2(0)", &s.Label2[0], "Dori - Sports Magazine"},
        {"Label2(1)", &s.Label2[1], "Training"},
        {"Label2(2)", &s.Label2[2], "Finance"},
        {"Label2(3)", &s.Label2[3], "Change Team"},
        {"Label2(4)", &s.Label2[4], "winter break"},
        {"ueber", &s.ueber, "First leg ended"},
        {"spa", &s.spa, ""},
        {"fin", &s.fin, "Your salary remains unchanged!"},
        {"gehaltab", &s.gehaltab, "Salary during season break"},
        {"gehalt", &s.gehalt, "7500"},
        {"we(0)", &s.we[0], "no news"},
        {"Steig", &s.Steig, "0"},
        {"frau(0)", &s.frau[0], "Do you want to use the seasonal match break to exercise with a personal coach?"},
        {"frau(1)", &s.frau[1], "Costs 7.000,-."},
        {"Label1(1)", &s.Label1[1], "final table"},
        {"Torl(0)", &s.Torl[0], "top scorer"},
    });
    EXPECT_EQ(s.Command1.Caption, "Starting second half of the season");
    // The button must not show the season-end caption before the week advance has written the real
    // state of the season.
    EXPECT_NE(s.Command1.Caption, "Starting with back season"); // read as a season end until the week advance writes it
    EXPECT_EQ(s.wechsel.Caption, "Change Team");
    EXPECT_FALSE(s.wechsel.Visible);

    // Break training: "no training" is chosen, and the variable agrees.
    EXPECT_EQ(s.Option1[0].Caption, "Personal training");
    EXPECT_EQ(s.Option1[1].Caption, "no training");
    EXPECT_FALSE(s.Option1[0].Value);
    EXPECT_TRUE(s.Option1[1].Value);
    // breakTraining holds the index of the chosen option, so 1 matches Option1[1] ("no training")
    // being set.
    EXPECT_EQ(s.breakTraining, 1);

    // Flags by country, all hidden until an offer comes.
    const int flags[6] = {1, 5, 4, 2, 3, 7};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(s.Image1[i].list, "flags");
        EXPECT_EQ(s.Image1[i].number, flags[i]) << i;
        EXPECT_FALSE(s.Image1[i].Visible) << i;
    }
    // Only the first and last tooltips are checked, and they are compared as exact strings.
    EXPECT_STREQ(saison::Image1ToolTipText[0], "nach Deutschland wechseln");
    EXPECT_STREQ(saison::Image1ToolTipText[5], "in die Niederlande wechseln");

    // The final table is hidden until the season end fills it.
    EXPECT_FALSE(s.tabver.Visible || s.punkteso.Visible || s.List1[2].Visible || s.List1[3].Visible);
    EXPECT_FALSE(s.Label1[1].Visible || s.Torl[0].Visible || s.Shape1[0].Visible || s.Shape1[1].Visible);
    // The table lists are empty as well as hidden, so the season end fills them from nothing.
    EXPECT_EQ(s.tabver.ListCount() + s.punkteso.ListCount() + s.List1[2].ListCount() + s.List1[3].ListCount(), 0);

    EXPECT_EQ(s.letztechance, 0);
    EXPECT_EQ(s.wechsleja, 0);
    // veralt holds a text value that is empty, as opposed to some other kind of value.
    EXPECT_TRUE(s.veralt.isText());
    EXPECT_EQ(s.veralt.text(), "");
    EXPECT_TRUE(s.starke.isEmpty());
    EXPECT_TRUE(s.offerCountry.empty());
    // Eleven salary levels in ascending order, each checked by index.
    const int32_t salaries[11] = {700, 750, 1000, 1500, 2000, 3000, 4000, 8000, 13000, 20000, 40000};
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(s.salaryLevels[i], salaries[i]) << i;

    EXPECT_FALSE(s.inSwitchSet());
    EXPECT_FALSE(s.Visible);
}

// The club, player name and age are set on the main window before the newspaper is fetched,
// because the headline and body are built from them.
TEST_F(SeasonRecords, NewspaperOfANewCareerAnnouncesTheSigning) {
    frmMDI& mdi = game.frmMDI();
    mdi.Label10.Caption = "FC Brenzbach 04";
    mdi.Label2.Caption = "Jan Petersen";
    mdi.Label3.Caption = "17";
    erg& e = game.erg();
    EXPECT_EQ(e.ueber.Caption, "New player with FC Brenzbach 04");
    EXPECT_EQ(e.spa.Caption, "Jan Petersen (17)signs the contract");
    expectCaptions({
        {"Label2(0)", &e.Label2[0], "Dori - Sports Magazine"},
        {"Label2(1)", &e.Label2[1], "Private"},
        {"Label2(2)", &e.Label2[2], "Finance"},
        {"Label2(3)", &e.Label2[3], "Sports"},
        {"frau", &e.frau, "no news"},
        {"fin", &e.fin, "no news"},
        {"sportl", &e.sportl, "no news"},
        {"spaz", &e.spaz, ""},
        {"priv", &e.priv, ""},
    });
    EXPECT_EQ(e.Command1.Caption, "get married");
    EXPECT_FALSE(e.Command1.Visible);
    EXPECT_TRUE(e.inSwitchSet());

    // The signing is written once, at the sheet's first use in a career.
    mdi.Label10.Caption = "SV Eichwalde";
    EXPECT_EQ(game.erg().ueber.Caption, "New player with FC Brenzbach 04");
}
