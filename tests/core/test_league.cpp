/*
 * Exercises the league loader and the club and scorer file readers behind it. Club files are pairs
 * of CR LF lines, a name then a strength, and scorer files hold one name per line. The fixture
 * opens the new-game screen and writes synthetic files into the test folder. The tests check the
 * lists filled for each league size, strengths clamped to a bound, and damaged files refused with
 * a message naming the file while the earlier league stays. Later tests run the shipped data
 * files, the start values and ListBox indexing.
 */
#include <gtest/gtest.h>

#include "core/LineFile.h"
#include "shell/Formstart.h"
#include "shell/start.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/League.h"
#include "support/Fakes.h"

using namespace ks;

namespace {
// A club file of `records` records named "Club k" with strength 100 + k.
std::string clubFile(int records) {
    std::string s;
    for (int k = 0; k < records; ++k) s += "Club " + std::to_string(k) + "\r\n" + std::to_string(100 + k) + "\r\n";
    return s;
}
// Numbered from 1, so the twelfth line is "Scorer 12".
std::string scorerFile(int lines) {
    std::string s;
    for (int k = 1; k <= lines; ++k) s += "Scorer " + std::to_string(k) + "\r\n";
    return s;
}
} // namespace

class LeagueLoader : public test::GameFixture {
protected:
    // The loader runs once the new-game screen is open, as in the game.
    void SetUp() override { game.Formstart(); }
    void files(const char* club, int records, const char* scorers, int lines) {
        folder.write(club, clubFile(records));
        folder.write(scorers, scorerFile(lines));
    }
    Form3& f3() { return game.Form3(); }
    Form4& f4() { return game.Form4(); }
};

// G is the last league index, so a league has N = G + 1 clubs: 20 in England, 18 in Italy and
// Germany. Every league list and the start screen's combo get N entries, the cup lists get 45, and
// the points list grows by N on each load.
TEST_F(LeagueLoader, FillsTheLeagueListsForEachLeagueSize) {
    struct Case { const char* country; const char* club; const char* scorers; int records; int G; } cases[] = {
        {"England", "fussball.england", "torj.england", 45, 19},
        {"Italy", "fussball.italien", "torj.italien", 45, 17},
        {"Germany", "fussball.verein", "torj.deutschland", 163, 17},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.country);
        files(c.club, c.records, c.scorers, 12);
        // The points list already holds entries before the load, so only its growth is compared.
        size_t punkteBefore = static_cast<size_t>(f3().punkte.ListCount());
        ASSERT_TRUE(LoadLeague(game, c.country));
        const int N = c.G + 1;
        EXPECT_EQ(game.LeagueLastIndex, c.G);
        for (ListBox* l : {&f3().List1, &f3().List2, &f3().tabver, &f3().punkteso, &f3().List3, &f3().List4,
                           static_cast<ListBox*>(&game.Formstart().Combo1)})
            EXPECT_EQ(l->ListCount(), N);
        EXPECT_EQ(f3().pokal.ListCount(), 45);
        EXPECT_EQ(f3().pokalst.ListCount(), 45);
        EXPECT_EQ(f3().punkte.ListCount(), static_cast<int>(punkteBefore) + N);
        // Fixture order is club order reversed.
        EXPECT_EQ(f3().List3.List(0), "Club " + std::to_string(c.G));
        EXPECT_EQ(f3().List3.List(c.G), "Club 0");
        EXPECT_EQ(f3().List4.List(0), std::to_string(100 + c.G));
        // The cup list keeps club order, so index N names "Club N" and pokalst(44) holds the
        // strength of "Club 44", 144.
        EXPECT_EQ(f3().pokal.List(N), "Club " + std::to_string(N)); // first further cup club
        EXPECT_EQ(f3().pokalst.List(44), "144");
        EXPECT_EQ(f3().punkteso.List(c.G), "0");
        // Season 1: exactly the twelve names, and no position numbers yet.
        EXPECT_EQ(f4().List1[0].ListCount(), 12);
        EXPECT_EQ(f4().List1[3].List(11), "Scorer 12");
        EXPECT_EQ(f3().List5.ListCount(), 0);
    }
}

