// The newspaper's sports page, the national coach's ladder, the training week
// and the career score of the week advance.

#include <gtest/gtest.h>

#include <string>

#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "week/Week.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

// Fixture for the weekly report tests: it opens the training screen and fixes the club names,
// match day 5, the player name "Ede", an injury count of "3" and a Form4 list whose item at index
// 12 is "7", the count the scorer-list sentences are expected to quote.
class MatchReport : public test::GameFixture {
protected:
    // The case loops call SetUp again by hand, so every table row starts from the same page state
    // instead of inheriting the previous row's captions.
    void SetUp() override {
        openTrainingScreen();
        auto& f2 = game.Form2();
        f2.Label2[2].Caption = "FC Home";
        f2.Label2[3].Caption = "SV Away";
        f2.Spieltag = 5;
        game.frmMDI().Label2.Caption = "Ede";
        game.Form5().injured[1].Caption = "3";
        game.Form4().List1[1].items = std::vector<std::string>(12, "0");
        game.Form4().List1[1].AddItem("7");
        // Both player lines of the paper start empty, so any text found after a report was written
        // by that report.
        auto& paper = game.erg();
        paper.spa.Caption = "";
        paper.spaz.Caption = "";
    }
    // Describes one finished match: Spielart selects the competition (0 league, 1 cup, 2 European,
    // 3 national, going by the test's own section comments), tb and ta hold the score as text, and
    // toran is seeded non-empty so the tests can see the report clear it.
    void play(int kind, const char* own, const char* opp, const char* status, int goals, int chances) {
        auto& f2 = game.Form2();
        f2.Spielart = static_cast<int16_t>(kind);
        f2.tb.Caption = own;
        f2.ta.Caption = opp;
        f2.aufg.Caption = status;
        f2.chance = static_cast<int16_t>(chances);
        f2.toran.Caption = "1. score by you.";
        game.action().nGOALt = static_cast<int16_t>(goals);
    }
};

