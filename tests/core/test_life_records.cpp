/*
 * Tests the life screens through the game fixture: the private screen's start values, its coach
 * check box and wife mood, the career-score screen's fortune part and rank title, the high-score
 * table read from score.high, and the public-relations buttons. Tests that need new screens call
 * discardAll and collectGarbage before reaching them again. Caption writes on the private screen's
 * lines feed the career-score screen, which the load log shows is created right behind the private
 * screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "shell/frmMDI.h"
#include "support/Fakes.h"

using namespace ks;

class LifeRecords : public test::GameFixture {
protected:
    Form5& f5() { return game.Form5(); }
    Form6& f6() { return game.Form6(); }
    // The tests treat this caption as the married state; the wife-mood test shows that frau shows
    // nothing until it is set.
    void marry() { f5().Label1[11].Caption = "married to"; }
};

// ---- private and finance screen ------------------------------------------------

TEST_F(LifeRecords, PrivateScreenStartsEveryCareerAfresh) {
    game.frmMDI().Label3.Caption = "19";
    // The second pass runs after the first career is discarded, so it checks that nothing of the
    // spent career survives.
    for (int career = 0; career < 2; ++career) {
        SCOPED_TRACE(career);
        Form5& f = f5();
        // Pairs of line index and expected caption; the index is parsed from the first string.
        const char* lines[][2] = {{"6", "750"}, {"7", "750"}, {"8", "0"},  {"9", "750"},
                                  {"11", "single"}, {"12", "19"}, {"15", "0"}, {"16", "-"}, {"18", "0"}};
        for (auto& l : lines) EXPECT_EQ(f.Label1[static_cast<size_t>(std::stoi(l[0]))].Caption, l[1]) << l[0];
        EXPECT_FALSE(f.Label1[21].Visible);
        EXPECT_FALSE(f.Label1[22].Visible);
        EXPECT_EQ(f.injured[0].Caption, "healthy");
        EXPECT_EQ(f.injured[1].Caption, "0");
        EXPECT_EQ(f.karten.Caption, "0");
        EXPECT_EQ(f.vakt.Caption, "0");
        EXPECT_EQ(f.zuf.Caption, "-");
        EXPECT_EQ(f.Check1.Value, 0);
        EXPECT_EQ(f.Check2.Value, 0);
        EXPECT_EQ(f.bank, 750);
        // Summed so one check covers the seven counters; it expects their total to be 0.
        EXPECT_EQ(f.content + f.fit + f.haus + f.auto_ + f.flug + f.uhr + f.schmuck, 0);
        EXPECT_TRUE(f.fitge.isNumber());
        EXPECT_EQ(f.fitge.num(), 0);
        EXPECT_TRUE(std::all_of(f.Command1.begin(), f.Command1.end(), [](const Button& b) { return b.Enabled; }));
        EXPECT_TRUE(f.Command3.Enabled);
        for (const Picture& p : f.Picture1) EXPECT_EQ(p.number, 0);
        // The load step's age write is a caption change: the career-score screen
        // comes into being right behind this one and holds its fortune part.
        auto& log = game.loadLog();
        // The last Form5 entry is found from the back; std::prev on a reverse iterator steps to
        // the entry logged just after it, which the check before that step ensures exists.
        auto at = std::find(log.rbegin(), log.rend(), "Form5");
        ASSERT_NE(at, log.rend());
        ASSERT_NE(at, log.rbegin());
        EXPECT_EQ(*std::prev(at), "Form6");
        // A fortune of 750 gives a part of 0, as the next test's table also shows.
        EXPECT_EQ(f6().scve.Caption, "0");

        // Leave a spent career behind for "New game" to discard.
        f.Check1.Value = 1;
        f.Label1[9].Caption = "35000";
        f.Label1[11].Caption = "married to";
        f.content = 6;
        // Dropping every screen and collecting garbage makes the next pass reach newly created
        // screens.
        game.discardAll();
        game.collectGarbage();
        // Set again so that the second pass expects the same age on its private screen.
        game.frmMDI().Label3.Caption = "19";
    }
}

TEST_F(LifeRecords, EveryCaptionWriteRefreshesFortunePartAndRankTitle) {
    // The expected part is the fortune divided by 10000, rounded half to even. So 15000 gives 1.5
    // → 2, 25000 gives 2.5 → 2, 35000 gives 3.5 → 4, and -400015000 gives -40001.5 → -40002.
    struct Case { const char* fortune; const char* scve; } cases[] = {
        {"15000", "2"}, {"25000", "2"}, {"5000", "0"}, {"35000", "4"}, {"-15000", "-2"}, {"750", "0"},
        // Past the 16-bit range the part keeps growing with the fortune.
        {"400000000", "40000"}, {"-400015000", "-40002"},
        // The whole part wherever a 32-bit score holds it beside the other
        // parts (all 0 here), held at the range's bounds past them.
        {"21000000000000", "2100000000"}, {"21474836470000", "2147483647"}, {"21474836475001", "2147483647"},
        {"200000017079998", "2147483647"}, {"-21474836480000", "-2147483648"}, {"-99999999999999", "-2147483648"},
    };
    Form5& f = f5();
    for (auto& c : cases) {
        // The write alone must bring the career-score screen's part up to date.
        f.Label1[9].Caption = c.fortune;
        EXPECT_EQ(f6().scve.Caption, c.scve) << c.fortune;
    }

    // The title follows the score as last summed, not the fortune.
    f.Label1[9].Caption = "35000";
    // Writing the score caption directly refreshes nothing, so the title stays the one from the
    // last line write.
    f6().score.Caption = "650";
    EXPECT_EQ(f6().Label1[20].Caption, "dishwasher");
    // Any line refreshes both, the age and the coach's cost included.
    f6().scve.Caption = "stale";
    // This write recomputes the part from the fortune 35000, giving 4. The title then follows the
    // score caption 650, which falls in the 600 band.
    f.Label1[12].Caption = "20";
    EXPECT_EQ(f6().scve.Caption, "4");
    EXPECT_EQ(f6().Label1[20].Caption, "Regional star");
    f6().score.Caption = "999";
    f.Label1[18].Caption = "0";
    EXPECT_EQ(f6().Label1[20].Caption, "Superstar");
}

TEST_F(LifeRecords, CoachCheckBoxRunsItsHandlerOnlyOnARealChange) {
    Form5& f = f5();
    f.Check1.Value = 1;
    EXPECT_EQ(f.fit, 1);
    EXPECT_EQ(f.fitge.num(), -700);
    EXPECT_EQ(f.Label1[18].Caption, "-700");

    // A marker caption that only a rerun of the handler would overwrite.
    f.Label1[18].Caption = "untouched";
    f.Check1.Value = 1;
    EXPECT_EQ(f.Label1[18].Caption, "untouched");

    // Clearing the box undoes all three, back to 0.
    f.Check1.Value = 0;
    EXPECT_EQ(f.fit, 0);
    EXPECT_EQ(f.fitge.num(), 0);
    EXPECT_EQ(f.Label1[18].Caption, "0");
    // Hiring costs nothing by itself.
    EXPECT_EQ(f.Label1[7].Caption, "750");
    EXPECT_EQ(f.Label1[9].Caption, "750");
}

TEST_F(LifeRecords, WifeMoodFollowsContentment) {
    // Contentment 1 and 2 share picture 11, and every value from 7 up shows the top word and
    // picture 16.
    struct Case { int16_t content; const char* word; int picture; } cases[] = {
        {0, "angry", 10},       {1, "dissatisfied", 11}, {2, "normal", 11},     {3, "content", 12},
        {4, "very content", 13}, {5, "happy", 14},       {6, "very happy", 15}, {7, "absolutely happy", 16},
        {8, "absolutely happy", 16}, {20, "absolutely happy", 16},
    };
    Form5& f = f5();
    int16_t c = 3;
    f.frau(c); // single: nothing shows
    EXPECT_EQ(f.zuf.Caption, "-");
    EXPECT_EQ(f.Picture1[2].number, 0);

    marry();
    for (auto& k : cases) {
        int16_t n = k.content;
        f.frau(n);
        EXPECT_EQ(f.zuf.Caption, k.word) << k.content;
        EXPECT_EQ(f.Picture1[2].number, k.picture) << k.content;
        // frau must hand the contentment back unchanged.
        EXPECT_EQ(n, k.content);
    }
    // A negative contentment falls through to the top word and picture, like values of 7 and more.
    int16_t negative = -1;
    f.frau(negative);
    EXPECT_EQ(f.zuf.Caption, "absolutely happy");
    EXPECT_EQ(f.Picture1[2].number, 16);
}

// ---- career score ----------------------------------------------------------------

TEST(RankTitleLadder, EveryBandAndItsEdges) {
    // Band edges: below 50 (negatives included) dishwasher, 50–99, 100–149, 150–219, then steps of
    // 100 from 220 up to 900–999 Superstar, and 1000 and more the top title.
    struct Case { double score; const char* title; } cases[] = {
        {-40, "dishwasher"},
        {0, "dishwasher"},
        {49, "dishwasher"},
        {50, "funny player"},
        {99, "funny player"},
        {100, "Wood foot"},
        {149, "Wood foot"},
        {150, "Iron foot"},
        {219, "Iron foot"},
        {220, "Amateur"},
        {300, "Nine days' wonder"},
        {400, "Average professional"},
        {500, "Key player"},
        {600, "Regional star"},
        {700, "International class"},
        {800, "World class"},
        {899, "World class"},
        {900, "Superstar"},
        {998, "Superstar"},
        {999, "Superstar"},
        {1000, "One of the greatest of all times"},
        {25000, "One of the greatest of all times"},
    };
    for (auto& c : cases) EXPECT_EQ(RankTitle(c.score), c.title) << c.score;
}

TEST_F(LifeRecords, CareerScoreScreenStartsAtZeroWithTheLowestTitle) {
    Form6& f = f6();
    // Every score part, sub-score, cup count and title count starts at 0.
    for (const Label* l : {&f.score, &f.scfr, &f.scki, &f.scve, &f.scbu[0], &f.scbu[3], &f.wm[0], &f.wm[1],
                           &f.fuja[0], &f.fuja[1], &f.konig[1]})
        EXPECT_EQ(l->Caption, "0");
    EXPECT_EQ(f.staver.Caption, "");
    EXPECT_EQ(f.endb.Caption, "");
    EXPECT_EQ(f.Label1[20].Caption, "dishwasher");
    EXPECT_TRUE(f.Command1.Enabled);
    EXPECT_EQ(f.ascore, 0);
    EXPECT_FALSE(f.label2[20].Visible);
    // The table is read from score.high in the test's temporary folder.
    EXPECT_EQ(f.highscorePath, folder.file("score.high"));
}

// ---- high-score table --------------------------------------------------------------

namespace {
// Lines first to last - 1 of a table whose row k is "Player k" with 1050 - 100 k points.
std::string table(int last, int first = 0) {
    std::string s;
    for (int i = first; i < last; ++i)
        s += (i % 2 ? std::to_string(1000 - 50 * i) : "Player " + std::to_string(i / 2 + 1)) + "\r\n";
    return s;
}
} // namespace

TEST_F(LifeRecords, HighScoreTableReadsWhatTheFileHolds) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        const char* name1;    // row 1
        const char* score1;
        const char* name10;   // row 10
        const char* score10;
    } cases[] = {
        {"full table, extra lines ignored", table(20) + "Intruder\r\n5000\r\n", "Player 1", "950", "Player 10", "50"},
        {"missing file", std::nullopt, "", "0", "", "0"},
        {"empty file", std::string(), "", "0", "", "0"},
        {"cut short inside row 10", table(19), "Player 1", "950", "Player 10", "0"},
        {"cut short after row 1", table(2), "Player 1", "950", "", "0"},
        {"single-byte names, damaged scores", "J\xfcrgen M\xfcller\r\nabc\n" + table(20, 2), "Jürgen Müller",
         "0", "Player 10", "50"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before each case so the missing-file case finds no file at all.
        std::filesystem::remove(folder.file("score.high"));
        if (c.file) folder.write("score.high", *c.file);
        // The career-score screen is rebuilt from scratch and reads the file again on creation.
        game.discardAll();
        game.collectGarbage();
        Form6& f = f6();
        EXPECT_EQ(f.label2[0].Caption, c.name1);
        EXPECT_EQ(f.label2[1].Caption, c.score1);
        EXPECT_EQ(f.label2[18].Caption, c.name10);
        EXPECT_EQ(f.label2[19].Caption, c.score10);
        // The numeric row score must match its caption, 0 where the caption is 0.
        EXPECT_EQ(f.rowScore(0), std::stod(c.score1));
        // Whatever the file holds, the own-row line stays empty and the title starts at the lowest
        // band.
        EXPECT_EQ(f.label2[20].Caption, "");
        EXPECT_EQ(f.Label1[20].Caption, "dishwasher");
    }
}

// ---- public relations ----------------------------------------------------------------

TEST_F(LifeRecords, PublicRelationsOffersAllSixActions) {
    Form7& f = game.Form7();
    const char* captions[] = {"Declare resignation from National Team.", "Complain about the coach", "Praise the coach",
                              "Praise the fans", "Criticize the fans", "TV appearance"};
    // Buttons in index order against the six expected captions; each starts enabled.
    for (size_t i = 0; i < f.Command1.size(); ++i) {
        EXPECT_EQ(f.Command1[i].Caption, captions[i]);
        EXPECT_TRUE(f.Command1[i].Enabled);
    }
    EXPECT_EQ(f.Label1.Caption, "-");
    EXPECT_EQ(f.Label2.Caption, "Interviews are only permitted once each leg.");
}
