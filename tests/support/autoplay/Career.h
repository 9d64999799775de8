#pragma once
// A whole career played by the automatic player, from the launcher's play
// button and "start game" to its end (retirement, relegation or the board):
// every week's training and match, the newspaper, both breaks, the season
// ends with their transfers and awards, and the side screens a player uses.
// The invariants of each week go to a Checks; a career can also save and
// load every week, and check that a loaded copy plays on as the original.

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/RealPorts.h"
#include "support/Ports.h"
#include "support/autoplay/AutoPlayer.h"
#include "support/autoplay/Checks.h"

namespace ks::autoplay {

struct CareerSetup {
    uint64_t seed = 1;
    std::string country = "Germany";
    int club = 1;       // index in the league's club list
    std::string age = "17";
    std::string name = "Auto Player";
    // Skill sliders of the new-game screen set in this order.
    std::vector<std::pair<int, int>> sliders{{0, 30}, {1, 30}, {2, 30}, {3, 30}, {4, 30}, {5, 50}};
    int maxSeasons = 40;  // a safety net: every career ends by retirement long before
    int stopAfterSeasons = 0; // when not 0, the career is left after that many seasons, ended or not
    bool sideScreens = true;
    bool sharpShooter = true;
    // The first offer in the own league, the next one abroad.
    bool transfers = true;
    // Save every week, load into a fresh game, save again: the files match.
    bool saveEveryWeek = false;
    // Now and then every training point of the week is given before a
    // celebrity's advice is taken; with saveEveryWeek the training screen the
    // advice leaves is saved and loaded too.
    bool pointsBeforeAdvice = false;
    // At these weeks (counted from the first; 0 is right after "start
    // game"), a copy loaded from the saved game plays `forkLength` weeks
    // beside the original and must match it.
    std::vector<int> forkAt;
    // Such a copy at every week the player could save in.
    bool forkEveryWeek = false;
    int forkLength = 6;
    // Each week the player saves, stakes the whole bank account at the
    // casino and, after a loss, loads the save and stakes again, until the
    // account stands at its ceiling.
    bool allInAtTheCasino = false;
    // Checks every week's invariants; a benchmark turns them off.
    bool checkWeeks = true;
    std::string programFolder = KS_PROGRAM_DIR;
};

// What a career reached on its way, for the tests' coverage checks and the soak's report.
struct CareerRecord {
    int weeks = 0, seasons = 0, matches = 0, scenes = 0;
    int leftMatches = 0; // "End game" and "Playing on" chosen in a match
    std::array<int, 4> weeksOf{}; // by competition: league, cup, European, national
    int winterBreaks = 0, seasonEnds = 0, summers = 0, within = 0, abroad = 0, awards = 0;
    int weddings = 0, updates = 0, interviews = 0, shows = 0;
    int purchases = 0, spins = 0, trades = 0, spends = 0, coachCalls = 0;
    int roundTrips = 0, forks = 0;
    int pointsBeforeAdvice = 0; // weeks whose points were all given before an advice
    // All in at the casino: spins won, saves loaded after a loss, weeks begun at the ceiling.
    int allInWins = 0, reloads = 0, weeksAtTheCeiling = 0;
    // Finals the club lost: the cup, the Champions league, the UEFA cup.
    std::array<int, 3> finalsLost{};
    std::string end; // the reason on the career-score screen; empty when cut off at maxSeasons
    std::map<std::string, int> boxes; // message boxes by title
};

// Answers every box with OK and counts them by title.
class PlayerUi : public Ui {
public:
    std::map<std::string, int>* counts = nullptr;
    // What the file dialogs answer: cancelled unless set.
    std::optional<std::string> file;
    MsgAnswer msgBox(const std::string&, const std::string& title, MsgButtons buttons, MsgIcon) override;
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string& preset) override {
        return preset;
    }
    std::optional<std::string> openFile(const std::string&, const std::string&, const std::string&) override {
        return file;
    }
    std::optional<std::string> saveFile(const std::string&, const std::string&, const std::string&,
                                        const std::string&) override {
        return file;
    }
    void endProgram() override {}
};

// A seeded generator whose state a copy of the career takes over once it
// has loaded the saved game (loading opens screens that draw).
class CareerRandom : public Random {
public:
    CareerRandom(Clock& clock, uint64_t seed) { gen_.emplace(clock, seed); }
    double Rnd() override { return gen_->Rnd(); }
    void Randomize() override { gen_->Randomize(); }
    void takeStateOf(const CareerRandom& other) { gen_.emplace(*other.gen_); }
    // The next two draws, drawn from a copy: the same for two generators
    // that have drawn alike.
    std::string nextDraws() const;

private:
    std::optional<MixingRandom> gen_;
};

class NoSound : public Sound {
public:
    void play(const std::string&) override {}
};

class Career {
public:
    Career(const CareerSetup& setup, Checks& checks);
    // A career taken up from a saved game, as a player loads it from the
    // new-game screen, drawing from the setup's seed.
    Career(const CareerSetup& setup, Checks& checks, const std::string& savedPath);
    ~Career();

    // Plays to the end of the career and returns what it reached.
    const CareerRecord& play();
    // One week, from the side screens to the week's break; false once the career is over.
    bool playWeek();
    bool over() const { return over_; }
    Game& game() { return *game_; }
    // The player of its weeks, for a benchmark that plays part of a week itself.
    AutoPlayer& player() { return *player_; }
    const CareerRecord& record() const { return record_; }
    // Sets the clock back to its start, and the game and the player draw
    // from these seeds from here on, whatever they drew before: careers in
    // different states then draw alike.
    void drawAfresh(uint64_t gameSeed, uint64_t playerSeed);

private:
    // A copy of a running career, loaded from its saved game, sharing its
    // clock and starting from copies of its random sources.
    Career(Career& original, const std::string& savedPath);

    void startGame();
    void sideScreens();
    void allInAtTheCasino();
    bool seasonEnd();
    void checkWeek();
    void checkWayOn();
    void roundTrip();
    void fork();
    // A copy is due at the weeks of the setup; week 0 is that of "start game".
    bool forkDue() const;
    // What a copy must match after each week: the saved game, what the
    // season end showed that the file does not hold, and the next draws.
    std::vector<std::string> weekRecord();

    // A copy loaded from the saved game of week `from`, playing in step.
    struct Fork {
        int from = 0;
        int weeks = 0;
        std::unique_ptr<Career> copy;
    };

    CareerSetup setup_;
    Checks& c_;
    PlayerUi ui_;
    NoSound snd_;
    test::FakeDisplay display_;
    std::shared_ptr<test::FakeClock> clock_;
    CareerRandom rnd_, pick_;
    // Saved every week, and flushed to the disk each time: a folder in
    // memory where there is one.
    test::TempFolder saves_{"/dev/shm"};
    std::unique_ptr<Game> game_;
    std::unique_ptr<AutoPlayer> player_;
    std::unique_ptr<WeeksPaper> paper_;
    std::unique_ptr<MediaPlayer> media_;
    MoneySpender spender_;
    TransferPlan plan_;
    CareerRecord record_;
    int season_ = 1;
    bool over_ = false;
    bool copy_ = false;
    std::deque<Fork> forks_;
    // The titles screen of this week's season end, as the player saw it.
    std::string titlesSeen_;
};

// Saves the game, loads the file into a fresh game on ports of its own and
// saves that again; false, with the reason in `why`, unless both files are
// the same bytes.
bool SameAfterSaveAndLoad(Game& game, const std::string& folder, std::string& why);

} // namespace ks::autoplay