TEST_F(MatchReport, EachCompetitionWritesItsTitleResultPlayerAndScoringLines) {
    using namespace PlayerStatus;
    // runde and rundeue are only set where the tests need them: cup rows use 6 for the final and
    // European rows use 7.
    struct Case {
        int kind;
        const char *own, *opp, *status;
        int goals, chances, runde, rundeue;
        const char *title, *ueber, *spaz, *spa;
    };
    // Expected paper names, one per competition; the report writes this name into Label2[0] and
    // the result headline into ueber.
    const char* L = "Dori - Sports Magazine";
    const char* C = "GOAL - Cup News";
    const char* E = "Gazzetta dello Dori";
    const char* N = "World Football";
    // The league rows show that the margin comes from the parsed numbers: 10 : 9 is "Tight"
    // although "10" sorts before "9" as text, 2 : 0 is "Clear" and 4 : 1 is "Canter". In the
    // scoring line, 1 goal gives "scored", 2 give "good performance and 2 goals" and 3 give
    // "spectacular". With no goals, chance counts of 0 or 1 read "just few chances" and 2 or 3
    // read "some chances". In the cup rows, 2 : 2 is a tight defeat, and a won final is worded by
    // its margin: 3 gives magic, 2 gives great, 1 gives plain.
    const Case cases[] = {
        // league: every band, numbers not texts compared, the scorer-list sentence
        {0, "4", "1", OnTheField, 1, 1, 0, 0, L, "Canter victory for  FC Home against SV Away with  4 : 1",
         "In the scorer list, he's now noted with 7  .", "Ede scored."},
        {0, "2", "0", OnTheField, 2, 2, 0, 0, L, "Clear victory for FC Home against SV Away with  2 : 0",
         "This brings his notation in the scorer list to 7 goals.", "Ede with good performance and 2 goals."},
        {0, "10", "9", OnTheField, 3, 4, 0, 0, L, "Tight victory for  FC Home against SV Away with  10 : 9",
         "In the battle for the top scorer, he now got 7 goals to his favor.", "Ede showed a spectacular performance."},
        {0, "1", "1", OnTheField, 0, 1, 0, 0, L, "FC Home and SV Away end up tied  1 : 1",
         "In the scorer list, he's still noted with 7  .", "Ede had just few chances and did not score."},
        {0, "0", "3", Replaced, 0, 3, 0, 0, L, "FC Home is being outplayed by SV Away with 0 : 3. ",
         "Ede was replaced. In the scorer list, he's still noted with 7  .", "Ede had some chances and did not score."},
        {0, "9", "10", OnTheBench, 0, 0, 0, 0, L, "FC Home loses against SV Away with 9 : 10", "Ede wasn't substituted.",
         ""},
        {0, "1", "2", NewlyInjured, 0, 0, 0, 0, L, "FC Home loses against SV Away with 1 : 2",
         "Ede is injured. His recovery time's approximately 3 weeks. In the scorer list, he's still noted with 7  .",
         "Ede had just few chances and did not score."},
        {0, "1", "2", Barred, 0, 0, 0, 0, L, "FC Home loses against SV Away with 1 : 2",
         "Ede will still be barred for the next 3 weeks. ", ""},
        // cup: a level match is a defeat, a won final is told as a final
        {1, "3", "0", OnTheField, 0, 2, 2, 0, C,
         "Clear victory in the battle for the Cup for FC Home against SV Away with  3 : 0", "",
         "Ede had some chances and did not score."},
        {1, "2", "1", OnTheBench, 0, 0, 2, 0, C, "FC Home enters the next round against SV Away with  2 : 1",
         "Ede didn't get the chance to play.", ""},
        {1, "2", "2", OnTheStand, 0, 0, 2, 0, C,
         "FC Home is out of the battle for the cup. Tight defeat against SV Away with 2 : 2",
         "Ede wasn't appointed to the team.", ""},
        {1, "0", "4", NewlyBarred, 0, 0, 2, 0, C,
         "FC Home disgraces themselves in the cup battle. Clear defeat agains SV Away with 0 : 4",
         "Ede got the red card. He's barred for 3 weeks. ", "Ede had just few chances and did not score."},
        {1, "4", "1", OnTheField, 1, 1, 6, 0, C,
         "FC Home .shows a magic performance in the cup finals and wins with SV Away with  4 : 1", "", "Ede scored."},
        {1, "3", "1", OnTheField, 1, 1, 6, 0, C,
         "FC Home wins the cup. Great performance and victory against SV Away with  3 : 1", "", "Ede scored."},
        {1, "1", "0", OnTheField, 1, 1, 6, 0, C, "FC Home wins the cup against SV Away with  1 : 0", "", "Ede scored."},
        {1, "0", "1", OnTheField, 0, 1, 6, 0, C,
         "FC Home is out of the battle for the cup. Tight defeat against SV Away with 0 : 1", "",
         "Ede had just few chances and did not score."},
        // European cup: every won final reads the same, a drawn one stays level
        {2, "5", "0", OnTheField, 0, 0, 0, 3, E, "Clear victory for FC Home against SV Away with  5 : 0", "",
         "Ede had just few chances and did not score."},
        {2, "1", "0", Injured, 0, 0, 0, 3, E, "FC Home wins against SV Away with  1 : 0",
         "Ede is unfortuntately still injured.", ""},
        {2, "0", "3", NewlyInjured, 0, 0, 0, 3, E,
         "FC Home disgrace themselves internationally. Clear defeat against SV Away with 0 : 3",
         "Ede is injured. His recovery time's approximately 3 weeks.", "Ede had just few chances and did not score."},
        {2, "1", "3", OnTheField, 1, 2, 0, 3, E, "FC Home on a bad patch. Tight defeat against SV Away with 1 : 3", "",
         "Ede scored."},
        {2, "4", "1", OnTheField, 0, 0, 0, 7, E, "FC Home wins the cup against SV Away with  4 : 1", "",
         "Ede had just few chances and did not score."},
        {2, "2", "1", OnTheField, 0, 0, 0, 7, E, "FC Home wins the cup against SV Away with  2 : 1", "",
         "Ede had just few chances and did not score."},
        {2, "1", "1", OnTheField, 0, 0, 0, 7, E, "FC Home ends the match tied against SV Away with 1 : 1", "",
         "Ede had just few chances and did not score."},
        // national team
        {3, "3", "0", OnTheField, 2, 2, 0, 0, N,
         "Great match. Great victory for FC Home against SV Away with  3 : 0", "",
         "Ede with good performance and 2 goals."},
        {3, "2", "0", Replaced, 0, 0, 0, 0, N, "Clear victory for FC Home against SV Away with  2 : 0",
         "Ede was replaced.", "Ede had just few chances and did not score."},
        {3, "0", "0", OnTheBench, 0, 0, 0, 0, N, "FC Home ends the match tied against SV Away with 0 : 0",
         "Ede didn't get the chance to play.", ""},
        {3, "0", "5", NewlyBarred, 0, 0, 0, 0, N,
         "FC Home disgraces themselves in the international match. Clear defeat against SV Away with 0 : 5",
         "Ede got the red card. He's barred for 3 weeks.", "Ede had just few chances and did not score."},
        {3, "1", "2", OnTheField, 0, 0, 0, 0, N, "FC Home wasn't lucky. Tight defeat against SV Away with 1 : 2", "",
         "Ede had just few chances and did not score."},
    };
    // SCOPED_TRACE labels each failure with the kind, the score and the status, because every row
    // runs inside this one test.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.own + ":" + c.opp + " " + c.status);
        // WeeklyMatchReport changes Form2, action and the paper, so without this reset row n would
        // see row n-1's leftovers.
        SetUp();
        play(c.kind, c.own, c.opp, c.status, c.goals, c.chances);
        // Set after play, because play does not touch the round counters and the rows that reach a
        // final need them.
        game.Form2().Runde = static_cast<int16_t>(c.runde);
        game.Form2().Rundeue = static_cast<int16_t>(c.rundeue);
        // An absent player's scoring line ends empty even if it held something.
        if (c.kind != 0) game.erg().spa.Caption = "old";
        // The single call under test. It writes all four paper captions and also consumes the
        // match, as the last three expectations show.
        WeeklyMatchReport(game);
        auto& paper = game.erg();
        EXPECT_EQ(paper.Label2[0].Caption, c.title);
        // ueber carries the result headline. In the league rows the player status sentence and the
        // scorer-list sentence go into spaz.
        EXPECT_EQ(paper.ueber.Caption, c.ueber);
        EXPECT_EQ(paper.spaz.Caption, c.spaz);
        EXPECT_EQ(paper.spa.Caption, c.spa);
        // toran, chance and nGOALt are cleared so the next week's match starts its goal text and
        // counters from zero.
        EXPECT_EQ(game.Form2().toran.Caption, "");
        EXPECT_EQ(game.Form2().chance, 0);
        EXPECT_EQ(game.action().nGOALt, 0);
    }
}

