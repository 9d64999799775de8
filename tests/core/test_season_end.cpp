// The breaks and the season end: the report on the season screen, the
// board's verdict and the break pay, the transfer interest and the offer,
// the break training, the titles, the career's end, promotion and
// relegation, ageing and the final table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chance/HZ.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Breaks.h"
#include "season/FinalTable.h"
#include "season/SeasonEnd.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

namespace {
// The cut verdict without its amount: the board cases append the amount cut, and one career case
// passes it bare at level 1, where no cut is left to make.
const char* kCut = "The executive board is dissatisfied with your performance and cuts your salary: ";
// The verdict a break gives when a cut is due but the level is already 0, as the winter case with
// 5 goals at level 0 shows: the text changes and the level stays 0.
const char* kDissatisfied = "The executive board is dissatisfied with your performance.";
} // namespace

// Each test works on one shared game whose season screen, board verdict, titles and tables it
// drives through the season-end functions, with the random draws scripted through rnd.script.
class SeasonEnd : public test::GameFixture {
protected:
    // Every test starts on the training screen with a league of 18 clubs (G = 17); a test that
    // needs another size or fresh lists calls setUpLeague again.
    void SetUp() override {
        openTrainingScreen();
        setUpLeague(17);
    }

    // A league of G + 1 clubs "Club 0".. in table order as in club order;
    // the player "Hans", 25, plays for "Club 5". Cup field and European pool
    // are named apart so a test sees where a name came from.
    void setUpLeague(int G) {
        // G is the last index, not the count: G = 17 fills 18 rows in each list below.
        game.LeagueLastIndex = static_cast<int16_t>(G);
        auto& f3 = game.Form3();
        f3.List1.Clear();
        f3.List2.Clear();
        f3.tabver.Clear();
        f3.punkteso.Clear();
        f3.punkte.Clear();
        f3.List3.Clear();
        f3.List4.Clear();
        // Strengths fall from 80 and points from 70 with the index, so the table order and the
        // club order agree; List3 and List4 start as "old" so a rebuild of the fixture lists shows
        // in them.
        for (int i = 0; i <= G; ++i) {
            f3.List1.AddItem(club(i));
            f3.List2.AddItem(std::to_string(80 - i));
            f3.tabver.AddItem(club(i));
            f3.punkteso.AddItem(std::to_string(70 - i));
            f3.punkte.AddItem(std::to_string(70 - i));
            f3.List3.AddItem("old");
            f3.List4.AddItem("old");
        }
        f3.pokal.Clear();
        f3.pokalst.Clear();
        // The cup field has 45 places: the league clubs at 0..G, then "Cup i" up to 44; with G =
        // 17 the first outside club is "Cup 18". Cup strengths are 100 + i, apart from the
        // league's 80 - i.
        for (int i = 0; i < 45; ++i) {
            f3.pokal.AddItem(i <= G ? club(i) : "Cup " + std::to_string(i));
            f3.pokalst.AddItem(std::to_string(100 + i));
        }
        f3.int_.Clear();
        // The European pool's 30 names never match a league name until a test writes one in.
        for (int i = 0; i < 30; ++i) f3.int_.AddItem("Euro " + std::to_string(i));
        auto& f4 = game.Form4();
        // Thirteen scorers with goals falling from 20, so "Scorer 0" leads; List1[3] holds the
        // names, [2] the goals, [1] and [0] fixed fillers that the season end is seen to reset.
        for (auto& l : f4.List1) l.Clear();
        for (int i = 0; i < 13; ++i) {
            f4.List1[3].AddItem("Scorer " + std::to_string(i));
            f4.List1[2].AddItem(std::to_string(20 - i));
            f4.List1[1].AddItem("5");
            f4.List1[0].AddItem("x");
        }
        auto& mdi = game.frmMDI();
        mdi.Label2.Caption = "Hans";
        mdi.Label3.Caption = "25";
        mdi.Label10.Caption = club(5);
        // Both European labels start as "out", so title draws go through the pool unless a test
        // puts the club back in a competition.
        f3.wetin.Caption = "out";
        f3.wetpo.Caption = "out";
    }
    static std::string club(int i) { return "Club " + std::to_string(i); }

    // The four goal labels in the order league, cup, European, national.
    void setGoals(int league, int cup, int euro, int national = 0) {
        auto& f4 = game.Form4();
        f4.Tor[0].Caption = std::to_string(league);
        f4.Tor[1].Caption = std::to_string(cup);
        f4.Tor[2].Caption = std::to_string(euro);
        f4.Tor[3].Caption = std::to_string(national);
    }
    // Label3[0..4] are the five skills, [5] the fitness and [6] the total of all six; five 50s and
    // fitness 89 give 339.
    void setSkills(std::vector<int> five, int fitness) {
        auto& f1 = game.Form1();
        int total = fitness;
        for (size_t i = 0; i < 5; ++i) {
            f1.Label3[i].Caption = std::to_string(five[i]);
            total += five[i];
        }
        f1.Label3[5].Caption = std::to_string(fitness);
        f1.Label3[6].Caption = std::to_string(total);
    }
    // All of Label3 in order, so a case compares the five skills, the fitness and the total in one
    // vector.
    std::vector<std::string> skills() {
        std::vector<std::string> out;
        for (auto& l : game.Form1().Label3) out.push_back(l.Caption);
        return out;
    }
    // Label1[7] is the bank and Label1[9] the fortune; the break tests check both after pay or
    // charges.
    void setMoney(int bank, int fortune) {
        game.Form5().Label1[7].Caption = std::to_string(bank);
        game.Form5().Label1[9].Caption = std::to_string(fortune);
    }
    // Neutral draws for whatever a full press asks: 0.5 keeps every
    // strength, draws distinct promoted clubs and keeps a player under 33.
    void neutralDraws(int n = 64) { rnd.script.assign(static_cast<size_t>(n), 0.5); }