// From season two the player's name is appended to List1[0] as its thirteenth entry, and List5
// numbers Spain's 20 table places from 1 to 20. Scorer lines past the twelfth are not read.
TEST_F(LeagueLoader, SecondSeasonAddsThePlayerAndNumbersTheTable) {
    files("fussball.spanien", 45, "torj.spanien", 15); // extra lines are ignored
    game.frmMDI().Label2.Caption = "Tomas Weber";
    f4().saison.Caption = "2";
    ASSERT_TRUE(LoadLeague(game, "Spain"));
    EXPECT_EQ(f4().List1[0].ListCount(), 13);
    EXPECT_EQ(f4().List1[3].ListCount(), 13);
    EXPECT_EQ(f4().List1[0].List(12), "Tomas Weber");
    EXPECT_EQ(f4().List1[3].List(11), "Scorer 12");
    ASSERT_EQ(f3().List5.ListCount(), 20);
    EXPECT_EQ(f3().List5.List(0), "1");
    EXPECT_EQ(f3().List5.List(19), "20");
    // Loading again changes nothing but the growing points list.
    int punkte = f3().punkte.ListCount();
    // A second load keeps every list at its size except the points list, which grows by 20 again.
    ASSERT_TRUE(LoadLeague(game, "Spain"));
    EXPECT_EQ(f3().List5.ListCount(), 20);
    EXPECT_EQ(f4().List1[0].ListCount(), 13);
    EXPECT_EQ(f3().List1.ListCount(), 20);
    EXPECT_EQ(f3().punkte.ListCount(), punkte + 20);
}

TEST_F(LeagueLoader, ShortAndLongClubFiles) {
    // Exactly the league and the cup field is enough for a foreign league.
    files("fussball.holland", 45, "torj.holland", 12);
    // 45 records cover a foreign league of 20 clubs plus the cup field up to index 44.
    ASSERT_TRUE(LoadLeague(game, "Netherlands"));
    EXPECT_EQ(f3().pokal.ListCount(), 45);
    EXPECT_EQ(f3().pokal.List(44), "Club 44");
    EXPECT_EQ(f3().pokalst.List(44), "144");
    // Records past 163 are never read.
    files("fussball.verein", 170, "torj.deutschland", 12);
    std::string problem;
    // Read directly, so that the cut at 163 records shows even though the file holds 170.
    auto recs = readClubFile(game, "fussball.verein", problem);
    ASSERT_TRUE(recs);
    EXPECT_EQ(recs->names.size(), 163u);
    EXPECT_EQ(recs->names.back(), "Club 162");
    EXPECT_TRUE(LoadLeague(game, "Germany"));
}

TEST_F(LeagueLoader, StrengthsBeyondAnyClubAreHeldAtTheBound) {
    // Each pair is a strength line and what the reader keeps. Numbers above 999 become "999" and
    // numbers below 0 become "0". Numbers in range and lines that are not numbers, such as the
    // empty line, "x" or "1e-400", stay as written.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"55", "55"}, {"99999999999", "999"}, {"1e400", "999"}, {"-7", "0"}, {"-1e400", "0"},
        {"1e-400", "1e-400"}, {"", ""}, {"x", "x"},
    };
    std::string file;
    // One record per case, each named "Club", so strengths[k] belongs to case k.
    for (auto& [in, out] : cases) file += "Club\r\n" + in + "\r\n";
    folder.write("fussball.verein", file);
    std::string problem;
    auto recs = readClubFile(game, "fussball.verein", problem);
    ASSERT_TRUE(recs);
    for (size_t k = 0; k < cases.size(); ++k) EXPECT_EQ(recs->strengths[k], cases[k].second) << cases[k].first;
}