// On match day 0 a league or cup week must not overwrite the page, yet the match state is still
// reset.
TEST_F(MatchReport, BeforeTheFirstMatchDayLeagueAndCupWeeksLeaveTheOldPage) {
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        // SetUp restores match day 5, so each kind is given Spieltag 0 explicitly after play.
        SetUp();
        auto& paper = game.erg();
        // All four captions are seeded with distinct text, so an overwrite of any single one shows
        // up.
        paper.Label2[0].Caption = "old title";
        paper.ueber.Caption = "old result";
        paper.spaz.Caption = "old player";
        paper.spa.Caption = "old goals";
        play(kind, "3", "0", PlayerStatus::OnTheField, 2, 2);
        game.Form2().Spieltag = 0;
        WeeklyMatchReport(game);
        EXPECT_EQ(paper.Label2[0].Caption, "old title");
        EXPECT_EQ(paper.ueber.Caption, "old result");
        EXPECT_EQ(paper.spaz.Caption, "old player");
        EXPECT_EQ(paper.spa.Caption, "old goals");
        // The match is still over.
        EXPECT_EQ(game.Form2().chance, 0);
        EXPECT_EQ(game.action().nGOALt, 0);
    }
    // The national team plays whatever the match day.
    play(3, "1", "0", PlayerStatus::OnTheField, 0, 0);
    WeeklyMatchReport(game);
    EXPECT_EQ(game.erg().Label2[0].Caption, "World Football");
}

