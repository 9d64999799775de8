#pragma once
// A simple automatic player that plays the game through its real handlers:
// the week's training and match with every chance scene, the newspaper, the
// breaks, the side screens of the toolbar. Each part checks what the player
// would see on the way and reports broken invariants to a Checks.

#include <string>

#include "core/Game.h"
#include "support/Ports.h"
#include "support/autoplay/Checks.h"

namespace ks {
class action;
}

namespace ks::autoplay {

class AutoPlayer {
public:
    AutoPlayer(Game& g, test::FakeClock& clock, Random& pick) : g_(g), clock_(clock), pick_(pick) {}

    // Spends the week's training points at random and trains.
    void train();
    // Plays the week's match to its end; false if it never ends.
    bool playMatch();

    int scenes = 0;
    int matches = 0;
    // Times "End game" and "Playing on" were chosen in a match.
    int leftTheMatch = 0;
    // Releases every timed shot on the optimal mark, a quarter second after
    // the press, instead of somewhere around it.
    bool sharpShooter = false;

private:
    void playScene(action& act);
    bool leavesForAMoment(int step) const;
    void endAndPlayOn(int step);
    void leaveTheLauncher(int step);

    Game& g_;
    test::FakeClock& clock_;
    Random& pick_;
};

// A new career of the automatic player in the first club of the German league.
void startCareer(Game& game);

// Every toolbar button and the four menu items an activity locks are usable,
// or none of them.
void expectNavigation(Game& g, bool usable, Checks& c);

// What the automatic player does with the season-end offers: the first one
// is taken in the own league, the next one abroad, on the first flag of a
// country that is not the present league's.
struct TransferPlan {
    bool active = false;
    std::string acceptedClub;
    std::string acceptedCountry;
    int within = 0;
    int abroad = 0;
};

// The breaks: the season screen that the week advance opens at the winter
// break and the season end, checked as the player finds it and passed with
// its button. Returns which break it was, if any.
enum class Break { None, Winter, SeasonEnd };
// `player` plays the summer tournament of a qualified nation when one comes
// between the season end and the titles screen.
Break passBreak(Game& g, Random& pick, Checks& c, TransferPlan* plan = nullptr, AutoPlayer* player = nullptr);

// Plays the tournament screen's matches until "End" and presses it; checks
// each match and the titles screen the summer ends on. Returns the matches played.
int playTournamentSummer(Game& game, AutoPlayer& player, Checks& c);

// The week's newspaper and what the advance decides beside it: taken down
// before each press of "starting next week", checked after it.
class WeeksPaper {
public:
    // A paper taken up in a running career (a loaded game) leaves the
    // high-score update as the career left it.
    WeeksPaper(Game& g, Checks& c, bool newCareer = true);

    void before();
    void check();
    // The player takes the first offer he gets, so the married weeks get played too.
    void acceptOffer();

    int reports = 0;
    int weddings = 0;
    int offers = 0;

private:
    void checkReport();
    void checkOffPitch();
    void checkNational();
    double weeklySum();
    void checkHighscore();

    Game& g_;
    Checks& c_;
    int16_t kind_ = 0, day_ = 0;
    std::string own_, opp_, tbText_, taText_, status_;
    int for_ = 0, against_ = 0, goals_ = 0, chances_ = 0;
    double bank_ = 0;
    bool married_ = false;
    bool risen_ = false;
};

// Off the pitch: an interview now and then, "Highscore update" whenever it is
// offered, and the TV show with its studio game once the invitation comes.
class MediaPlayer {
public:
    MediaPlayer(Game& g, test::FakeClock& clock, Random& pick, Checks& c);

    void playWeek();

    int updates = 0;
    int interviews = 0;
    int shows = 0;

private:
    void playShow();

    Game& g_;
    test::FakeClock& clock_;
    Random& pick_;
    Checks& c_;
    test::TempFolder table_{"/dev/shm"};
};

// Now and then the player approaches the national coach through one of the
// national-team screen's three buttons, each once a season. True when he did.
bool callNationalCoach(Game& g, Random& pick, Checks& c);

// Spends money through the private screen's buttons each week: a purchase
// when one is affordable, a casino spin, a share trade and some public
// relations or advice. Fortune = bank + property + shares after every step.
// Then the practice game, and a press on the private screen behind the
// ranking it ends on.
struct MoneySpender {
    int purchases = 0, spins = 0, trades = 0, spends = 0, broughtForward = 0;
    // Gives every training point before it takes an advice, now and then;
    // set when it did so this week.
    bool pointsFirst = false;
    bool pointsGivenBeforeAdvice = false;

    void week(Game& g, Random& pick, Checks& c);
    static void checkFortune(Game& g, const char* when, Checks& c);
};

} // namespace ks::autoplay