// The first load puts England in place, with 20 clubs and last index 19; each refused load of
// France must leave it there.
TEST_F(LeagueLoader, AFileThatCannotServeLeavesTheLeagueAsItWasAndNamesTheFile) {
    files("fussball.england", 45, "torj.england", 12);
    ASSERT_TRUE(LoadLeague(game, "England"));
    // Each case damages France's files one way: a file gone, only eleven scorer names, a club file
    // ending with a name that has no strength line, or only twelve league clubs.
    struct Case { const char* what; std::function<void()> damage; const char* file; } cases[] = {
        {"missing club file", [&] { std::remove(folder.file("fussball.frankreich").c_str()); folder.write("torj.frankreich", scorerFile(12)); }, "fussball.frankreich"},
        {"missing scorer file", [&] { folder.write("fussball.frankreich", clubFile(45)); std::remove(folder.file("torj.frankreich").c_str()); }, "torj.frankreich"},
        {"eleven scorers", [&] { files("fussball.frankreich", 45, "torj.frankreich", 11); }, "torj.frankreich"},
        {"odd line count", [&] { folder.write("fussball.frankreich", clubFile(44) + "Lonely FC\r\n"); folder.write("torj.frankreich", scorerFile(12)); }, "fussball.frankreich"},
        {"too few league clubs", [&] { files("fussball.frankreich", 12, "torj.frankreich", 12); }, "fussball.frankreich"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        ui.boxes.clear();
        EXPECT_FALSE(LoadLeague(game, "France"));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_NE(ui.boxes[0].text.find(std::string("\"") + c.file + "\""), std::string::npos) << ui.boxes[0].text;
        EXPECT_EQ(game.LeagueLastIndex, 19);
        EXPECT_EQ(f3().List1.List(0), "Club 0");
        EXPECT_EQ(f3().List1.ListCount(), 20);
        EXPECT_EQ(f4().List1[0].ListCount(), 12);
    }
}

// A club file short of any record the game takes from it, or with a club
// that has no name or the name of another, would have cup rounds and draws
// played against a nameless or ambiguous opponent. The program start and a
// nation button refuse it alike, naming the file.
TEST_F(LeagueLoader, DamagedClubFilesAreRefusedAtTheStartAndAtTheNationButton) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        const char* country;
        const char* file;
        std::function<void(Lines&)> damage;
    } cases[] = {
        {"cut to 17 league clubs", "Germany", "fussball.verein", [](Lines& l) { l.resize(2 * 17); }},
        {"cup clubs missing", "Germany", "fussball.verein", [](Lines& l) { l.resize(2 * 40); }},
        {"European clubs missing", "Germany", "fussball.verein", [](Lines& l) { l.resize(2 * 60); }},
        {"qualifier nations missing", "Germany", "fussball.verein", [](Lines& l) { l.resize(2 * 150); }},
        {"empty league club", "Germany", "fussball.verein", [](Lines& l) { l[2 * 5] = ""; }},
        {"blank cup club", "Germany", "fussball.verein", [](Lines& l) { l[2 * 30] = "   "; }},
        {"empty national team", "Germany", "fussball.verein", [](Lines& l) { l[2 * 140] = ""; }},
        {"cup club named as a league club", "Germany", "fussball.verein", [](Lines& l) { l[2 * 20] = l[2 * 3]; }},
        {"league club named twice", "Germany", "fussball.verein", [](Lines& l) { l[2 * 17] = l[0]; }},
        {"European club named as a cup club", "Germany", "fussball.verein", [](Lines& l) { l[2 * 50] = l[2 * 44]; }},
        {"nation twice in one list", "Germany", "fussball.verein", [](Lines& l) { l[2 * 80] = l[2 * 76]; }},
        {"foreign league short", "England", "fussball.england", [](Lines& l) { l.resize(2 * 19); }},
        {"foreign cup clubs missing", "England", "fussball.england", [](Lines& l) { l.resize(2 * 44); }},
        {"foreign cup club empty", "England", "fussball.england", [](Lines& l) { l[2 * 44] = ""; }},
        {"foreign cup club repeated", "England", "fussball.england", [](Lines& l) { l[2 * 21] = l[2 * 20]; }},
    };
    // The nation buttons are pressed on a screen that shows another league.
    game.Formstart().Toolbar1_ButtonClick("Spain");
    // Spain is loaded first, so a refused button press can be seen to leave Spain's league in
    // place.
    ASSERT_EQ(game.Formstart().land, "Spain");
    const std::string spanishClub = f3().List1.List(0);
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The undamaged shipped file is read each time, and the damaged copy is written into the
        // test folder the game reads from.
        const std::string shipped = std::string(KS_PROGRAM_DIR) + "/" + c.file;
        auto lines = readLines(shipped);
        ASSERT_TRUE(lines);
        c.damage(*lines);
        ASSERT_TRUE(writeLines(folder.file(c.file), *lines));
        const std::string named = std::string("\"") + c.file + "\"";

        // Only the German file is read at program start. A fresh game on the same folder, with its
        // own recording UI, must show one message naming the file and end the program once.
        if (std::string(c.country) == "Germany") {
            test::RecordingUi startUi;
            Game fresh(startUi, rnd, clock, snd, display, folder.path());
            fresh.start().Command3_Click(); // "Play with the present display resolution"
            ASSERT_EQ(startUi.boxes.size(), 1u);
            EXPECT_NE(startUi.boxes[0].text.find(named), std::string::npos) << startUi.boxes[0].text;
            EXPECT_EQ(startUi.endProgramCalls, 1);
        }

        ui.boxes.clear();
        game.Formstart().Toolbar1_ButtonClick(c.country);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_NE(ui.boxes[0].text.find(named), std::string::npos) << ui.boxes[0].text;
        EXPECT_EQ(game.Formstart().land, "Spain");
        EXPECT_EQ(game.LeagueLastIndex, 19);
        EXPECT_EQ(f3().List1.List(0), spanishClub);

        // The shipped file is restored so that the next case carries only its own damage.
        ASSERT_TRUE(writeLines(folder.file(c.file), *readLines(shipped)));
    }
}