    // The season screen as the week advance leaves it at the season end.
    void pressSeasonEnd(const std::string& verdict = "") {
        // The button's caption picks the path the click takes, so it is set to the season end and
        // the verdict is put in place before the click reads them.
        auto& s = game.saison();
        s.Command1.Caption = SeasonButton::SeasonEnd;
        s.fin.Caption = verdict;
        s.Command1_Click();
    }
    // Unlocks positions 1 to 19, so the next case's check that a break locks them is not met by a
    // lock left over from the last case.
    void NavigationUnlockForTest() { NavigationUnlock(game, 1, 19, LockAllItems); }
    // True when the navigation button at this position is enabled.
    bool navigationUsable(int pos) { return game.frmMDI().tlbMDI.Buttons[static_cast<size_t>(pos)].Enabled; }
    // True only when all four menus are enabled at once.
    bool menusUsable() {
        auto& m = game.frmMDI();
        return m.mnuNeu.Enabled && m.mnuÖffnen.Enabled && m.mnuSpeichern.Enabled && m.mnutor.Enabled;
    }
};

// ---- the break report --------------------------------------------------------

TEST_F(SeasonEnd, BreakReportsNameTheLeadersAndTheFansVote) {
    // The break kind, the fans' vote and the exact report expected on the season screen.
    struct Case {
        bool winter;
        const char* fans;
        const char* spa;
    };
    // Only a vote of 8 adds the sentence naming Hans; the winter and season-end texts differ in
    // wording and spacing, and the test holds each as written.
    const Case cases[] = {
        {true, "8", "  Scorer 0 leads the top-scorer list. Hans has voted best player by the fans."},
        {true, "7", "Scorer 0 leads the top-scorer list. "},
        {false, "8", "Top scorer is Scorer 0. Hans was voted best player by the fans."},
        {false, "7", "Top scorer is Scorer 0. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.winter ? "winter " : "season end ") + c.fans);
        game.Form4().fabo.Caption = c.fans;
        // Cleared before each case so the expected text is the whole of what this break wrote.
        game.saison().spa.Caption = "";
        // Another screen is put in front first, so the check on the z-order shows that the break
        // screen comes over it.
        game.frmMDI().tlbMDI_ButtonClick("Statistik"); // any screen in front; the break comes over it
        neutralDraws();
        if (c.winter) WinterBreak(game);
        else SeasonEndBreak(game);
        auto& s = game.saison();
        EXPECT_EQ(s.spa.Caption, c.spa);
        EXPECT_EQ(s.ueber.Caption, std::string(c.winter ? "Champion of the half saison is " : "Champion is ") + "Club 0");
        EXPECT_EQ(s.Label2[4].Caption, c.winter ? "Winter break" : "End of season");
        EXPECT_EQ(s.Command1.Caption, c.winter ? SeasonButton::WinterBreak : SeasonButton::SeasonEnd);
        EXPECT_TRUE(s.Visible);
        // The season screen is the last in the z-order, the one in front.
        EXPECT_EQ(game.zOrder().back(), &s);
        // During a break only position 19 stays usable; 1 to 18 and the four menus are locked.
        for (int p = 1; p <= 18; ++p) EXPECT_FALSE(navigationUsable(p)) << p;
        EXPECT_TRUE(navigationUsable(19));
        EXPECT_FALSE(game.frmMDI().mnuNeu.Enabled || game.frmMDI().mnuÖffnen.Enabled ||
                     game.frmMDI().mnuSpeichern.Enabled || game.frmMDI().mnutor.Enabled);
        // The final table is shown only at the season end, never at the winter break.
        EXPECT_EQ(s.tabver.Visible, !c.winter) << "the final table comes with the season end only";
        NavigationUnlockForTest();
    }
}

// ---- the board's verdict and the break pay -------------------------------------

TEST_F(SeasonEnd, BoardVerdictMovesTheSalaryAndPaysTheBreak) {
    // The break kind, the league goals, the level before the verdict, the verdict expected and the
    // level after it.
    struct Case {
        bool winter;
        int goals, level;
        std::string fin;
        int after;
    };
    const std::string weakW = "The executive board assesses your performance as weak. No salary change.";
    const std::string verySat = "The executive board is very satisfied with your performance. Your salary increases: ";
    const std::string enthus = "The executive board is enthusiastic about your performance. Your salary increases: ";
    const std::string consW = "The executive board is enthusiastic about your performance. Your salary increases considerably: ";
    // Neighbouring cases sit on either side of each edge: winter 5/6, 9/10 and 100/101 goals,
    // season end 8/9, 14/15 and 1000/1001. Example: winter, 10 goals at level 8 gives the "very
    // satisfied" raise to level 9, while at level 9 the text has no raise and the level stays 9;
    // 16 goals at level 7 moves up two, to 9.
    const Case cases[] = {
        {true, 5, 3, kCut + std::string("1000"), 2},
        {true, 5, 0, kDissatisfied, 0},
        {true, 9, 4, weakW, 4},
        {true, 6, 0, weakW, 0},
        {true, 10, 8, verySat + "20000", 9},
        {true, 10, 9, "The executive board is very satisfied with your performance.", 9},
        {true, 16, 7, consW + "20000", 9},
        {true, 16, 8, enthus + "20000", 9},
        {true, 100, 10, "The executive board is enthusiastic about your performance.", 10},
        {true, 101, 4, "untouched", 4},
        {false, 8, 1, kCut + std::string("700"), 0},
        {false, 9, 2, weakW + " ", 2},
        {false, 14, 2, weakW + " ", 2},
        {false, 15, 8, verySat + "20000", 9},
        {false, 23, 6, consW + " 13000", 8},
        {false, 1000, 8, enthus + "20000", 9},
        {false, 1001, 2, "untouched", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.winter ? "winter " : "season end ") + std::to_string(c.goals) + " goals, level " +
                     std::to_string(c.level));
        auto& f2 = game.Form2();
        f2.gesu = static_cast<int16_t>(c.level);
        setGoals(c.goals, 0, 0, 7); // national goals never count
        // Bank 500 and fortune 1500; after the break each has grown by ten times the salary of the
        // level after the verdict.
        setMoney(500, 1500);
        game.saison().fin.Caption = "untouched";
        neutralDraws();
        if (c.winter) WinterBreak(game);
        else SeasonEndBreak(game);
        EXPECT_EQ(game.saison().fin.Caption, c.fin);
        EXPECT_EQ(f2.gesu, c.after);
        EXPECT_EQ(f2.seasonGoals, c.goals);
        // The pay follows the level the verdict leaves, not the one before; Label1[6] shows the
        // salary and gehalt the break pay of ten salaries.
        const int salary = f2.salaryOf(c.after);
        EXPECT_EQ(game.Form5().Label1[6].Caption, std::to_string(salary));
        EXPECT_EQ(game.saison().gehalt.Caption, std::to_string(10 * salary));
        EXPECT_EQ(game.Form5().Label1[7].Caption, std::to_string(500 + 10 * salary));
        EXPECT_EQ(game.Form5().Label1[9].Caption, std::to_string(1500 + 10 * salary));
    }
}