// A score text that parses to a huge number still counts as a margin big enough for "Canter",
// while the caption is copied into the headline exactly as written.
TEST_F(MatchReport, AnAbsurdScoreFromADamagedSaveIsStillReported) {
    play(0, "1e300", "0", PlayerStatus::OnTheField, 0, 0);
    WeeklyMatchReport(game);
    EXPECT_EQ(game.erg().ueber.Caption, "Canter victory for  FC Home against SV Away with  1e300 : 0");
}

// The club name is inserted as it stands, so braces in it are not read as a substitution marker.
TEST_F(MatchReport, AClubCalledLikeAPlaceholderStaysAName) {
    play(0, "1", "0", PlayerStatus::OnTheField, 1, 1);
    game.Form2().Label2[2].Caption = "{P}";
    WeeklyMatchReport(game);
    EXPECT_EQ(game.erg().ueber.Caption, "Tight victory for  {P} against SV Away with  1 : 0");
}

// ---- national coach ------------------------------------------------------------

TEST_F(MatchReport, NationalLadderByRatingAndAge) {
    // total is the rating in Form1's Label3[6], age is read from frmMDI's Label3, and a nonzero
    // rueck shuts the player out of the national team.
    struct Case {
        int total, nabo, clubGoals, age, rueck;
        const char* team;
        int kader;
    };
    // The ladder as sampled: below 300 no team; 300 to 349 U 21 only up to age 21; 350 to 399 B
    // team only up to age 30; 400 to 499 extended (kader 1); 500 national team (2); 600 to 699
    // regular (3); 700 star (4). Older players in the lower bands get "no national player". A nabo
    // of -1 lowers 300 to 290 and so gives no team.
    const Case cases[] = {
        {299, 0, 0, 20, 0, "No national team", 0},     {300, 0, 0, 21, 0, "U 21 national team", 0},
        {320, 0, 0, 22, 0, "no national player", 0},   {349, 0, 0, 21, 0, "U 21 national team", 0},
        {350, 0, 0, 30, 0, "B-National team.", 0},     {380, 0, 0, 31, 0, "no national player", 0},
        {399, 0, 0, 30, 0, "B-National team.", 0},     {400, 0, 0, 35, 0, "in the extended team", 1},
        {499, 0, 0, 35, 0, "in the extended team", 1}, {500, 0, 0, 20, 0, "in the national team", 2},
        {600, 0, 0, 20, 0, "Regular player", 3},       {699, 0, 0, 20, 0, "Regular player", 3},
        {700, 0, 0, 20, 0, "Star player", 4},          {550, 20, 9, 20, 1, "No national team", 0},
        // 232 + 10 x 5 + 6 x 3 club goals = 300; the national goals do not count
        {232, 5, 3, 20, 0, "U 21 national team", 0},   {300, -1, 0, 20, 0, "No national team", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " nabo " + std::to_string(c.nabo) + " age " + std::to_string(c.age));
        auto& f4 = game.Form4();
        game.Form1().Label3[6].Caption = std::to_string(c.total);
        // Each nabo counts 10 and each goal in Tor[0] counts 6; Tor[3] is held at 5 in every row
        // to show it adds nothing.
        f4.nabo.Caption = std::to_string(c.nabo);
        f4.Tor[0].Caption = std::to_string(c.clubGoals);
        f4.Tor[1].Caption = "0";
        f4.Tor[2].Caption = "0";
        f4.Tor[3].Caption = "5";
        game.frmMDI().Label3.Caption = std::to_string(c.age);
        // With rueck set, the 550 row ends with no team, kader 0 and nat 0, whatever the rating.
        game.Form2().rueck = static_cast<int16_t>(c.rueck);
        // kader starts at 9, a value no rung uses, so every row proves the call wrote its own
        // kader.
        game.Form2().kader = 9;
        NationalTeamStatus(game);
        EXPECT_EQ(game.national().team.Caption, c.team);
        EXPECT_EQ(game.Form2().kader, c.kader);
        // nat holds the weighted rating the ladder was judged on, or 0 when rueck blocks the
        // player.
        EXPECT_EQ(game.Form2().nat.num(), c.rueck ? 0 : c.total + 10 * c.nabo + 6 * c.clubGoals);
    }
}

