#pragma once
// The match-day screen. Besides the board of the week's match it is where the
// whole career keeps its week, season and match counters: every subsystem
// reads and writes them here.

#include <array>
#include <cstdint>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

// The words of Form2.aufg. They are compared exactly, so writers and readers
// share these spellings.
namespace PlayerStatus {
inline constexpr const char* OnTheField = "on the field"; // the only status that takes part in chances
inline constexpr const char* OnTheBench = "on the bench";
inline constexpr const char* OnTheStand = "on the stand";
inline constexpr const char* Injured = "injured";
inline constexpr const char* Barred = "barred";
inline constexpr const char* NewlyInjured = "newly injured";
inline constexpr const char* NewlyBarred = "newly barred";
inline constexpr const char* Replaced = "replaced";
inline constexpr const char* Audience = "audience";
} // namespace PlayerStatus

// The competition of the week's match as held in Form2.Spielart; the same
// number is the row of the per-competition statistics.
namespace Competition {
enum Code : int16_t { League = 0, Cup = 1, European = 2, National = 3 };
} // namespace Competition

class Form2 : public Screen {
public:
    explicit Form2(Game& g);
    void Form_Load() override;

    // ---- the board -------------------------------------------------------
    // 0 kind of match, 1 its number, 2/3 own side / opponent, 4 venue,
    // 5/6 their strengths, 7 heading of aufg, 8/9/11 the minute scale,
    // 12 heading of cf. Element 10 does not exist on the screen and stays unused.
    std::array<Label, 13> Label2;
    Label aufg;   // the player's status, one of PlayerStatus
    Label ta;     // opponent's goals, decimal text; writes run the score-picture hook
    Label tb;     // own side's goals, decimal text; likewise
    Label toran;  // result line of the last chance
    Label cf;     // name of the side with the pending chance
    Label minus;  // the dash between the scores; nothing writes it
    Label Label1; // marriage marker, never shown: "married to" once married
    ProgressBar hze; // match minute at the engine's last stop
    Button start;    // "Go!": kick-off and every resumption of play
    Button cok;      // "O.K.": plays the pending chance
    Button weiter;   // "continue": resumes after a chance scene
    Button Command1; // "starting next week": the week advance
    Timer Timer1;    // pause after an automatic chance; idle unless pauseArmed is 1
    // Score-difference pictures at one place; exactly one is shown.
    Picture Image1, Image2, Image3, Image4, Image5, Image6, Image7;

    // ---- public variables, in their slot order ---------------------------
    bool ver = false;         // touched only by saving and loading
    int16_t Spieltag = 0;     // league match day; 0 = no match this week
    int16_t a = 0;            // offset of the own club in the fixture lists
    int16_t kader = 0;        // national-team level 0..4
    Variant abc;              // minute the engine resumes from
    int16_t chance = 0;       // own chance scenes in this match
    int16_t rueck = 0;        // 1 = resigned from the national team
    int16_t halftime = 0;     // minute of the next stop: 45, 75, 90, or 30 in extra time
    int16_t Spielart = 0;     // Competition::Code of the week's match
    int16_t Runde = 0;        // cup round 0..6
    int16_t Rundeue = 0;      // European round 0..7
    int16_t gewp = 0;         // 1 while still in the cup
    int16_t ausf = 0;         // matches still to sit out
    int16_t gesu = 0;         // salary level 0..10, index into salaryLevels
    int16_t swe = 0;          // club making the season-end transfer offer
    int16_t b = 0;            // cup rounds won; next free cup-opponent entry
    int16_t bue = 0;          // European matches played; next free European-opponent entry
    int16_t cu = 0;           // next entry of euroCupWeeks
    int16_t gewue = 0;        // 1 while still in the European competition
    Variant uefavar;          // 1 while a second leg is pending
    Variant nat;              // national-team rating
    Variant altst;            // club strength caption set aside during a national week
    int16_t gewna = 0;        // 1 while still in the summer tournament

    // ---- own state ---------------------------------------------------------
    // The screen's private working variables. They are public only so that
    // this screen's handlers, spread over several subsystems' files, and the
    // tests can reach them; other screens never touch them.
    int16_t kickoffCount = 0;  // the kick-off step runs while below 1
    int16_t fixtureIndex = 0;  // this week's league opponent in the fixture lists
    Variant sortPass;          // pass counter of the week advance
    Variant matchMinute;       // loop counter of the minute loop
    int16_t chanceSide = 0;    // side of the pending attack: 1 opponent, else own
    int16_t specialWeek = 0;   // 1 when this week has a cup, national or European match
    int16_t matchYellows = 0;  // yellow cards in this (league) match
    int16_t drawIndex = 0;     // drawn index of the next special-week opponent
    int16_t seasonGoals = 0;   // the player's club goals of the season
    std::array<Variant, 11> salaryLevels; // weekly salary in euros by level
    std::array<Variant, 8> euroCupWeeks;  // league match days followed by a European week
    Variant nationalDraw;      // result code of a qualifier played without the player
    Variant pauseStart;        // clock when an automatic chance was resolved
    Variant pauseNow;          // clock at the pause timer's last tick
    Variant pauseArmed;        // 1 while the pause timer is to resume the match

    // Weekly salary of a salary level. Levels outside 0..10 never occur; they
    // read as the nearest level rather than failing.
    int32_t salaryOf(int level) const;

    // ---- handlers ----------------------------------------------------------
    // Defined by the match engine, the chance button, the score pictures and
    // the week advance in their own files.
    // The player's presses: each refuses while its button is hidden or the
    // board waits for another screen.
    void start_Click();
    void cok_Click();
    void weiter_Click();
    void Command1_Click();
    void Timer1_Timer();
    void ta_Change();
    void tb_Change();
    // Plays from the resume minute to the next stop. The game's own
    // continuation (the pause timer, the screen between match parts, the
    // final phase) comes here directly: it never waits for a screen in front.
    void playOn();
    bool takesPresses() const override { return !waitsForAnotherScreen(); }

    // The seven score pictures in order, for code that shows exactly one.
    // The match engine's own steps.
    bool minuteEvent(int e);
    void injure();
    void sendOff();
    void card(const char* yellowTitle, const char* yellowText, const char* redTitle);
    void divePenalty();
    void attack(int homeBonus);
    void endOfPart();
    void comeOn();
    void fansDemand();
    void fillScoreBox();
    void showBetweenParts(const char* title);
    void halfTimePause();
    void finalPhasePause();
    void matchEnd();
    void nextPart(int16_t minutes, double bar);
    bool championsGroupMatch() const;
    void fullTime();
    void endOfExtraTime();
    void penaltyShootOut();
    void applyChanceSetup(int k);
    // True while the screen between match parts or the chance scene is up,
    // or a screen of the week lies over the board: the board's buttons wait.
    bool waitsForAnotherScreen() const;

    std::array<Picture*, 7> images() { return {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7}; }
};

} // namespace ks