// ---- transfer interest and the offer ---------------------------------------------

TEST_F(SeasonEnd, TransferInterestLineFollowsLevelAndGoals) {
    // The level, the season goals and the interest line expected in we[0].
    struct Case {
        int level, goals;
        const char* line;
    };
    // Neighbouring cases at level 3 split at 7/8 goals and at level 9 at 99/100; level 2 gets no
    // line even with 30 goals.
    const Case cases[] = {
        {3, 7, " Some teams from the lower table third are interested in you."},
        {3, 8, " Some teams from the midfield of the table are interested in you."},
        {4, 15, " Some top teams are interested in you."},
        {9, 99, " All top teams are interested in you."},
        {9, 100, " No interested clubs!"},
        {2, 30, " No interested clubs!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.goals));
        auto& s = game.saison();
        // Everything starts visible, so the test sees which parts the call hides.
        for (auto& w : s.we) w.Visible = true;
        s.wechsel.Visible = true;
        game.Form2().gesu = static_cast<int16_t>(c.level);
        game.Form2().seasonGoals = static_cast<int16_t>(c.goals);
        TransferInterestLine(game);
        EXPECT_EQ(s.we[0].Caption, c.line);
        const bool none = std::string(c.line) == " No interested clubs!";
        EXPECT_EQ(s.wechsel.Visible, none) << "an interest line hides the button; none leaves it";
        EXPECT_EQ(s.we[1].Visible, !none);
    }
}

TEST_F(SeasonEnd, SeasonEndOfferComesFromTheGoalsRowAndNeverFromTheOwnClub) {
    // The goals, the level before the verdict, the scripted draws, the club index expected, the
    // offer text and the Steig flag.
    struct Case {
        int goals, levelBefore;
        std::vector<double> draws; // the offer's draws; earlier ones may hit the own club
        int swe;
        const char* text;
        const char* steig;
    };
    const char* same = " You've got a proposition to change to another team. The salary would stay the same.";
    const char* prop = " You've got a proposition to change to another team.";
    const char* raise = " You've got a proposition to change to another team. The salary increases.";
    // Each case's draws lead to its expected index; where a draw lands on index 5, the player's
    // own club, another draw follows, and each such case checks that the offer never names club 5.
    const Case cases[] = {
        {11, 4, {0.0}, 10, same, "0"},
        {15, 4, {0.99}, 15, same, "0"},
        {16, 4, {0.0}, 5, same, "0"},        // index 5 is the own club: drawn again
        {22, 4, {0.0, 0.5}, 8, same, "0"},   // 5 again, then 5 + 3
        {25, 6, {0.2}, 6, raise, "1"},       // the verdict lifts 6 to 8: still a raise
        {25, 7, {0.2}, 6, prop, "0"},        // 7 becomes 9: no raise
        {28, 4, {0.99}, 5, raise, "1"},      // the own club at the top of the range: drawn again
        {40, 4, {0.99, 0.0}, 1, raise, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goals) + " goals");
        auto& s = game.saison();
        s.Steig.Caption = "0";
        for (auto& f : s.Image1) f.Visible = false;
        game.Form2().gesu = static_cast<int16_t>(c.levelBefore);
        setGoals(c.goals, 0, 0);
        rnd.script.clear();
        for (double d : c.draws) rnd.script.push_back(d);
        // A case that expects 5 ends on a draw of the own club, so one more draw is scripted for
        // the redraw; its index is not checked, only that it is not the own club.
        if (c.swe == 5) rnd.script.push_back(0.5); // the redraw after the own club
        rnd.reseeds = 0;
        SeasonEndBreak(game);
        // The offer used every scripted draw, including each redraw after the own club.
        EXPECT_TRUE(rnd.script.empty());
        EXPECT_NE(s.we[1].Caption, club(5));
        if (c.swe != 5) {
            EXPECT_EQ(game.Form2().swe, c.swe);
            EXPECT_EQ(s.we[1].Caption, club(c.swe));
            // we[2] shows the offering club's strength, 80 minus its index as setUpLeague wrote
            // it.
            EXPECT_EQ(s.we[2].Caption, std::to_string(80 - c.swe));
        }
        EXPECT_EQ(s.we[0].Caption, c.text);
        EXPECT_EQ(s.we[3].Caption, " would like to engage you.");
        // The raise is judged against the level after the season-end verdict: 25 goals lift 6 to 8
        // and 7 to 9, and only the first case sets Steig to "1".
        EXPECT_EQ(s.Steig.Caption, c.steig);
        EXPECT_TRUE(s.wechsel.Visible);
        for (auto& f : s.Image1) EXPECT_TRUE(f.Visible);
        EXPECT_GE(rnd.reseeds, 1) << "each pass reseeds before its draw";
    }
}

