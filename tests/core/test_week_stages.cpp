/*
 * Tests the stages that close a game week: popularity bounds and chance conversion, weekly
 * fitness, the other strikers' goals and the scorer list, the other clubs' results and the league
 * table, and the whole week advance that Form2's Command1_Click runs. Random numbers come from the
 * scripted source rnd, and many tests check that its script ends empty, which fixes how many draws
 * each stage takes and in what order. WeekStages adds popularity and league helpers.
 * WeekAdvanceStages puts the board in the state a finished match leaves, and WeekAdvanceOrder
 * scripts one complete advance. The parameterised suites run each case of a table on a fresh game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form6.h"
#include "season/national.h"
#include "season/saison.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "life/Form5.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "week/Week.h"
#include "support/Fakes.h"

using namespace ks;

class WeekStages : public test::GameFixture {
protected:
    // Every derived fixture calls this first, so each test starts from the training screen.
    void SetUp() override { openTrainingScreen(); }

    // Returns a copy of the items so a list can be compared with a vector literal in EXPECT_EQ.
    std::vector<std::string> items(const ListBox& l) { return l.items; }
    // The order is fabo, trbo, nabo, prbo, so the national value sits third; the chance-conversion
    // cases rely on this position.
    std::vector<std::string> popularity() {
        auto& f4 = game.Form4();
        return {f4.fabo.Caption, f4.trbo.Caption, f4.nabo.Caption, f4.prbo.Caption};
    }
    // A chained assignment gives all four popularity captions the same value.
    void setPopularity(const char* v) {
        auto& f4 = game.Form4();
        f4.fabo.Caption = f4.trbo.Caption = f4.nabo.Caption = f4.prbo.Caption = v;
    }

    // A four-club league: "A" strength 85, "B" 40, "C" 60, "D" 60; the own
    // club is "A", this week's opponent "B".
    void setUpLeague() {
        auto& f2 = game.Form2();
        auto& f3 = game.Form3();
        // Index 3 is the last of the four clubs 0..3 listed below.
        game.LeagueLastIndex = 3;
        f3.List1.items = {"A", "B", "C", "D"};
        f3.List2.items = {"85", "40", "60", "60"};
        // The starting points are what the league tests add to: for example, C's 4 plus one point
        // gives the expected "5".
        f3.punkte.items = {"10", "10", "4", "7"};
        // The single "old" entry in tabver and punkteso shows whether a stage rebuilt the table or
        // left it alone.
        f3.tabver.items = {"old"};
        f3.punkteso.items = {"old"};
        // Label2[2] holds the own club, [3] the opponent and [6] the opponent's strength; other
        // tests put "-" in [6] to mean there is no opponent.
        f2.Label2[2].Caption = "A";
        f2.Label2[3].Caption = "B";
        f2.Label2[6].Caption = "40";
        f2.Spielart = Competition::League;
        // Match day 5 is past the first day; on day 0 the league books nothing.
        f2.Spieltag = 5;
    }
    // tb is the own club's goals and ta the opponent's, which the paper's headline then reads as
    // "2 : 1".
    void score(const char* own, const char* opp) {
        game.Form2().tb.Caption = own;
        game.Form2().ta.Caption = opp;
    }
    // Draws that give every club of the four one point: s lands in 50..62.
    void drawsForOnePointEach() {
        // A: 50 + 0; B: 23 + 27; C, D: 35 + 15
        rnd.push({0.0, 27.5 / 67, 15.5 / 67, 15.5 / 67});
    }
};

// ---- popularity ------------------------------------------------------------

TEST_F(WeekStages, WeeklyBoundsBringPopularityBackIntoRange) {
    struct Case { const char* before; const char* after; };
    // The cases clamp each value into -20..20, ends included: 25 and 21 become 20, -23 becomes
    // -20, and 7 stays as it is.
    for (Case c : {Case{"25", "20"}, {"-23", "-20"}, {"20", "20"}, {"-20", "-20"}, {"7", "7"}, {"21", "20"}}) {
        SCOPED_TRACE(c.before);
        setPopularity(c.before);
        WeeklyPopularityBounds(game);
        EXPECT_EQ(popularity(), std::vector<std::string>(4, c.after));
    }
}

TEST_F(WeekStages, ChanceConversionMovesPopularity) {
    struct Case {
        int chances, goals, kind;
        int others, national; // change of fabo/trbo/prbo and of nabo
    };
    // The cases pin these outcomes: 0 or 1 chances leave popularity alone; 0 of 2 costs one; 1 of
    // 2 gains one; 2 of 5 changes nothing; a national match doubles the change of nabo only; a cup
    // match of 1 of 1 gains one.
    const Case cases[] = {
        {0, 0, Competition::League, 0, 0},   {1, 0, Competition::League, 0, 0},
        {2, 0, Competition::League, -1, -1}, {5, 2, Competition::League, 0, 0},
        {2, 1, Competition::League, 1, 1},   {2, 1, Competition::National, 1, 2},
        {3, 0, Competition::National, -1, -2}, {1, 1, Competition::Cup, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goals) + " of " + std::to_string(c.chances) + " kind " + std::to_string(c.kind));
        // A start of 3 keeps every expected result inside the bounds, so no clamping hides the
        // change.
        setPopularity("3");
        game.Form2().chance = static_cast<int16_t>(c.chances);
        game.Form2().Spielart = static_cast<int16_t>(c.kind);
        game.action().nGOALt = static_cast<int16_t>(c.goals);
        ChanceConversionPopularity(game);
        // The expected vector places the national value n third, matching the order popularity()
        // reads.
        const std::string o = std::to_string(3 + c.others), n = std::to_string(3 + c.national);
        EXPECT_EQ(popularity(), (std::vector<std::string>{o, o, n, o}));
    }
}

// Chance conversion itself does not clamp: 20 plus a good week shows 21 until
// WeeklyPopularityBounds brings it back to 20.
TEST_F(WeekStages, AGoodWeekAtTheTopShowsTwentyOneUntilNextWeek) {
    setPopularity("20");
    game.Form2().chance = 2;
    game.action().nGOALt = 1;
    ChanceConversionPopularity(game);
    EXPECT_EQ(popularity(), std::vector<std::string>(4, "21"));
    WeeklyPopularityBounds(game);
    EXPECT_EQ(popularity(), std::vector<std::string>(4, "20"));
}

// ---- fitness -----------------------------------------------------------------

TEST_F(WeekStages, WeeklyFitnessFollowsStatusAndCoach) {
    struct Case { const char* status; int before; int coach; int after; };
    // The cases pin these rules. On the field, fitness drops by two (10 to 8), but 9 stays 9, and
    // with a coach 10 becomes 9 and 9 becomes 10. Injured, barred, bench and replaced players lose
    // two. A player on the stand gains one, or two with a coach, and does not rise past 81. On the
    // field, 82 with a coach falls to 81.
    const Case cases[] = {
        {PlayerStatus::OnTheField, 10, 0, 8},  {PlayerStatus::OnTheField, 9, 0, 9},
        {PlayerStatus::OnTheField, 10, 1, 9},  {PlayerStatus::OnTheField, 9, 1, 10},
        {PlayerStatus::Injured, 50, 0, 48},    {PlayerStatus::Barred, 50, 0, 48},
        {PlayerStatus::OnTheBench, 50, 0, 48}, {PlayerStatus::Replaced, 50, 0, 48},
        {PlayerStatus::OnTheStand, 50, 0, 51}, {PlayerStatus::OnTheStand, 50, 1, 52},
        {PlayerStatus::OnTheStand, 80, 1, 81}, {PlayerStatus::OnTheStand, 81, 1, 81},
        {PlayerStatus::OnTheStand, 81, 0, 81}, {PlayerStatus::OnTheField, 82, 1, 81},
        {PlayerStatus::OnTheField, 90, 1, 88},
    };
    auto& f1 = game.Form1();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.before) + " coach " + std::to_string(c.coach));
        game.Form2().aufg.Caption = c.status;
        game.Form5().fit = static_cast<int16_t>(c.coach);
        f1.Label3[5].Caption = std::to_string(c.before);
        // Label3[6] starts 300 above Label3[5], and the checks expect it to move by the same
        // amount.
        f1.Label3[6].Caption = std::to_string(300 + c.before);
        WeeklyFitness(game);
        EXPECT_EQ(f1.Label3[5].Caption, std::to_string(c.after));
        EXPECT_EQ(f1.Label3[6].Caption, std::to_string(300 + c.after));
    }
}

// ---- scorer list ---------------------------------------------------------------

class ScorerList : public WeekStages {
protected:
    // Twelve other strikers S0..S11 have i goals each, and the own player "Me" is row 12 with 3
    // goals. List1[0] holds names and [1] goals; [2] and [3] receive the sorted goals and names.
    void SetUp() override {
        WeekStages::SetUp();
        auto& l = game.Form4().List1;
        for (auto& list : l) list.Clear();
        for (int i = 0; i < 12; ++i) {
            l[0].AddItem("S" + std::to_string(i));
            l[1].AddItem(std::to_string(i)); // S0 has 0 goals ... S11 has 11
        }
        l[0].AddItem("Me");
        l[1].AddItem("3");
        // Tor[0] is the count that row 12 shows afterwards (7 here, not the 3 just listed).
        game.Form4().Tor[0].Caption = "7";
    }
};

TEST_F(ScorerList, StrikersScoreTheirWeekAndTheListIsSortedAgain) {
    // S0 scores two, S1 one, S2 none by the second draw, S3 none by the first; the rest none.
    rnd.push({0.1, 0.9, 0.6, 0.5, 0.0, 0.2, 0.61});
    // Strikers S4..S11 each take one draw of 0.9, which gives them no goal.
    for (int i = 4; i < 12; ++i) rnd.push({0.9});
    const int reseeds = rnd.reseeds;
    OtherStrikersAndScorers(game);
    EXPECT_TRUE(rnd.script.empty());
    // Exactly one reseed per striker: twelve, however many draws each one took.
    EXPECT_EQ(rnd.reseeds - reseeds, 12);
    auto& l = game.Form4().List1;
    // S0 goes from 0 to 2, S1 from 1 to 2, S2 and S3 keep theirs, and row 12 shows Tor[0]'s 7.
    EXPECT_EQ(items(l[1]), (std::vector<std::string>{"2", "2", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "7"}));
    // Descending; within each tie, the order these passes leave behind.
    EXPECT_EQ(items(l[2]), (std::vector<std::string>{"11", "10", "9", "8", "7", "7", "6", "5", "4", "3", "2", "2", "2"}));
    EXPECT_EQ(items(l[3]), (std::vector<std::string>{"S11", "S10", "S9", "S8", "S7", "Me", "S6", "S5", "S4", "S3",
                                                     "S1", "S2", "S0"}));
}

// With every count equal, the sorted names must come out in the order of the file, so the sort
// keeps ties in place.
TEST_F(ScorerList, AllEqualGoalsEndInFileOrder) {
    auto& l = game.Form4().List1;
    for (int i = 0; i < 12; ++i) l[1].SetList(i, "0");
    game.Form4().Tor[0].Caption = "0";
    // Twelve draws of 0.9 mean no striker scores and every count stays 0.
    for (int i = 0; i < 12; ++i) rnd.push({0.9});
    OtherStrikersAndScorers(game);
    EXPECT_EQ(items(l[3]), items(l[0]));
    EXPECT_EQ(items(l[2]), std::vector<std::string>(13, "0"));
}

// ---- other clubs and the table ------------------------------------------------------

TEST_F(WeekStages, DrawnResultsFollowStrength) {
    // Each club's value s is a base set by its strength plus the draw scaled by 67, as the
    // fixture's comment shows (85 gives 50, 40 gives 23). Below 50 gives 0 points, 50..62 gives 1,
    // from 63 on gives 3. So 85 with 13.5/67 gives 50+13=63 and 3 points, and 40 with 27.5/67
    // gives 23+27=50 and 1 point.
    struct Case { const char* strength; double draw; int points; };
    const Case cases[] = {
        {"85", 0.0, 1},        {"85", 12.5 / 67, 1},  {"85", 13.5 / 67, 3}, {"85", 0.9999, 3},
        {"40", 0.0, 0},        {"40", 26.5 / 67, 0},  {"40", 27.5 / 67, 1}, {"40", 39.5 / 67, 1},
        {"40", 40.5 / 67, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.strength) + " draw " + std::to_string(c.draw));
        setUpLeague();
        // Club C is the one under test; the own match is A against B.
        game.Form3().List2.SetList(2, c.strength);
        score("1", "1");
        // One draw per club in list order; the third draw belongs to C.
        rnd.push({0.0, 0.0, c.draw, 0.0});
        OtherClubsAndTable(game);
        EXPECT_EQ(game.Form3().punkte.List(2), std::to_string(4 + c.points));
    }
}

TEST_F(WeekStages, OwnLeagueMatchBooksTheRealScore) {
    struct Case { const char* own; const char* opp; const char* ownPoints; const char* oppPoints; };
    // The pairs 9:10 and 10:9 show that goals are compared as numbers: the higher count wins even
    // when it has more digits.
    for (Case c : {Case{"2", "1", "13", "10"}, {"9", "10", "10", "13"}, {"10", "9", "13", "10"}, {"1", "1", "11", "11"}}) {
        SCOPED_TRACE(std::string(c.own) + ":" + c.opp);
        setUpLeague();
        score(c.own, c.opp);
        drawsForOnePointEach();
        OtherClubsAndTable(game);
        auto& f3 = game.Form3();
        // A and B get points from the real score, while C and D take one drawn point each (4 to 5,
        // 7 to 8).
        EXPECT_EQ(items(f3.punkte), (std::vector<std::string>{c.ownPoints, c.oppPoints, "5", "8"}));
    }
}

TEST_F(WeekStages, TableIsRebuiltInPointsOrderWithTiesInClubOrder) {
    setUpLeague();
    score("1", "1");
    drawsForOnePointEach();
    OtherClubsAndTable(game);
    auto& f3 = game.Form3();
    // A and B tie on 11 and stay in club order; D's 8 comes before C's 5.
    EXPECT_EQ(items(f3.tabver), (std::vector<std::string>{"A", "B", "D", "C"}));
    EXPECT_EQ(items(f3.punkteso), (std::vector<std::string>{"11", "11", "8", "5"}));
    // Entry 1 of the sorted table is B, with 11 points.
    EXPECT_EQ(game.LeagueTable[1].points, 11);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(game.LeagueTable[static_cast<size_t>(i)].listed, 0);
    EXPECT_EQ(game.Form2().sortPass.num(), 301);
}

// "-" as the opponent's strength means no match was played against a club of the table.
TEST_F(WeekStages, NoOpponentOnTheBoardBooksNothing) {
    setUpLeague();
    auto& f2 = game.Form2();
    f2.Label2[6].Caption = "-";
    f2.Spielart = Competition::Cup;
    // gewp starts at 1 and must survive a 0:3 cup defeat, because nothing is booked without an
    // opponent.
    f2.gewp = 1;
    score("0", "3");
    // The listed flag is set beforehand to show that the stage clears it even when it books
    // nothing.
    game.LeagueTable[0].listed = 1;
    OtherClubsAndTable(game); // no draws scripted: none may be taken
    auto& f3 = game.Form3();
    EXPECT_EQ(items(f3.punkte), (std::vector<std::string>{"10", "10", "4", "7"}));
    EXPECT_EQ(items(f3.tabver), std::vector<std::string>{"old"});
    EXPECT_EQ(f2.gewp, 1);
    EXPECT_EQ(game.LeagueTable[0].listed, 0);
}

TEST_F(WeekStages, CupAndEuropeanWeeksOnlyUpdateTheirCompetition) {
    struct Case {
        int kind;
        const char* own;
        const char* opp;
        int matchDay;
        const char* wetin;
        int round;
        int gewp, gewue;
        const char* wetinAfter;
    };
    // In the cup on day 5, a defeat or a draw sets gewp to 0 and a win sets it to 1. On day 0, a
    // defeat sets it to 0, while a draw or a win leaves the marker 7. In Europe, a defeat ends the
    // run (gewue 0, wetin "out") in UEFA-Cup round 1 and in Champions league round 4, but not in
    // Champions league round 3. A draw, or a national match, changes nothing.
    const Case cases[] = {
        {Competition::Cup, "1", "2", 5, "UEFA-Cup", 0, 0, 1, "UEFA-Cup"},
        {Competition::Cup, "2", "2", 5, "UEFA-Cup", 0, 0, 1, "UEFA-Cup"},
        {Competition::Cup, "3", "2", 5, "UEFA-Cup", 0, 1, 1, "UEFA-Cup"},
        {Competition::Cup, "1", "2", 0, "UEFA-Cup", 0, 0, 1, "UEFA-Cup"},
        {Competition::Cup, "2", "2", 0, "UEFA-Cup", 0, 7, 1, "UEFA-Cup"},
        {Competition::Cup, "3", "2", 0, "UEFA-Cup", 0, 7, 1, "UEFA-Cup"},
        {Competition::European, "1", "2", 5, "UEFA-Cup", 1, 7, 0, "out"},
        {Competition::European, "2", "2", 5, "UEFA-Cup", 1, 7, 1, "UEFA-Cup"},
        {Competition::European, "1", "2", 5, "Champions league", 3, 7, 1, "Champions league"},
        {Competition::European, "1", "2", 5, "Champions league", 4, 7, 0, "out"},
        {Competition::National, "1", "2", 5, "UEFA-Cup", 0, 7, 1, "UEFA-Cup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " " + c.own + ":" + c.opp + " day " +
                     std::to_string(c.matchDay) + " " + c.wetin + " round " + std::to_string(c.round));
        setUpLeague();
        auto& f2 = game.Form2();
        auto& f3 = game.Form3();
        f2.Spielart = static_cast<int16_t>(c.kind);
        f2.Spieltag = static_cast<int16_t>(c.matchDay);
        f2.Rundeue = static_cast<int16_t>(c.round);
        f2.gewp = 7; // "untouched" marker
        f2.gewue = 1;
        f3.wetin.Caption = c.wetin;
        score(c.own, c.opp);
        drawsForOnePointEach();
        OtherClubsAndTable(game);
        EXPECT_EQ(f2.gewp, c.gewp);
        EXPECT_EQ(f2.gewue, c.gewue);
        EXPECT_EQ(f3.wetin.Caption, c.wetinAfter);
        // No cup, European or national week touches league points or the table.
        EXPECT_EQ(items(f3.punkte), (std::vector<std::string>{"10", "10", "4", "7"}));
        EXPECT_EQ(items(f3.tabver), std::vector<std::string>{"old"});
    }
}

TEST_F(WeekStages, BeforeTheFirstMatchDayTheLeagueBooksNothing) {
    setUpLeague();
    game.Form2().Spieltag = 0;
    score("0", "1");
    drawsForOnePointEach();
    OtherClubsAndTable(game);
    EXPECT_EQ(items(game.Form3().punkte), (std::vector<std::string>{"10", "10", "4", "7"}));
    // The four club draws are still taken, as the empty script shows, yet no points are added on
    // day 0.
    EXPECT_TRUE(rnd.script.empty());
}

// ---- the stages inside the week advance --------------------------------------

class WeekAdvanceStages : public WeekStages {
protected:
    void SetUp() override {
        WeekStages::SetUp();
        setUpLeague();
        auto& f2 = game.Form2();
        auto& f3 = game.Form3();
        // List3 and List4 hold the clubs and strengths in reverse order.
        f3.List3.items = {"D", "C", "B", "A"};
        f3.List4.items = {"60", "60", "40", "85"};
        // Form3's Label1[2] names the own club, as Label2[2] does on the board.
        f3.Label1[2].Caption = "A";
        f2.a = 1;
        f2.Spieltag = 1;
        f2.gewp = 0; // out of the cup: the week after day 1 is a league week
        f2.aufg.Caption = PlayerStatus::OnTheField;
        // Fitness 50 on the field with no coach should become 48 after the advance.
        game.Form1().Label3[5].Caption = "50";
        game.Form1().Label3[6].Caption = "300";
        game.Form4().Tor[0].Caption = "4";
        setPopularity("3");
        score("2", "1");
        // One goal from two chances in a league week should raise popularity from 3 to 4.
        f2.chance = 2;
        game.action().nGOALt = 1;
        // Full time on the board in front: "starting next week" is there to press.
        ScreenSwitch(game, f2);
    }
    // Draws for a week's news without events: a single week with nothing to
    // tell, a football week without news, no money event.
    void quietWeekNews() { rnd.push({0.0, 0.5, 0.0}); }
};

TEST_F(WeekAdvanceStages, ALeagueWeekRunsEveryStageBeforeTheBoardIsCleared) {
    // The draws are queued in the order the advance takes them: twelve striker draws, four club
    // draws, then the news draws.
    for (int i = 0; i < 12; ++i) rnd.push({0.9}); // no other striker scores
    drawsForOnePointEach();
    quietWeekNews();
    game.Form2().Command1_Click();
    EXPECT_TRUE(rnd.script.empty());
    auto& f2 = game.Form2();
    auto& f3 = game.Form3();
    // A's 2:1 win gives 10+3=13, B stays at 10, and C and D take one drawn point each.
    EXPECT_EQ(items(f3.punkte), (std::vector<std::string>{"13", "10", "5", "8"}));
    EXPECT_EQ(items(f3.tabver), (std::vector<std::string>{"A", "B", "D", "C"}));
    // Row 12, the own player, takes its count from Tor[0]'s 4.
    EXPECT_EQ(game.Form4().List1[1].List(12), "4");
    EXPECT_EQ(popularity(), std::vector<std::string>(4, "4"));
    EXPECT_EQ(game.Form1().Label3[5].Caption, "48");
    // The training budget is computed from the fitness of 48 left after this week, not from the 50
    // before it.
    EXPECT_EQ(game.Form1().train.Caption, str(TrainingBudget(48))); // the budget sees this week's fitness
    // The match counters, the score and the match day are reset for the next week, and the day
    // goes from 1 to 2.
    EXPECT_EQ(f2.chance, 0);
    EXPECT_EQ(game.action().nGOALt, 0);
    EXPECT_EQ(f2.tb.Caption, "0");
    EXPECT_EQ(f2.ta.Caption, "0");
    EXPECT_EQ(f2.Spieltag, 2);
}

TEST_F(WeekAdvanceStages, BeforeTheFirstMatchDayTheScorerListAndPointsStay) {
    auto& f2 = game.Form2();
    // Day 0 with no opponent: neither the striker stage nor the club stage may take a draw.
    f2.Spieltag = 0;
    f2.Label2[6].Caption = "-";
    game.Form4().List1[1].items = {"9"};
    quietWeekNews(); // no other draws scripted: none may be taken
    game.Form2().Command1_Click();
    EXPECT_EQ(items(game.Form4().List1[1]), std::vector<std::string>{"9"});
    EXPECT_EQ(items(game.Form3().punkte), (std::vector<std::string>{"10", "10", "4", "7"}));
    // The match day still goes forward, from 0 to 1.
    EXPECT_EQ(f2.Spieltag, 1);
}

// ---- the order of the stages -------------------------------------------------

class WeekAdvanceOrder : public WeekAdvanceStages {
protected:
    // One advance after a match of the given competition, every draw neutral
    // except the football event's.
    void advance(int kind, std::initializer_list<double> footballDraws = {0.5}) {
        // Queues exactly the draws one advance takes, and fails if any is left over.
        auto& f2 = game.Form2();
        f2.Spielart = static_cast<int16_t>(kind);
        // Striker draws are taken only after a league match on a match day other than 0, as the
        // day-0 test shows.
        if (kind == Competition::League && f2.Spieltag != 0)
            for (int i = 0; i < 12; ++i) rnd.push({0.9});
        // Club draws are taken whenever there is an opponent, even on day 0.
        if (f2.Label2[6].Caption != "-") drawsForOnePointEach();
        // The news draws in the layout of quietWeekNews, with the football event's draws in the
        // middle so a test can choose them.
        rnd.push({0.0});
        rnd.push(footballDraws);
        rnd.push({0.0});
        f2.Command1_Click();
        EXPECT_TRUE(rnd.script.empty());
    }
};

// A table of cases for one test of the order, each case on a fresh game.
template <class Case>
class WeekAdvanceOrderCases : public WeekAdvanceOrder, public ::testing::WithParamInterface<Case> {};

struct CardCase {
    int kind;
    bool ban;
};
// Gives each parameter a readable name in gtest's failure output.
std::ostream& operator<<(std::ostream& os, const CardCase& c) { return os << "competition " << c.kind; }
using YellowCardRule = WeekAdvanceOrderCases<CardCase>;

// The calendar has set next week's league match by the time the cards are
// counted; a European match still does not ban.
TEST_P(YellowCardRule, JudgesTheMatchJustPlayed) {
    // Five yellow cards: a ban resets the counter to 0 and marks the player barred.
    const CardCase& c = GetParam();
    game.Form2().ausf = 0;
    game.Form5().karten.Caption = "5";
    // A special week leaves the counter one ahead, as the calendar does.
    if (c.kind != Competition::League) game.Form2().Spieltag = 2;
    advance(c.kind);
    // Whatever match was just played, the calendar has made next week a league week.
    EXPECT_EQ(game.Form2().Spielart, Competition::League);
    EXPECT_EQ(game.Form5().karten.Caption, c.ban ? "0" : "5");
    EXPECT_EQ(game.Form5().injured[0].Caption, c.ban ? "barred" : "healthy");
}

INSTANTIATE_TEST_SUITE_P(WeekAdvanceOrder, YellowCardRule,
                         ::testing::Values(CardCase{Competition::League, true}, CardCase{Competition::Cup, true},
                                           CardCase{Competition::European, false},
                                           CardCase{Competition::National, false}));

struct OutCase {
    int ausf;
    bool trainingBefore;
    const char* state;
    bool trainingAfter;
    const char* stateAfter;
};
std::ostream& operator<<(std::ostream& os, const OutCase& c) { return os << c.state << " for " << c.ausf; }
using TrainingOpens = WeekAdvanceOrderCases<OutCase>;

// With ausf 0 an injured player recovers and training opens. With ausf 2 an injured player stays
// out and training stays shut, while a barred player keeps training open.
TEST_P(TrainingOpens, OnlyForAPlayerWhoIsNotOut) {
    const OutCase& c = GetParam();
    game.Form2().ausf = static_cast<int16_t>(c.ausf);
    game.Form1().Command1.Enabled = c.trainingBefore;
    game.Form5().injured[0].Caption = c.state;
    advance(Competition::League);
    EXPECT_EQ(game.Form1().Command1.Enabled, c.trainingAfter);
    EXPECT_EQ(game.Form5().injured[0].Caption, c.stateAfter);
}

INSTANTIATE_TEST_SUITE_P(WeekAdvanceOrder, TrainingOpens,
                         ::testing::Values(OutCase{0, false, "injured", true, "healthy"},
                                           OutCase{2, false, "injured", false, "injured"},
                                           // A ban keeps the training ground open.
                                           OutCase{2, true, "barred", true, "barred"}));

TEST_F(WeekAdvanceOrder, ThePaperOpensOverTheBoardWithTheWeeksLines) {
    auto& f2 = game.Form2();
    auto& paper = game.erg();
    // Thirteen zero counts keep the scorer list valid for the paper's lines.
    game.Form4().List1[1].items = std::vector<std::string>(13, "0");
    ScreenSwitch(game, f2);
    // The next week's venue is expected to read "away match" on Form3 after this home match.
    f2.Label2[4].Caption = "home match";
    f2.Image1.Visible = false;
    f2.Image4.Visible = true;
    game.frmMDI().mnuNeu.Enabled = false;
    paper.spaz.Caption = "-"; // as the match start left it
    advance(Competition::League);
    // The paper is shown on top of the board, last in the z-order, while the board stays visible
    // beneath it.
    EXPECT_TRUE(f2.Visible) << "the paper hides nothing";
    EXPECT_TRUE(paper.Visible);
    EXPECT_EQ(game.zOrder().back(), &paper);
    EXPECT_EQ(paper.ueber.Caption, "Tight victory for  A against B with  2 : 1");
    // Own goals come from Tor[0]'s 4, set by the fixture.
    EXPECT_EQ(paper.spaz.Caption, "In the scorer list, he's now noted with 4  .");
    EXPECT_EQ(paper.spa.Caption, " scored.");
    EXPECT_EQ(paper.sportl.Caption, "no news");
    EXPECT_EQ(game.Form3().Label1[9].Caption, "away match");
    // The advance swaps the board's images back and enables the menu's New item again.
    EXPECT_TRUE(f2.Image1.Visible);
    EXPECT_FALSE(f2.Image4.Visible);
    EXPECT_TRUE(game.frmMDI().mnuNeu.Enabled);
    EXPECT_EQ(f2.specialWeek, 0);
}

TEST_F(WeekAdvanceOrder, AWeeksTrainingBonusOutlivesTheTrainingReset) {
    // The two football draws pick an event that gives a training bonus of 1. The budget expects
    // that bonus on top of TrainingBudget(48), so the bonus is applied after the training is
    // reset.
    advance(Competition::League, {2.1 / 35, 0.6});
    auto& f1 = game.Form1();
    EXPECT_EQ(f1.bonus[0].Caption, "1");
    EXPECT_EQ(f1.train.Caption, str(TrainingBudget(48) + 1));
}

TEST_F(WeekAdvanceOrder, TheNewSeasonStartsTheRecordsAndThePaperAfresh) {
    auto& f2 = game.Form2();
    // A week before day 0 with no opponent and season 2 on Form4 counts as the start of a new
    // season.
    f2.Spieltag = 0;
    f2.Label2[6].Caption = "-";
    f2.b = 3;
    f2.bue = 2;
    game.Form4().saison.Caption = "2";
    // The name in frmMDI's Label2 appears in the paper's line.
    game.frmMDI().Label2.Caption = "Ede";
    advance(Competition::League);
    // Both records start again from zero.
    EXPECT_EQ(f2.b, 0);
    EXPECT_EQ(f2.bue, 0);
    EXPECT_EQ(game.erg().ueber.Caption, "The new season starts!");
    EXPECT_EQ(game.erg().spa.Caption, "Ede looks forward to the new seasons.");
}

TEST_F(WeekAdvanceOrder, TheWeekOffersTheHighscoreUpdateAndRatesThePlayer) {
    auto& f6 = game.Form6();
    f6.Command1.Enabled = false;
    // The highscore button is enabled again, and nscore adds scbu[0]'s 60 to the other three
    // captions.
    f6.ascore = 10;
    f6.scbu[0].Caption = "60";
    // A fitness total of 500 is what the rating reads before this week's change.
    game.Form1().Label3[6].Caption = "500";
    advance(Competition::League);
    EXPECT_TRUE(f6.Command1.Enabled);
    EXPECT_EQ(f6.nscore, 60 + f6.scfr.Caption.num() + f6.scki.Caption.num() + f6.scve.Caption.num());
    // The rating reads the total before this week's fitness and the bounded popularity.
    EXPECT_EQ(game.Form2().nat.num(), 500 + 30 + 6 * 4);
    EXPECT_EQ(game.national().team.Caption, "in the national team");
}

// Once the week is closed the paper lies over the board, and at a break the
// season screen over the paper; a board switched away is not on view at all.
// The week's button and next week's kick-off are still on the board, but out
// of the player's reach: a press changes nothing and draws nothing.
struct CoverCase {
    const char* what;
    void (*cover)(Game&);
};
std::ostream& operator<<(std::ostream& os, const CoverCase& c) { return os << c.what; }
using TheBoardOutOfReach = WeekAdvanceOrderCases<CoverCase>;

TEST_P(TheBoardOutOfReach, RefusesTheWeekAndTheKickOff) {
    // Builds one string of everything a press could change, including the counts of message boxes
    // and sounds, so any effect at all makes the comparison fail.
    auto week = [&] {
        const auto& f2 = game.Form2();
        std::string s = std::to_string(f2.Spieltag) + " " + std::to_string(f2.Spielart) + " " +
                        str(f2.hze.Value) + " " + f2.abc.text() + " " + std::to_string(f2.kickoffCount) + " " +
                        f2.tb.Caption.str() + ":" + f2.ta.Caption.str() + " " + f2.Label2[3].Caption.str() + " " +
                        std::to_string(f2.start.Visible) + std::to_string(f2.Command1.Visible) + " fitness " +
                        game.Form1().Label3[5].Caption.str() + " table";
        for (const auto& p : game.Form3().punkte.items) s += " " + p;
        s += " locks ";
        const auto& mdi = game.frmMDI();
        for (const auto& b : mdi.tlbMDI.Buttons) s += std::to_string(b.Enabled);
        for (const MenuItem* m : {&mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnuNeu, &mdi.mnutor})
            s += std::to_string(m->Enabled);
        return s + " boxes " + std::to_string(ui.boxes.size()) + " sounds " + std::to_string(snd.played.size());
    };
    advance(Competition::League);
    // Covers the board in the way this case describes, after the week has closed.
    GetParam().cover(game);
    auto& f2 = game.Form2();
    // Both buttons must be visible, so the test shows that presses are refused, not that buttons
    // are missing.
    ASSERT_TRUE(f2.start.Visible && f2.Command1.Visible) << "both buttons stay on the board";
    const std::string before = week();
    f2.Command1_Click();
    EXPECT_EQ(week(), before) << "the week's button";
    f2.start_Click();
    EXPECT_EQ(week(), before) << "the kick-off";
}

INSTANTIATE_TEST_SUITE_P(
    WeekAdvanceOrder, TheBoardOutOfReach,
    ::testing::Values(CoverCase{"the paper of the week just closed", [](Game&) {}},
                      CoverCase{"a break over the paper",
                                [](Game& g) {
                                    // Puts the season screen over the paper and locks the
                                    // navigation, as a break does.
                                    ShowAtCorner(g, g.saison());
                                    NavigationLock(g, 1, 18, LockAllItems);
                                }},
                      CoverCase{"another screen switched in", [](Game& g) { ScreenSwitch(g, g.Form3()); }}));