// 100000 lies above every rung, and the call keeps both the previous label and kader as they were.
TEST_F(MatchReport, ARatingBeyondTheLadderKeepsTheOldStanding) {
    game.Form1().Label3[6].Caption = "100000";
    game.national().team.Caption = "Star player";
    game.Form2().kader = 4;
    NationalTeamStatus(game);
    EXPECT_EQ(game.national().team.Caption, "Star player");
    EXPECT_EQ(game.Form2().kader, 4);
}

// ---- training week and season start -------------------------------------------

TEST_F(MatchReport, TrainingWeekBudgetFollowsFitness) {
    // Sampled bands: fitness up to 20 gives a budget of 2, 21 to 30 gives 3, 40 gives 4, 50 gives
    // 5, 70 gives 6, 90 gives 7 and 91 gives 8.
    struct Case { int fitness, budget; };
    auto& f1 = game.Form1();
    for (Case c : {Case{5, 2}, {20, 2}, {21, 3}, {30, 3}, {40, 4}, {50, 5}, {70, 6}, {90, 7}, {91, 8}}) {
        SCOPED_TRACE(c.fitness);
        f1.Label3[5].Caption = std::to_string(c.fitness);
        // These fields are dirtied before each call to show that the reset clears the bonus and
        // the Label5[2] count and re-enables the spinner.
        f1.bonus[0].Caption = "1";
        f1.Label5[2].Caption = "3";
        f1.UpDown1[1].Enabled = false;
        TrainingWeekReset(game);
        const std::string b = std::to_string(c.budget);
        // The same budget is expected in all three captions: punkte[7], train and Label5[5].
        EXPECT_EQ(f1.punkte[7].Caption, b);
        EXPECT_EQ(f1.train.Caption, b);
        EXPECT_EQ(f1.Label5[5].Caption, b);
        EXPECT_EQ(f1.bonus[0].Caption, "0");
        EXPECT_EQ(f1.Label5[2].Caption, "0");
        EXPECT_TRUE(f1.UpDown1[1].Enabled);
        EXPECT_EQ(f1.Label4.Caption, "I am waiting for your training performance!");
    }
}

// The notice appears only on match day 0 and from saison 2 on. In the first season, or once
// matches have begun, ueber keeps its old text.
TEST_F(MatchReport, SeasonStartNoticeFromTheSecondSeasonOn) {
    auto& paper = game.erg();
    game.Form2().Spieltag = 0;
    game.Form4().saison.Caption = "1";
    paper.ueber.Caption = "last week";
    SeasonStartNotice(game);
    EXPECT_EQ(paper.ueber.Caption, "last week");

    game.Form4().saison.Caption = "2";
    // The paper name is preset to another competition's title to prove the notice puts the league
    // magazine's name back.
    paper.Label2[0].Caption = "World Football";
    paper.spaz.Caption = "x";
    SeasonStartNotice(game);
    EXPECT_EQ(paper.ueber.Caption, "The new season starts!");
    EXPECT_EQ(paper.Label2[0].Caption, "Dori - Sports Magazine");
    EXPECT_EQ(paper.spa.Caption, "Ede looks forward to the new seasons.");
    // spaz is emptied, so no player line from the previous week stays under the season notice.
    EXPECT_EQ(paper.spaz.Caption, "");

    game.Form2().Spieltag = 1;
    paper.ueber.Caption = "match";
    SeasonStartNotice(game);
    EXPECT_EQ(paper.ueber.Caption, "match");
}