// Ten goals at level 3 and thirty at level 0 both give no offer; the script is empty and the
// button starts hidden, so an offer would have to draw and show it.
TEST_F(SeasonEnd, NoOfferBelowLevelThreeOrForTenGoals) {
    for (auto [goals, level] : {std::pair{10, 3}, std::pair{30, 0}}) {
        SCOPED_TRACE(goals);
        auto& s = game.saison();
        s.wechsel.Visible = false;
        game.Form2().gesu = static_cast<int16_t>(level);
        setGoals(goals, 0, 0);
        rnd.script.clear();
        SeasonEndBreak(game);
        EXPECT_EQ(s.we[0].Caption, " No interested clubs!");
        EXPECT_FALSE(s.wechsel.Visible);
        EXPECT_FALSE(s.Image1[0].Visible);
    }
}

// ---- the final table -----------------------------------------------------------

TEST_F(SeasonEnd, FinalTableCopiesTheTableAndTheTopFive) {
    // Called twice so a second call is seen to replace the lists, leaving G + 1 rows, not to
    // append to them.
    for (int G : {17, 19}) {
        setUpLeague(G);
        ShowFinalTable(game);
        ShowFinalTable(game);
        auto& s = game.saison();
        EXPECT_EQ(s.tabver.items, game.Form3().tabver.items);
        EXPECT_EQ(s.punkteso.ListCount(), G + 1);
        // Of the 13 scorers only the top five, in order, with their goals.
        EXPECT_EQ(s.List1[3].items, (std::vector<std::string>{"Scorer 0", "Scorer 1", "Scorer 2", "Scorer 3", "Scorer 4"}));
        EXPECT_EQ(s.List1[2].items, (std::vector<std::string>{"20", "19", "18", "17", "16"}));
        for (bool v : {s.tabver.Visible, s.punkteso.Visible, s.List1[2].Visible, s.List1[3].Visible, s.Label1[1].Visible,
                       s.Torl[0].Visible, s.Shape1[0].Visible, s.Shape1[1].Visible})
            EXPECT_TRUE(v);
    }
}

// ---- the button: break start and break training ---------------------------------

