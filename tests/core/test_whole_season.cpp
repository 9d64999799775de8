// A seeded random source and a simple automatic player play whole seasons
// through the real handlers: training, the match-day start, every stop of the
// engine, the chance scene with its shots and choices, the screen between
// match parts and the next week. The invariants must hold every week.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <cmath>

#include "core/LineFile.h"

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "season/Form8.h"
#include "season/saison.h"
#include "season/titel.h"

#include <filesystem>
#include <functional>
#include <iterator>
#include <random>

#include "core/RealPorts.h"
#include "season/national.h"
#include "life/Form7.h"
#include "life/ferns.h"
#include "life/depot.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Tournament.h"
#include "season/wm.h"
#include "shell/Formstart.h"
#include "state/League.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/SaveGame.h"
#include "support/Fakes.h"
#include "support/autoplay/AutoPlayer.h"
#include "support/autoplay/Career.h"

using namespace ks;
using namespace ks::autoplay;

namespace {

// A save followed by a load in a fresh program gives the same records.
void expectSameAfterSaveAndLoad(Game& game) {
    test::TempFolder saves;
    const std::string path = saves.file("season.qvl");
    ASSERT_TRUE(SaveGameFile(game, path));
    Game fresh(game.ui, game.rnd, game.clock, game.snd, game.display, KS_PROGRAM_DIR);
    ASSERT_EQ(LoadGameFile(fresh, path), std::nullopt);
    EXPECT_EQ(SaveGameLines(fresh), SaveGameLines(game));
}

} // namespace

// The ports of a played career, for tests parameterised by P.
template <class P> class PlayedCareer : public ::testing::TestWithParam<P> {
protected:
    Checks checks = test::FailingChecks();
    test::RecordingUi ui;
    test::FakeClock clock;
    test::RecordingSound snd;
    test::FakeDisplay display;
};

class WholeSeason : public PlayedCareer<uint64_t> {};