// Runs on the real data folder: each country's club file gives at least 45 records, its scorer
// file reads without a problem, and every loaded strength in List2 is above zero.
TEST_F(LeagueLoader, ShippedDataFilesServeEveryCountry) {
    Game real(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    for (const auto& c : LeagueCountries()) {
        SCOPED_TRACE(c.name);
        std::string problem;
        auto recs = readLeagueClubs(real, c, problem);
        ASSERT_TRUE(recs) << problem;
        EXPECT_GE(recs->names.size(), 45u);
        EXPECT_TRUE(readScorerFile(real, c.scorerFile, problem)) << problem;
        ASSERT_TRUE(LoadLeague(real, c.name));
        EXPECT_EQ(real.LeagueLastIndex, c.lastIndex);
        for (int i = 0; i <= c.lastIndex; ++i) EXPECT_GT(val(real.Form3().List2.List(i)), 0) << i;
    }
    std::string problem;
    auto german = readClubFile(real, "fussball.verein", problem);
    ASSERT_TRUE(german);
    EXPECT_EQ(german->names.size(), 163u);
    // Both nation lists name the six league countries exactly as the game spells them.
    for (const auto& c : LeagueCountries()) {
        // Looks for the country's name among the German club names between the two indices, both
        // included.
        auto in = [&](int from, int to) {
            for (int k = from; k <= to; ++k)
                if (german->names[static_cast<size_t>(k)] == c.name) return true;
            return false;
        };
        // Records 75 to 128 and 129 to 162 are the two nation lists.
        EXPECT_TRUE(in(75, 128)) << c.name;
        EXPECT_TRUE(in(129, 162)) << c.name;
    }
    EXPECT_TRUE(ui.boxes.empty());
}

// Values present once the new-game screen has opened and before any league is loaded: eighteen
// points entries, the start captions and the season-one counters.
TEST_F(LeagueLoader, StartValuesTheGameReliesOn) {
    EXPECT_EQ(f3().punkte.ListCount(), 18);
    EXPECT_EQ(f3().punkteso.List(17), "0");
    EXPECT_EQ(f3().List1.List(18), ""); // reading past the end is empty, not an error
    EXPECT_EQ(f3().Label1[4].Caption, "on break");
    EXPECT_EQ(f3().Label1[9].Caption, "home match");
    EXPECT_EQ(f3().wetin.Caption, "out");
    EXPECT_EQ(f3().wetpo.Caption, "still in the competition");
    EXPECT_FALSE(f3().chpu.Visible);
    EXPECT_FALSE(f3().pogegner[6].Visible);
    EXPECT_EQ(f3().intgegner[6].Caption, "-");
    EXPECT_EQ(f4().saison.Caption, "1");
    EXPECT_EQ(f4().trbo.Caption, "2");
    EXPECT_EQ(f4().fabo.Caption, "1");
    EXPECT_EQ(f4().List1[1].ListCount(), 13);
    EXPECT_EQ(f4().List1[3].ListCount(), 12);
    EXPECT_EQ(f4().Torl[9].Caption, "Popularity (of -20 to 20)");
    EXPECT_EQ(f4().Torlto[15].Caption, "Total");
}

// ListBox indexing: a read outside 0 to count - 1 gives "", SetList at the count appends and
// beyond it does nothing, and AddItem keeps insertion order, so the list ends as z, a, c.
TEST(ListRules, ReadPastEndIsEmptyReplaceAtCountAppendsNeverSorts) {
    ListBox l;
    l.AddItem("b");
    l.AddItem("a");
    EXPECT_EQ(l.List(2), "");
    EXPECT_EQ(l.List(-1), "");
    l.SetList(2, "c"); // at the count: appends
    l.SetList(5, "x"); // beyond: nothing
    l.SetList(0, "z");
    EXPECT_EQ(l.items, (std::vector<std::string>{"z", "a", "c"}));
}