TEST_F(SeasonEnd, BreakTrainingChargesTheCoachOrRestsFitness) {
    // The training option, the five skills, the fitness, all seven Label3 captions expected after,
    // and the coach's charge.
    struct Case {
        int option;
        std::vector<int> five;
        int fitness;
        std::vector<std::string> after;
        int cost;
    };
    // Rest (option 1) adds 5 to a fitness of 89, giving 94, and leaves 90 as it is; the coach
    // (option 0) adds 2 to each skill below 90, so 89, 10 and 88 become 91, 12 and 90, and the
    // total is recounted to 438. The charge of 7000 is made even when no skill rises.
    const Case cases[] = {
        {1, {50, 50, 50, 50, 50}, 89, {"50", "50", "50", "50", "50", "94", "344"}, 0},
        {1, {50, 50, 50, 50, 50}, 90, {"50", "50", "50", "50", "50", "90", "340"}, 0},
        {0, {89, 90, 95, 10, 88}, 60, {"91", "90", "95", "12", "90", "60", "438"}, 7000},
        {0, {90, 91, 92, 93, 99}, 60, {"90", "91", "92", "93", "99", "60", "525"}, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        setSkills(c.five, c.fitness);
        setMoney(1000, 3000);
        auto& s = game.saison();
        // Choosing one option clears the other.
        s.Option1_Click(c.option);
        EXPECT_TRUE(s.Option1[static_cast<size_t>(c.option)].Value);
        EXPECT_FALSE(s.Option1[static_cast<size_t>(1 - c.option)].Value);
        // The winter-break caption sends the click down the training path and not the season end.
        s.Command1.Caption = SeasonButton::WinterBreak;
        s.Command1_Click();
        EXPECT_EQ(skills(), c.after);
        EXPECT_EQ(game.Form5().Label1[7].Caption, std::to_string(1000 - c.cost)) << "charged even into the red";
        EXPECT_EQ(game.Form5().Label1[9].Caption, std::to_string(3000 - c.cost));
    }
}

TEST_F(SeasonEnd, WinterBreakEndsOutagesAndGivesTheNavigationBack) {
    auto& f5 = game.Form5();
    auto& f2 = game.Form2();
    // An outage set on both injury labels and on ausf, so the click is seen to clear all three.
    f5.injured[0].Caption = "injured";
    f5.injured[1].Caption = "3";
    f2.ausf = 3;
    game.Form1().Command1.Enabled = false; // the week kept training closed for the injured player
    for (auto& b : game.Form7().Command1) b.Enabled = false;
    game.Form7().Label1.Caption = "old reply";
    WinterBreak(game);
    auto& s = game.saison();
    // The Champions-league title is read before the click to show the winter click leaves the
    // titles as they are.
    const std::string tchBefore = game.titel().tch.Caption;
    s.Command1_Click();

    EXPECT_EQ(f5.injured[0].Caption, "healthy");
    EXPECT_EQ(f5.injured[1].Caption, "0");
    EXPECT_EQ(f2.ausf, 0);
    EXPECT_TRUE(game.Form1().Command1.Enabled) << "the paid break training is not undone by the next match day";
    for (auto& b : game.Form7().Command1) EXPECT_TRUE(b.Enabled);
    EXPECT_EQ(game.Form7().Label1.Caption, "-");
    // The break report's labels are emptied, so the next break starts on a blank screen.
    for (const Label* l : {&s.ueber, &s.spa, &s.gehalt, &s.fin, &s.we[0], &s.we[1]}) EXPECT_EQ(l->Caption, "");
    EXPECT_FALSE(s.Visible);
    EXPECT_TRUE(game.erg().Visible);
    EXPECT_EQ(game.zOrder().back(), &game.erg());
    // After the winter break every position and all four menus are usable again and the results
    // screen is in front.
    for (int p = 1; p <= 19; ++p) EXPECT_TRUE(navigationUsable(p)) << p;
    EXPECT_TRUE(menusUsable());
    EXPECT_EQ(game.Form4().saison.Caption, "1") << "nothing of the season end";
    EXPECT_EQ(game.titel().tch.Caption, tchBefore);
}

// ---- the titles ------------------------------------------------------------------

TEST_F(SeasonEnd, FootballerOfTheYearNeedsGoalsAndSkill) {
    // The skill total in Label3[6], the goals in league, cup, European and national play, and the
    // footballer of the year expected.
    struct Case {
        int total;
        std::vector<int> goals;
        const char* tfu;
    };
    // The first two cases have the same goals with totals of 411 and 410, so the skill total alone
    // decides between Hans and a drawn scorer; the third has a higher total but fewer goals, and
    // the title is drawn.
    const Case cases[] = {
        {411, {10, 8, 7, 6}, "Hans"},
        {410, {10, 8, 7, 6}, "Scorer 2"}, // drawn: 0.5 x 4 = 2
        {500, {5, 5, 0, 0}, "Scorer 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        setGoals(c.goals[0], c.goals[1], c.goals[2], c.goals[3]);
        game.Form1().Label3[6].Caption = std::to_string(c.total);
        // With the club still in the Champions league and the cup, the titles need no draws, so
        // the one scripted draw is the footballer's.
        game.Form3().wetin.Caption = "Champions league";
        game.Form3().wetpo.Caption = "still in the competition";
        game.titel().tue.Caption = "kept";
        rnd.script.assign(1, 0.5);
        SeasonTitles(game);
        // When Hans wins outright no draw is taken, so the script may be left unused only in that
        // case.
        EXPECT_TRUE(rnd.script.empty() || std::string(c.tfu) == "Hans");
        EXPECT_EQ(game.titel().tfu.Caption, c.tfu);
    }
}

TEST_F(SeasonEnd, TitlesGoToTheClubStillInTheRunOrAreDrawnWithoutIt) {
    auto& t = game.titel();
    auto& f3 = game.Form3();
    // Still in the Champions league and the cup: both titles go to the club,
    // whatever a label held; a UEFA-cup winner named in the season stays.
    f3.wetin.Caption = "Champions league";
    f3.wetpo.Caption = "still in the competition";
    t.tch.Caption = "someone";
    t.tue.Caption = "Euro 9";
    setGoals(0, 0, 0);
    // The only draw here, for the footballer of the year; 0.0 picks the top scorer.
    rnd.script.assign(1, 0.0); // footballer of the year
    SeasonTitles(game);
    EXPECT_EQ(t.tch.Caption, club(5));
    EXPECT_EQ(t.tpo.Caption, club(5));
    EXPECT_EQ(t.tue.Caption, "Euro 9");
    // The league title goes to the table's first club and the scorer title to the list's first
    // name.
    EXPECT_EQ(t.tme.Caption, club(0));
    EXPECT_EQ(t.ttor.Caption, "Scorer 0");
    EXPECT_EQ(t.tfu.Caption, "Scorer 0");

    // Out of everything after a move abroad: the pool holds the own club,
    // and neither it nor the cup winner may be the player's club.
    f3.wetin.Caption = "out";
    f3.wetpo.Caption = "out";
    t.tch.Caption = "";
    t.tue.Caption = "";
    t.tpo.Caption = "";
    // The own club is written into the European pool at 3 and 12, the places the first draws of
    // each title land on; cup index 5 already holds it from setUpLeague.
    f3.int_.SetList(3, club(5));
    f3.int_.SetList(12, club(5));
    f3.pokal.SetList(16, "Club 16");
    rnd.script = {0.0,               // footballer of the year
                  0.5, 0.9,          // Champions league: index 3 is the own club, then 5
                  0.99, 0.1,         // UEFA cup: index 12 is the own club, then 7
                  5.0 / 16, 0.99};   // cup: index 5 is the own club, then 16
    // Counted from zero so the test sees one reseed per draw, redraws included.
    rnd.reseeds = 0;
    SeasonTitles(game);
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_EQ(t.tch.Caption, "Euro 5");
    EXPECT_EQ(t.tue.Caption, "Euro 7");
    EXPECT_EQ(t.tpo.Caption, "Club 16");
    // Three titles each drawn twice here give six reseeds.
    EXPECT_EQ(rnd.reseeds, 6) << "every European and cup draw is reseeded";
}

TEST_F(SeasonEnd, SeasonEndCountersStartTheNextSeasonAtZero) {
    auto& f2 = game.Form2();
    // Runde 4 and Rundeue 3 with both win flags at 0: the season end sets the rounds back to 0 and
    // both flags to 1.
    f2.Runde = 4;
    f2.gewp = 0;
    f2.Rundeue = 3;
    f2.gewue = 0;
    neutralDraws();
    pressSeasonEnd();
    EXPECT_EQ(f2.Runde, 0);
    EXPECT_EQ(f2.gewp, 1);
    EXPECT_EQ(f2.Rundeue, 0);
    EXPECT_EQ(f2.gewue, 1);
    EXPECT_EQ(f2.Label2[1].Caption, "0");
    EXPECT_EQ(game.Form3().Label1[7].Caption, "0");
    // With G = 17 all 18 points entries, both season and total, are zeroed, as are the scorers'
    // goals, while the names stay.
    EXPECT_EQ(game.Form3().punkte.items, std::vector<std::string>(18, "0"));
    EXPECT_EQ(game.Form3().punkteso.items, std::vector<std::string>(18, "0"));
    EXPECT_EQ(game.Form4().List1[1].items, std::vector<std::string>(13, "0"));
    EXPECT_EQ(game.Form4().List1[2].items, std::vector<std::string>(13, "0"));
    EXPECT_EQ(game.Form4().List1[3].List(0), "Scorer 0") << "the names stay";
}

// ---- the career's end ------------------------------------------------------------

TEST_F(SeasonEnd, PlaceVerdictLevelMatchesAndLastChanceDecideTheCareer) {
    // The own club's table place, the verdict text, the level, the league matches, the last-chance
    // flag, whether a change of club is pending, the titles-button caption expected (empty when
    // the career goes on), the end text and the title of the box shown.
    struct Case {
        int place;
        const char* verdict;
        int level, matches, lastChance;
        bool pending;
        const char* caption; // "" = the season goes on
        const char* endb;
        const char* box;
    };
    const char* relegated = "Game over - you end your career in the second league.";
    const char* board = "Game over - you're not good enough any more, you end your career in second league.";
    const char* weak = "The executive board assesses your performance as weak. No salary change. ";
    const std::string cutTo700 = kCut + std::string("700");
    // Places 15 to 17 relegate and 14 stays up; a pending change gives "End game" where none gives
    // "end". At level 0, a dissatisfied verdict with the last chance unused gives "Another
    // Chance"; the same with it used, or a cut with a change pending, ends the career. A cut
    // verdict at level 1 or a weak verdict has no consequence.
    const Case cases[] = {
        {14, "", 0, 40, 1, false, "", "", ""},                 // fourth from bottom stays up
        {15, "", 3, 10, 0, true, "End game", relegated, ""},
        {17, "", 3, 10, 0, false, "end", relegated, ""},
        {3, kDissatisfied, 0, 30, 0, false, "", "", "Another Chance"},
        {3, cutTo700.c_str(), 0, 31, 0, true, "End", board, "Game Over"},
        {3, kDissatisfied, 0, 5, 1, false, "end", board, "Game Over"},
        {3, kCut, 1, 40, 1, false, "", "", ""},                // a level left to cut: no consequence
        {3, weak, 0, 40, 1, false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.place) + " " + c.verdict + " level " + std::to_string(c.level));
        setUpLeague(17);
        auto& f3 = game.Form3();
        // The own club is swapped into the case's table place, and the club that was there takes
        // place 5.
        std::string own = club(5);
        f3.tabver.SetList(5, club(c.place));
        f3.tabver.SetList(c.place, own);
        auto& f4 = game.Form4();
        // All four match counts are zeroed and only the league count is set, so the case's number
        // is the only one.
        for (size_t i = 0; i < 4; ++i) f4.spi[i].Caption = "0";
        f4.spi[0].Caption = std::to_string(c.matches);
        f4.Tor[0].Caption = "3";
        f4.fabo.Caption = "9";
        f4.trbo.Caption = "9";
        f4.saison.Caption = "1";
        game.Form6().endb.Caption = "";
        auto& t = game.titel();
        // The titles button and screen start in a known state, so the test sees the season end set
        // the caption and show the screen.
        t.Command1.Caption = TitlesButton::Design;
        game.hide(t);
        auto& s = game.saison();
        s.letztechance = static_cast<int16_t>(c.lastChance);
        s.veralt = c.pending ? "Club 9" : "";
        game.Form2().gesu = static_cast<int16_t>(c.level);
        NavigationUnlockForTest();
        ui.boxes.clear();
        neutralDraws();
        pressSeasonEnd(c.verdict);

        // The career ends exactly when the case names a caption.
        const bool over = *c.caption != 0;
        EXPECT_EQ(IsGameOverCaption(t.Command1.Caption), over);
        if (over) {
            EXPECT_EQ(t.Command1.Caption, c.caption);
        }
        EXPECT_EQ(game.Form6().endb.Caption, c.endb);
        ASSERT_EQ(ui.boxes.size(), *c.box ? 1u : 0u);
        if (*c.box) {
            EXPECT_EQ(ui.boxes[0].title, c.box);
        }
        EXPECT_TRUE(t.Visible);
        for (int p = 1; p <= 19; ++p) EXPECT_FALSE(navigationUsable(p)) << p;
        EXPECT_FALSE(game.frmMDI().mnuNeu.Enabled);
        EXPECT_EQ(f4.Tor[0].Caption, "0");
        EXPECT_EQ(f4.spi[0].Caption, "0");
        // The league changes for the titles screen either way; the season
        // moves on only when the career does.
        EXPECT_EQ(t.tab[2].Caption, c.place == 17 ? own : club(17));
        // The fixture lists are rebuilt in reverse, so List3's first row is the club at index 17,
        // whichever club now holds it.
        EXPECT_EQ(f3.List3.List(0), f3.List1.List(17));
        // The club at the last place's index is replaced by the third promoted club shown in
        // tauf[2].
        EXPECT_EQ(f3.List1.List(c.place == 17 ? 5 : 17), t.tauf[2].Caption.str());
        // Only a career that goes on moves the season from 1 to 2 and the age from 25 to 26.
        EXPECT_EQ(f4.saison.Caption, over ? "1" : "2");
        EXPECT_EQ(game.frmMDI().Label3.Caption, over ? "25" : "26");
        // The second chance marks the last chance used and zeroes the fans' and the coach's votes.
        if (std::string(c.box) == "Another Chance") {
            EXPECT_EQ(s.letztechance, 1);
            EXPECT_EQ(f4.fabo.Caption, "0");
            EXPECT_EQ(f4.trbo.Caption, "0");
        }
    }
}

// ---- promotion, relegation and strengths ------------------------------------------

TEST_F(SeasonEnd, RelegatedClubsChangePlacesWithThreeDifferentCupClubs) {
    // Run for both league sizes, since the promoted clubs' cup indices depend on G.
    for (int G : {17, 19}) {
        SCOPED_TRACE(G);
        setUpLeague(G);
        auto& f3 = game.Form3();
        // The table's bottom three in a club order of their own: 3, 1 and 0.
        f3.tabver.SetList(G - 2, club(3));
        f3.tabver.SetList(G - 1, club(1));
        f3.tabver.SetList(G, club(0));
        f3.tabver.SetList(3, club(G - 2));
        f3.tabver.SetList(1, club(G - 1));
        f3.tabver.SetList(0, club(G));
        // First: offset 8; second: offset 7 lands on the first's index
        // (G + 1 + 1 + 7 = G + 9), so it is drawn again, to offset 0;
        // third: offset 8 once more, a different index (G + 11).
        rnd.script = {1.0 - 1e-9, 7.0 / 8, 0.0, 1.0 - 1e-9};
        rnd.reseeds = 0;
        PromotionExchange(game);
        EXPECT_TRUE(rnd.script.empty());
        EXPECT_EQ(rnd.reseeds, 4);
        auto& t = game.titel();
        const std::string up[3] = {"Cup " + std::to_string(G + 9), "Cup " + std::to_string(G + 2),
                                   "Cup " + std::to_string(G + 11)};
        const int place[3] = {3, 1, 0};
        // For each relegated club: its index in the club list and in the cup field now holds the
        // promoted club, which also takes its place at the bottom of the table and on the titles
        // screen, while the strength at that index stays.
        for (size_t n = 0; n < 3; ++n) {
            const int j = place[n];
            EXPECT_EQ(t.tab[n].Caption, club(j));
            EXPECT_EQ(t.tauf[n].Caption, up[n]);
            EXPECT_EQ(f3.List1.List(j), up[n]);
            EXPECT_EQ(f3.tabver.List(G - 2 + static_cast<int>(n)), up[n]);
            EXPECT_EQ(f3.pokal.List(j), up[n]);
            // Strengths stay with the places.
            EXPECT_EQ(f3.List2.List(j), std::to_string(80 - j));
            EXPECT_EQ(f3.pokalst.List(j), std::to_string(100 + j));
        }
        // The relegated clubs move out to the promoted clubs' old cup indices.
        EXPECT_EQ(f3.pokal.List(G + 9), club(3));
        EXPECT_EQ(f3.pokal.List(G + 2), club(1));
        EXPECT_EQ(f3.pokal.List(G + 11), club(0));
    }
}

TEST_F(SeasonEnd, StrengthsDriftWithoutBoundsAndTheFixturesFollow) {
    auto& f3 = game.Form3();
    // Strengths of 1 at the first two clubs show a drift that passes below 1 and is not bounded.
    f3.List2.SetList(0, "1");
    f3.List2.SetList(1, "1");
    // As the checks below show, a draw of 0.0 adds 2, 0.25 adds 1, 0.5 keeps, 0.74 takes 1 and
    // 0.99 takes 2; the other 13 clubs get 0.5.
    std::vector<double> draws = {0.99, 0.0, 0.25, 0.5, 0.74};
    draws.resize(18, 0.5);
    rnd.script.assign(draws.begin(), draws.end());
    rnd.reseeds = 0;
    StrengthDrift(game);
    // One reseed for each of the 18 clubs.
    EXPECT_EQ(rnd.reseeds, 18);
    EXPECT_EQ(f3.List2.List(0), "-1");
    EXPECT_EQ(f3.List2.List(1), "3");
    EXPECT_EQ(f3.List2.List(2), "79"); // 78 + 1
    EXPECT_EQ(f3.List2.List(3), "77");
    EXPECT_EQ(f3.List2.List(4), "75");
    // The fixture lists are the club and strength lists in reverse order: List3(17 - i) is
    // List1(i).
    RebuildFixtureLists(game);
    for (int i = 0; i <= 17; ++i) {
        EXPECT_EQ(f3.List3.List(17 - i), f3.List1.List(i));
        EXPECT_EQ(f3.List4.List(17 - i), f3.List2.List(i));
    }
}

TEST_F(SeasonEnd, NormalSeasonEndResetsTheCompetitionsForTheNextSeason) {
    auto& f3 = game.Form3();
    auto& n = game.national();
    n.punktena.Caption = "7";
    for (auto& b : n.Command1) b.Enabled = false;
    // The Champions-league points held in two places and the cup marked "out" show the season end
    // zeroes both and puts the club back in the cup.
    game.HZ().champpunkt = 9;
    f3.chpu.Caption = "9";
    f3.wetpo.Caption = "out";
    neutralDraws();
    pressSeasonEnd();
    EXPECT_EQ(n.punktena.Caption, "0");
    for (auto& b : n.Command1) EXPECT_TRUE(b.Enabled);
    EXPECT_EQ(game.HZ().champpunkt, 0);
    EXPECT_EQ(f3.chpu.Caption, "0");
    EXPECT_EQ(f3.wetpo.Caption, "still in the competition");
    EXPECT_EQ(f3.Label1[4].Caption, "on break");
    EXPECT_EQ(game.Form2().Label2[3].Caption, "on break");
    EXPECT_EQ(game.Form2().Spieltag, 0);
}

// ---- ageing, the European place and the way out -----------------------------------

TEST_F(SeasonEnd, AgeingWeakensOrRetiresFromThirtyThree) {
    // The age before the season end, the scripted ageing draw and the outcome expected.
    struct Case {
        int ageBefore;
        double draw; // -1: no draw at all
        const char* outcome; // "same", "weaker", "retired"
    };
    // Up to the new age of 32 nothing is drawn; at 33 and 34 the draw chooses between weaker and
    // retired; at 39 any draw retires.
    const Case cases[] = {
        {31, -1, "same"},           {32, 5.0 / 8, "weaker"},  // new age 33, k = 5
        {32, 6.0 / 8, "retired"},   {33, 4.0 / 8, "weaker"},  // 34: a = 5 + 4
        {33, 5.0 / 8, "retired"},   {38, 0.0, "retired"},     // 39 always
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ageBefore);
        setUpLeague(17);
        game.frmMDI().Label3.Caption = std::to_string(c.ageBefore);
        game.Form4().saison.Caption = "4";
        // Titles without draws but the footballer's; fitness rests no higher.
        game.Form3().wetin.Caption = "UEFA-Cup";
        game.Form3().wetpo.Caption = "still in the competition";
        game.titel().tch.Caption = "kept";
        game.titel().Command1.Caption = TitlesButton::Design;
        game.Form6().endb.Caption = "";
        // Three skills above 30, two at 30 and below, and fitness 90: the total is 239 and a
        // weakening takes 3 from each skill above 30, leaving 230.
        setSkills({31, 30, 45, 12, 31}, 90);
        ui.boxes.clear();
        // 22 neutral draws for the steps before the ageing, so the case's own draw comes last in
        // the script.
        neutralDraws(1 + 3 + 18); // footballer of the year, exchange, drift
        if (c.draw >= 0) rnd.script.push_back(c.draw);
        pressSeasonEnd();
        EXPECT_TRUE(rnd.script.empty());
        const std::string newAge = std::to_string(c.ageBefore + 1);
        EXPECT_EQ(game.frmMDI().Label3.Caption, newAge);
        // The new age shows both in the main window and in Form5's Label1[12].
        EXPECT_EQ(game.Form5().Label1[12].Caption, newAge);
        const std::string outcome = c.outcome;
        if (outcome == "weaker") {
            EXPECT_EQ(skills(), (std::vector<std::string>{"28", "30", "42", "12", "28", "90", "230"}));
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0].text, "You're getting older and weaker.");
            EXPECT_EQ(ui.boxes[0].title, "Age");
        } else {
            EXPECT_EQ(skills(), (std::vector<std::string>{"31", "30", "45", "12", "31", "90", "239"}));
            EXPECT_TRUE(ui.boxes.empty());
        }
        const bool retired = outcome == "retired";
        EXPECT_EQ(game.titel().Command1.Caption, retired ? "End" : TitlesButton::Design);
        EXPECT_EQ(game.Form6().endb.Caption, retired ? "Game over - You've retired." : "");
        // A retired player's season stays at 4; otherwise it moves to 5.
        EXPECT_EQ(game.Form4().saison.Caption, retired ? "4" : "5");
        EXPECT_TRUE(game.titel().Visible);
    }
}