TEST_P(WholeSeason, WeeksOfLeagueFootballKeepTheStateSound) {
    MixingRandom rnd(clock, GetParam());
    MixingRandom pick(clock, GetParam() ^ 0xABCDEF);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    startCareer(game);
    AutoPlayer player(game, clock, pick);
    // League football only: out of the cup from the start (the calendar's own
    // seasons below play the cup, European and national weeks).
    game.Form2().gewp = 0;
    WeeksPaper paper(game, checks);
    MediaPlayer media(game, clock, pick, checks);
    MoneySpender spender;

    const int weeks = 2 * game.LeagueLastIndex + 1;
    test::TempFolder saves;
    const std::string savedPath = saves.file("season.qvl");
    std::vector<std::string> savedLines;
    for (int week = 0; week < weeks; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        player.train();
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        ASSERT_TRUE(player.playMatch());
        paper.before();
        game.Form2().Command1_Click();
        game.collectGarbage();
        paper.check();
        paper.acceptOffer();
        const Break brk = passBreak(game, pick, checks);
        EXPECT_EQ(brk == Break::Winter, week + 1 == game.LeagueLastIndex + 1);
        EXPECT_EQ(brk == Break::SeasonEnd, week + 1 == weeks);
        media.playWeek();
        spender.week(game, pick, checks);

        auto& f1 = game.Form1();
        double sum = 0;
        for (size_t i = 0; i <= 5; ++i) {
            double s = f1.Label3[i].Caption.num();
            EXPECT_GE(s, 0) << i;
            EXPECT_LE(s, 110) << i;
            sum += s;
        }
        EXPECT_EQ(sum, f1.Label3[6].Caption.num()) << "the total follows every skill change";
        auto& mdi = game.frmMDI();
        // The season end leaves the navigation to the titles screen.
        for (int p = 2; p <= 18; p += 2) EXPECT_EQ(mdi.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled, brk != Break::SeasonEnd);
        EXPECT_EQ(mdi.mnuSpeichern.Enabled, brk != Break::SeasonEnd);
        EXPECT_FALSE(game.action().Visible);
        EXPECT_FALSE(game.HZ().Visible);
        EXPECT_EQ(game.Form2().tb.Caption, "0");
        if (week + 1 < weeks) {
            EXPECT_EQ(game.Form2().Spieltag, week + 1);
        }
        if (week + 2 == weeks) {
            ASSERT_TRUE(SaveGameFile(game, savedPath));
            savedLines = SaveGameLines(game);
        }
    }
    // The first week has no match; every other week plays one.
    EXPECT_EQ(player.matches, weeks - 1);
    EXPECT_GT(player.scenes, 0); // the fixed seeds do reach the chance scene
    EXPECT_GT(player.leftTheMatch, 0); // and "End game" with "Playing on" in a match
    EXPECT_EQ(paper.reports, weeks - 1); // every match has its report
    EXPECT_GT(paper.weddings, 0);             // the seeds do reach a wedding
    EXPECT_TRUE(game.Form6().Command1.Enabled || media.updates > 0) << "the season's score rose 50";
    EXPECT_GT(media.interviews, 0);
    EXPECT_GT(spender.purchases, 0);
    EXPECT_GT(spender.spins, 0);
    EXPECT_GT(spender.trades, 0);
    EXPECT_GT(spender.spends, 0);
    EXPECT_GT(spender.broughtForward, 0);

    // A save followed by a load in a fresh program gives the same records;
    // saved in the last week the player can save, before the season end.
    ASSERT_FALSE(savedLines.empty());
    Game fresh(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    ASSERT_EQ(LoadGameFile(fresh, savedPath), std::nullopt);
    EXPECT_EQ(SaveGameLines(fresh), savedLines);
    auto& f4 = game.Form4();
    EXPECT_GE(f4.spito[0].Caption.num(), 0);
    EXPECT_GE(f4.Torto[0].Caption.num(), f4.Tor[0].Caption.num());
    EXPECT_EQ(f4.Tor[0].Caption, "0") << "the season end clears the season's goals";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeSeason, ::testing::Values(1u, 2u, 3u, 20261214u));

// ---- seasons of the full calendar: cup, European and national weeks ---------

namespace {

struct CalendarCase {
    const char* country;
    int club; // 0 to 2 play the Champions league, 3 to 5 the UEFA-Cup
    uint64_t seed;
    bool weakEurope = false; // European opponents of strength 1: the club goes far
};

std::ostream& operator<<(std::ostream& os, const CalendarCase& c) { return os << c.country << " club " << c.club; }

bool listed(std::initializer_list<int> days, int s) { return std::find(days.begin(), days.end(), s) != days.end(); }

// A new career with the club of index `club` in the league of `country`.
void startCareer(Game& game, const std::string& country, int club) {
    auto& fs = game.Formstart();
    if (country != "Germany") fs.Toolbar1_ButtonClick(country);
    fs.Text1_Change("Auto Player");
    fs.Combo1.ListIndex = club;
    fs.Combo1.Text = fs.Combo1.List(club);
    fs.Command1_Click();
}

// The national coach's favour and the star level: every national date calls
// the player up. With skills of 90 (`skills`) the weekly rating keeps him one.
void makeNationalStar(Game& game, bool skills = false) {
    if (skills) {
        auto& f1 = game.Form1();
        for (size_t i = 0; i <= 5; ++i) f1.Label3[i].Caption = f1.nT[i].Caption = "90";
        f1.Label3[6].Caption = f1.nT[6].Caption = "540";
    }
    game.Form4().nabo.Caption = "20";
    game.Form2().kader = 4;
}

} // namespace

class CalendarSeason : public PlayedCareer<CalendarCase> {};

TEST_P(CalendarSeason, SpecialWeeksFallOnTheirDaysAndEveryWeekPlaysOneMatch) {
    const CalendarCase& c = GetParam();
    MixingRandom rnd(clock, c.seed);
    MixingRandom pick(clock, c.seed ^ 0x5EA5);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    startCareer(game, c.country, c.club);
    AutoPlayer player(game, clock, pick);

    if (c.weakEurope)
        for (int i = 0; i < game.Form3().intst.ListCount(); ++i) game.Form3().intst.SetList(i, "1");
    // A star of his national team, so every national date calls him up.
    makeNationalStar(game, true);
    auto starPlayer = [&] { makeNationalStar(game); };

    auto& f2 = game.Form2();
    auto& f3 = game.Form3();
    auto& nat = game.national();
    const int L = game.LeagueLastIndex;
    const std::string club = game.frmMDI().Label10.Caption;
    const std::string clubStrength = f3.Label1[3].Caption;
    const std::string nation = nat.nation.Caption;
    const bool european = c.club <= 5;
    std::set<std::string> cupMet, europeanMet;
    int leagueDay = 0, cupWeeks = 0, europeanWeeks = 0, nationalWeeks = 0, weeks = 0;
    bool savedOnce = false;

    for (int week = 0; week < 4 * L; ++week) {
        SCOPED_TRACE("week " + std::to_string(week) + ", counter " + std::to_string(f2.Spieltag));
        ++weeks;
        player.train();
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        const int kind = f2.Spielart;
        // The board of the week's one match.
        const std::string opponent = f2.Label2[3].Caption;
        if (week > 0) {
            EXPECT_NE(opponent, club);
            EXPECT_NE(opponent, nation);
            EXPECT_FALSE(opponent.empty());
            const bool national = kind == Competition::National;
            EXPECT_EQ(f2.Label2[2].Caption, national ? nation : club);
            EXPECT_EQ(f2.Label2[5].Caption, national ? nat.nast.Caption.str() : clubStrength);
        }
        if (kind == Competition::Cup) {
            EXPECT_TRUE(cupMet.insert(opponent).second) << opponent << " met twice in the cup";
        }
        if (kind == Competition::European) {
            EXPECT_TRUE(europeanMet.insert(opponent).second) << opponent << " met twice in Europe";
        }
        cupWeeks += kind == Competition::Cup;
        europeanWeeks += kind == Competition::European;
        nationalWeeks += kind == Competition::National;
        ASSERT_TRUE(player.playMatch());

        const int s = f2.Spieltag;
        starPlayer();
        game.Form2().Command1_Click();
        game.collectGarbage();

        // What the calendar set up for the coming week.
        const int next = f2.Spielart;
        EXPECT_EQ(f3.Label1[2].Caption, next == Competition::National ? nation : club);
        EXPECT_EQ(f3.Label1[3].Caption, next == Competition::National ? nat.nast.Caption.str() : clubStrength);
        EXPECT_NE(f3.Label1[4].Caption, club);
        EXPECT_NE(f3.Label1[4].Caption, nation);
        if (kind != Competition::League) {
            EXPECT_EQ(next, Competition::League) << "a special week is followed by a league day";
        }
        switch (next) {
        case Competition::League:
            EXPECT_EQ(f2.Spieltag, leagueDay + 1);
            leagueDay = f2.Spieltag;
            break;
        case Competition::Cup:
            EXPECT_TRUE(listed({1, 5, 15, 17, 27, 29}, s)) << s;
            EXPECT_EQ(f2.Runde, cupWeeks + 1);
            break;
        case Competition::European:
            ASSERT_GE(f2.cu, 1);
            EXPECT_EQ(s, f2.euroCupWeeks[static_cast<size_t>(f2.cu - 1)].num());
            EXPECT_EQ(f2.Rundeue, europeanWeeks + 1);
            break;
        case Competition::National:
            EXPECT_TRUE(listed({7, 21, 11, 25, 33}, s)) << s;
            break;
        default:
            ADD_FAILURE() << "no such competition " << next;
        }
        if (next != Competition::League) {
            EXPECT_EQ(f2.Spieltag, s + 1);
        }

        // A saved game between the set-up and the match gives the same records.
        if (next == Competition::Cup && !savedOnce) {
            savedOnce = true;
            expectSameAfterSaveAndLoad(game);
        }
        if (next == Competition::League && f2.Spieltag == 2 * L + 1) break; // the season end
    }

    EXPECT_EQ(leagueDay, 2 * L + 1);
    EXPECT_EQ(player.matches, weeks - 1);
    EXPECT_GE(cupWeeks, 1);
    EXPECT_EQ(cupWeeks, f2.Runde);
    EXPECT_EQ(europeanWeeks, f2.Rundeue);
    if (european) {
        EXPECT_GE(europeanWeeks, 1);
    } else {
        EXPECT_EQ(europeanWeeks, 0);
    }
    // Two friendlies and three qualifiers; the second qualifier is decided
    // without the player when the club's sixth European match falls on its day.
    EXPECT_EQ(nationalWeeks, europeanWeeks >= 6 ? 4 : 5);
    if (c.weakEurope) {
        EXPECT_EQ(europeanWeeks, 7);
    }
    EXPECT_NE(nat.qual.Caption, "*");
    int verdicts = 0;
    for (auto& box : ui.boxes) verdicts += box.title == "Qualification";
    EXPECT_EQ(verdicts, 1);
}

INSTANTIATE_TEST_SUITE_P(Clubs, CalendarSeason,
                         ::testing::Values(CalendarCase{"Germany", 0, 11u}, CalendarCase{"England", 4, 12u},
                                           CalendarCase{"Germany", 9, 13u}, CalendarCase{"Italy", 1, 14u},
                                           CalendarCase{"Spain", 2, 15u}, CalendarCase{"Germany", 0, 100u, true},
                                           CalendarCase{"England", 3, 101u, true}));

// ---- a tournament summer played by the automatic player ----------------------

namespace {

struct SummerCase {
    const char* season; // the new season number: "5" a World Cup, "7" a European championship
    uint64_t seed;
    const char* nationStrength;
};

std::ostream& operator<<(std::ostream& os, const SummerCase& c) { return os << "season " << c.season << " seed " << c.seed; }

} // namespace

class TournamentSummer : public PlayedCareer<SummerCase> {};

TEST_P(TournamentSummer, TheNationPlaysItsScheduleToTheTitlesScreen) {
    const SummerCase& c = GetParam();
    MixingRandom rnd(clock, c.seed);
    MixingRandom pick(clock, c.seed ^ 0x7E57);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    startCareer(game, "Germany", 9);
    AutoPlayer player(game, clock, pick);
    makeNationalStar(game, true);
    game.national().nast.Caption = c.nationStrength;
    game.national().qual.Caption = "qualified";
    game.Form4().saison.Caption = c.season;
    ASSERT_TRUE(TournamentDraw(game));
    playTournamentSummer(game, player, checks);
}

INSTANTIATE_TEST_SUITE_P(Summers, TournamentSummer,
                         ::testing::Values(SummerCase{"5", 21u, "72"}, SummerCase{"7", 22u, "72"},
                                           SummerCase{"5", 23u, "95"}, SummerCase{"7", 24u, "95"},
                                           SummerCase{"9", 25u, "85"}, SummerCase{"11", 26u, "85"}));

// A whole season of a qualified nation, its season end and the summer after it.
class SeasonAndSummer : public PlayedCareer<SummerCase> {};

TEST_P(SeasonAndSummer, TheSeasonEndLeadsIntoTheTournamentAndItsEndToTheTitles) {
    const SummerCase& c = GetParam();
    MixingRandom rnd(clock, c.seed);
    MixingRandom pick(clock, c.seed ^ 0x5A5A);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    startCareer(game, "Germany", 1); // a strong club, far from relegation
    AutoPlayer player(game, clock, pick);
    makeNationalStar(game, true);
    game.national().nast.Caption = c.nationStrength;
    // The season before a summer: its number is one below the summer's.
    game.Form4().saison.Caption = str(val(c.season) - 1);

    auto& s = game.saison();
    bool seasonEnd = false;
    for (int week = 0; week < 80 && !seasonEnd; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        player.train();
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        ASSERT_TRUE(player.playMatch());
        makeNationalStar(game);
        game.Form2().Command1_Click();
        game.collectGarbage();
        seasonEnd = game.isLoaded<saison>() && s.Visible && !(s.Command1.Caption == SeasonButton::WinterBreak);
        if (!seasonEnd) passBreak(game, pick, checks);
    }
    ASSERT_TRUE(seasonEnd);
    EXPECT_NE(game.national().qual.Caption, "*"); // the verdict came after the last qualifier
    // A nation that qualifies: the summer follows the season end.
    game.national().qual.Caption = "qualified";
    s.Command1_Click();
    game.collectGarbage();
    ASSERT_TRUE(game.isLoaded<wm>());
    auto& w = game.wm();
    EXPECT_TRUE(w.Visible);
    EXPECT_FALSE(game.titel().Visible);
    EXPECT_EQ(game.Form4().saison.Caption, c.season);
    EXPECT_EQ(w.tur.Caption, val(c.season) == 5 ? "World Cup" : "European championship");
    playTournamentSummer(game, player, checks);
}

INSTANTIATE_TEST_SUITE_P(Careers, SeasonAndSummer,
                         ::testing::Values(SummerCase{"5", 31u, "80"}, SummerCase{"3", 32u, "80"}));

// ---- a whole career: season after season ---------------------------------------

// Careers end early now and then (relegation, the board, a move to a weak
// club); the automatic player starts anew until one lasts ten seasons with a
// move inside the league and one abroad. Every career on the way is checked,
// every week, break and season start.
TEST(WholeCareer, TenSeasonsThroughTitlesAwardsAndTransfers) {
    Checks checks = test::FailingChecks();
    bool done = false;
    int endings = 0;
    for (uint64_t seed = 1; seed <= 24 && !done; ++seed) {
        CareerSetup setup;
        setup.seed = seed;
        setup.age = "19";
        setup.stopAfterSeasons = 10;
        Career career(setup, checks);
        const CareerRecord& r = career.play();
        if (checks.failures > 0) return;
        if (!r.end.empty()) ++endings;
        done = r.seasons == 10 && r.within > 0 && r.abroad > 0;
    }
    EXPECT_TRUE(done) << "no career lasted ten seasons with both kinds of move (" << endings << " ended early)";
}

// ---- damaged files ---------------------------------------------------------
// Seeded mutations of a real saved game and of a league file, with numbers no
// honest file holds. A file the loader refuses changes nothing; one it takes
// must play on. Built with the sanitizers, these runs show any undefined
// behaviour that a hand-edited number can reach.

namespace {

const char* const kWildValues[] = {"99999999999", "-99999999999", "1e300",  "-1e300", "1e-400", "1e400",
                                   "2147483648",  "-2147483649",  "32767",  "-32768", "32768",  "-32769",
                                   "4294967296",  "1e19",         "-1e19",  "nan",    "",       "-",
                                   "0.5",         "-0.5",         "1e9",    "-7",     "150",    "x"};

// Gives line `at` a wild value, and a few other lines too, keeping the line
// count so that most files get past the layout check and reach play.
void mutate(std::vector<std::string>& lines, std::mt19937_64& gen, size_t at) {
    lines[at] = kWildValues[gen() % std::size(kWildValues)];
    for (int k = static_cast<int>(gen() % 3); k > 0; --k)
        lines[1 + gen() % (lines.size() - 1)] = kWildValues[gen() % std::size(kWildValues)];
}

void playWeek(Game& game, AutoPlayer& player) {
    player.train();
    game.frmMDI().tlbMDI_ButtonClick("Spiel");
    player.playMatch();
    game.Form2().Command1_Click();
    game.collectGarbage();
}

} // namespace

TEST_F(WholeSeason, FuzzedSavedGamesAreRefusedOrPlayAWeek) {
    MixingRandom rnd(clock, 7);
    MixingRandom pick(clock, 8);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    startCareer(game);
    AutoPlayer player(game, clock, pick);
    for (int week = 0; week < 3; ++week) playWeek(game, player);
    const std::vector<std::string> good = SaveGameLines(game);

    test::TempFolder saves;
    std::mt19937_64 gen(20261214);
    int played = 0;
    // Every third line of the file in turn, the marker at the top excepted;
    // the seed decides which third.
    for (size_t at = 1 + gen() % 3; at < good.size(); at += 3) {
        SCOPED_TRACE("line " + std::to_string(at + 1));
        std::vector<std::string> lines = good;
        mutate(lines, gen, at);
        const std::string path = saves.file("fuzzed.qvl");
        ASSERT_TRUE(writeLines(path, lines));
        Game fuzzed(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
        startCareer(fuzzed);
        if (LoadGameFile(fuzzed, path)) continue; // refused: nothing to play
        AutoPlayer fuzzedPlayer(fuzzed, clock, pick);
        playWeek(fuzzed, fuzzedPlayer);
        ++played;
    }
    EXPECT_GT(played, static_cast<int>(good.size()) / 6); // most files get past the loader and reach play
}

TEST_F(WholeSeason, FuzzedLeagueFilesStillPlayAMatch) {
    std::mt19937_64 gen(1214);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test::TempFolder folder;
        for (const auto& e : std::filesystem::directory_iterator(KS_PROGRAM_DIR)) {
            std::string n = e.path().filename().string();
            if (n.rfind("fussball.", 0) == 0 || n.rfind("torj.", 0) == 0)
                std::filesystem::copy_file(e.path(), std::filesystem::path(folder.path()) / n);
        }
        auto clubs = readLines(folder.file("fussball.verein"));
        ASSERT_TRUE(clubs);
        // Only strengths, the odd lines, can be numbers out of range.
        for (int k = 0; k < 6; ++k) (*clubs)[2 * (gen() % (clubs->size() / 2)) + 1] = kWildValues[gen() % std::size(kWildValues)];
        ASSERT_TRUE(writeLines(folder.file("fussball.verein"), *clubs));
        MixingRandom rnd(clock, static_cast<uint64_t>(round));
        MixingRandom pick(clock, static_cast<uint64_t>(round) + 99);
        Game game(ui, rnd, clock, snd, display, folder.path());
        startCareer(game);
        AutoPlayer player(game, clock, pick);
        for (int week = 0; week < 2; ++week) playWeek(game, player);
        EXPECT_GE(player.matches, 1);
    }
}