// ---- career score gate ------------------------------------------------------------

TEST_F(MatchReport, HighscoreUpdateIsOfferedOnceTheScoreHasRisenFifty) {
    // nscore is built from scfr, scki, scve and the scbu entries, while konig and fuja stay out of
    // it. Command1 is enabled once nscore is at least ascore + 50, so 350 against 300 enables it
    // and 349 does not.
    struct Case {
        double ascore;
        const char *scfr, *scki, *league;
        const char* topScorer; // left out of the weekly sum
        bool enabledBefore, enabledAfter;
        double nscore;
    };
    // The half-point rows fit round-half-to-even for the rounded parts: 0.5 + 0 + 48 = 48.5, and
    // 0.5 + 2 + 48 = 50.5 when scki is 1.5.
    const Case cases[] = {
        {0, "0", "0", "49", "0", false, false, 49},     {0, "0", "0", "50", "0", false, true, 50},
        {300, "100", "60", "190", "80", false, true, 350}, {300, "100", "60", "189", "80", false, false, 349},
        {300, "0", "0", "0", "0", true, true, 0},        // never withdrawn
        {0, "0.5", "0.5", "48.5", "0", false, false, 48.5}, // the wife's part is not rounded, the others are
        {0, "0.5", "1.5", "48.5", "0", false, true, 50.5},
    };
    auto& f6 = game.Form6();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ascore) + " " + c.league);
        // ascore is the baseline that nscore is compared against, and each row sets it anew.
        f6.ascore = c.ascore;
        f6.scfr.Caption = c.scfr;
        f6.scki.Caption = c.scki;
        f6.scve.Caption = "0";
        f6.scbu[0].Caption = c.league;
        f6.konig[0].Caption = c.topScorer;
        f6.fuja[0].Caption = "50";
        f6.Command1.Enabled = c.enabledBefore;
        WeeklyCareerScore(game);
        EXPECT_EQ(f6.nscore, c.nscore);
        EXPECT_EQ(f6.Command1.Enabled, c.enabledAfter);
    }
}

// Each of the six honours gets a distinct value from 1 to 6, which sums to 21, and the four scbu
// entries 10 to 40 add 100. konig's 80 and fuja's 50 are large enough that counting either would
// break the sum.
TEST_F(MatchReport, EveryHonourButTopScorerAndPlayerOfTheYearCounts) {
    auto& f6 = game.Form6();
    int points = 1;
    for (auto* pair : {&f6.wm, &f6.euro, &f6.champ, &f6.uefa, &f6.meis, &f6.pok}) (*pair)[0].Caption = str(points++);
    for (size_t i = 0; i < 4; ++i) f6.scbu[i].Caption = str(10 * (static_cast<int>(i) + 1));
    f6.konig[0].Caption = "80";
    f6.fuja[0].Caption = "50";
    // Last: every other part writes it anew from the fortune.
    f6.scve.Caption = "7";
    WeeklyCareerScore(game);
    // scfr and scki are read back after the call, so the expected sum uses whatever values the
    // call leaves in them, plus the 21, the 100 and scve's 7.
    EXPECT_EQ(f6.nscore, 21 + 100 + 7 + game.Form6().scfr.Caption.num() + game.Form6().scki.Caption.num());
}

} // namespace