TEST_F(SeasonEnd, WeakeningSparesSkillsAtThirtyAndBelow) {
    // At 35 with draw 0.0 the player is not retired; with no skill above 30 nothing drops, the
    // total stays 182 and no box is shown.
    game.frmMDI().Label3.Caption = "35";
    setSkills({30, 30, 20, 12, 10}, 80);
    rnd.script = {0.0};
    EXPECT_FALSE(AgeingOrRetirement(game)); // 35 - 29 + 0 = 6
    EXPECT_EQ(skills(), (std::vector<std::string>{"30", "30", "20", "12", "10", "80", "182"}));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SeasonEnd, TablePlaceDecidesTheEuropeanCompetition) {
    struct Case {
        int place;
        const char* before;
        const char* after;
    };
    // Places 0 to 2 give the Champions league and show its points, 3 to 5 the UEFA cup; at place 6
    // the competition stays as it was.
    for (Case c : {Case{0, "out", "Champions league"}, {2, "UEFA-Cup", "Champions league"}, {3, "Champions league", "UEFA-Cup"},
                   {5, "out", "UEFA-Cup"}, {6, "Champions league", "Champions league"}, {6, "out", "out"}}) {
        SCOPED_TRACE(c.place);
        setUpLeague(17);
        auto& f3 = game.Form3();
        f3.tabver.SetList(5, club(c.place));
        f3.tabver.SetList(c.place, club(5));
        f3.wetin.Caption = c.before;
        f3.chpu.Visible = false;
        f3.chpul.Visible = false;
        EuropeanPlaceFromTable(game);
        EXPECT_EQ(f3.wetin.Caption, c.after);
        EXPECT_EQ(f3.chpu.Visible, c.place <= 2);
        EXPECT_EQ(f3.chpul.Visible, c.place <= 2);
    }
}

