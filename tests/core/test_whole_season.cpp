// A seeded random source and a simple automatic player play whole seasons
// through the real handlers: training, the match-day start, every stop of the
// engine, the chance scene with its shots and choices, the screen between
// match parts and the next week. The invariants must hold every week.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <random>

#include "chance/HZ.h"
#include "chance/action.h"
#include "core/LineFile.h"
#include "core/RealPorts.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/SaveGame.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

class AutoPlayer {
public:
    AutoPlayer(Game& g, test::FakeClock& clock, Random& pick) : g_(g), clock_(clock), pick_(pick) {}

    void train() {
        auto& f1 = g_.Form1();
        if (!f1.Command1.Enabled) return;
        for (int guard = 0; f1.Label5[5].Caption.num() > 0 && guard < 50; ++guard)
            f1.UpDown1_UpClick(static_cast<int>(pick_.Rnd() * 5));
        f1.Command1_Click();
    }

    // Plays the week's match to its end; false if it never ends.
    bool playMatch() {
        auto& f2 = g_.Form2();
        auto& hz = g_.HZ();
        auto& act = g_.action();
        if (f2.start.Visible) f2.start_Click();
        for (int step = 0; step < 5000; ++step) {
            if (f2.Command1.Visible && !hz.Visible && !act.Visible) {
                matches += step > 0;
                return true;
            }
            // Whatever is on the board can be pressed, also a button that a
            // screen in front only partly covers, in any order.
            enum Press { Scene, Pause, Chance, Continue };
            std::vector<Press> offered;
            if (act.Visible) offered.push_back(Scene);
            if (hz.Visible) offered.push_back(Pause);
            if (f2.cok.Visible) offered.push_back(Chance);
            if (f2.weiter.Visible) offered.push_back(Continue);
            if (offered.empty()) return false; // nothing to press: a dead end
            switch (offered[static_cast<size_t>(pick_.Rnd() * static_cast<double>(offered.size()))]) {
            case Scene: playScene(act); break;
            case Pause: hz.Command1_Click(); break;
            case Chance:
                f2.cok_Click();
                clock_.ms += 1000;
                f2.Timer1_Timer();
                break;
            case Continue: f2.weiter_Click(); break;
            }
        }
        return false;
    }

    int scenes = 0;
    int matches = 0;

private:
    void playScene(action& act) {
        ++scenes;
        std::array<Button, 2>* pairs[] = {&act.los, &act.konter, &act.torw, &act.fall, &act.fallfl, &act.losab, &act.losfo};
        // Lambdas, not member pointers: GCC's bounds sanitizer misreads an
        // array of member-function pointers.
        const std::function<void(int)> clicks[] = {
            [&](int i) { act.los_Click(i); },    [&](int i) { act.konter_Click(i); }, [&](int i) { act.torw_Click(i); },
            [&](int i) { act.fall_Click(i); },   [&](int i) { act.fallfl_Click(i); }, [&](int i) { act.losab_Click(i); },
            [&](int i) { act.losfo_Click(i); }};
        for (size_t p = 0; p < 7; ++p)
            if ((*pairs[p])[0].Visible || (*pairs[p])[1].Visible) {
                clicks[p](pick_.Rnd() < 0.5 ? 0 : 1);
                return;
            }
        int zone = static_cast<int>(pick_.Rnd() * 12);
        if (act.Image16[static_cast<size_t>(zone)].Enabled) {
            act.Image16_MouseDown(zone);
            clock_.ms += 150 + static_cast<int64_t>(pick_.Rnd() * 250);
            act.Timer1_Timer();
            act.Image16_MouseUp(zone);
            return;
        }
        if (act.Command1.Enabled) act.Command1_Click();
    }

    Game& g_;
    test::FakeClock& clock_;
    Random& pick_;
};

// A new career of the automatic player.
void startCareer(Game& game) {
    auto& fs = game.Formstart();
    fs.Text1_Change("Auto Player");
    fs.Slider1_Set(1, 40);
    fs.Slider1_Set(2, 40);
    fs.Slider1_Set(5, 50);
    fs.Command1_Click();
}

} // namespace

class WholeSeason : public ::testing::TestWithParam<uint64_t> {
protected:
    test::RecordingUi ui;
    test::FakeClock clock;
    test::RecordingSound snd;
    test::FakeDisplay display;
};

TEST_P(WholeSeason, WeeksOfLeagueFootballKeepTheStateSound) {
    MixingRandom rnd(clock, GetParam());
    MixingRandom pick(clock, GetParam() ^ 0xABCDEF);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    startCareer(game);
    AutoPlayer player(game, clock, pick);

    const int weeks = 2 * game.LeagueLastIndex + 1;
    for (int week = 0; week < weeks; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        player.train();
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        ASSERT_TRUE(player.playMatch());
        game.Form2().Command1_Click();
        game.collectGarbage();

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
        for (int p = 2; p <= 18; p += 2) EXPECT_TRUE(mdi.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled);
        EXPECT_TRUE(mdi.mnuSpeichern.Enabled);
        EXPECT_FALSE(game.action().Visible);
        EXPECT_FALSE(game.HZ().Visible);
        EXPECT_EQ(game.Form2().tb.Caption, "0");
        if (week + 1 < weeks) {
            EXPECT_EQ(game.Form2().Spieltag, week + 1);
        }
    }
    // The first week has no match; every other week plays one.
    EXPECT_EQ(player.matches, weeks - 1);
    EXPECT_GT(player.scenes, 0); // the fixed seeds do reach the chance scene

    // A save followed by a load in a fresh program gives the same records.
    test::TempFolder saves;
    const std::string path = saves.file("season.qvl");
    ASSERT_TRUE(SaveGameFile(game, path));
    Game fresh(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    ASSERT_EQ(LoadGameFile(fresh, path), std::nullopt);
    EXPECT_EQ(SaveGameLines(fresh), SaveGameLines(game));
    auto& f4 = game.Form4();
    EXPECT_GE(f4.spito[0].Caption.num(), 0);
    EXPECT_EQ(f4.Torto[0].Caption.num(), f4.Tor[0].Caption.num());
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeSeason, ::testing::Values(1u, 2u, 3u, 20261214u));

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