TEST_F(SeasonEnd, SeasonEndsOnTheTitlesScreenWhenNoTournamentFollows) {
    // A nation that did not qualify stays at home in a tournament summer:
    // the titles screen alone is in front.
    game.national().qual.Caption = "not qualified";
    // Season 4 with the nation "not qualified": the press must end on the titles screen alone and
    // advance the season to 5.
    game.Form4().saison.Caption = "4";
    game.erg();
    // The match screen is made visible so the test sees the season end hide it.
    game.Form2().Visible = true;
    neutralDraws();
    pressSeasonEnd();
    EXPECT_EQ(game.Form4().saison.Caption, "5");
    EXPECT_TRUE(game.titel().Visible);
    EXPECT_FALSE(game.saison().Visible);
    EXPECT_FALSE(game.Form2().Visible);
    EXPECT_FALSE(game.erg().Visible);
    EXPECT_FALSE(game.saison().tabver.Visible);
    for (int p = 1; p <= 19; ++p) EXPECT_FALSE(navigationUsable(p)) << p;
    EXPECT_FALSE(menusUsable());
}

// A strength read from a league file or a saved game may carry a fraction;
// the drift adds its step to the strength as written.
TEST_F(SeasonEnd, TheDriftKeepsAStrengthsFraction) {
    auto& f3 = game.Form3();
    // Fractional strengths: a draw of 0.25 takes 80.5 to 81.5 and 0.99 takes 61.25 to 59.25, with
    // the fraction kept and not rounded.
    f3.List2.SetList(0, "80.5");
    f3.List2.SetList(1, "61.25");
    std::vector<double> draws = {0.25, 0.99};
    draws.resize(18, 0.5);
    rnd.script.assign(draws.begin(), draws.end());
    StrengthDrift(game);
    EXPECT_EQ(f3.List2.List(0), "81.5");
    EXPECT_EQ(f3.List2.List(1), "59.25");
}

// An age from a damaged saved game can be any number; the season end still
// takes it as a great age, not as a wrapped-round one.
TEST_F(SeasonEnd, AnyAgeBeyondTheRangeOfWholeNumbersRetires) {
    // 3000000000 lies above the 32-bit integer range and 1E+308 near the top of a double; both
    // must give retirement, with one draw of 0.0 scripted.
    for (const char* age : {"3000000000", "1E+308"}) {
        SCOPED_TRACE(age);
        game.frmMDI().Label3.Caption = age;
        game.Form6().endb.Caption = "";
        rnd.script = {0.0};
        EXPECT_TRUE(AgeingOrRetirement(game));
        EXPECT_EQ(game.Form6().endb.Caption, "Game over - You've retired.");
    }
}
