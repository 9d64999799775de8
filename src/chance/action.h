#pragma once
// The chance scene, where the player takes a scoring chance himself: a timed
// shot on one of twelve goal zones, or first a choice between two moves. The
// match day fills it for one kind of chance and shows it; it lives, hidden
// between chances, until a new game.

#include <array>
#include <cstdint>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class action : public Screen {
public:
    explicit action(Game& g);
    // Runs before the first field of a career's scene is written.
    void Form_Load() override;
    // Made ahead, it must equal a new record after any amount of play: compared
    // member by member as declared, so a member added later is compared too.
    bool operator==(const action&) const = default;

    // ---- public variables --------------------------------------------------
    int16_t wasi = 0;   // the kind of chance being played; 1 = penalty kick
    bool mau = false;   // goal kick: true = chip shot, false = standard shot
    int16_t nGOALt = 0; // the player's own goals in the current match

    // ---- the scene ---------------------------------------------------------
    Label was;               // headline of the chance
    Label erg;               // situation line under it
    Label erga, ergb, ergc;  // result lines, written by the outcome
    std::array<Label, 2> Label1; // 0 ". score chance for you", 1 the player's chance number in this match
    ProgressBar schu;        // the power bar, 0 to 50
    std::array<Label, 2> Label2; // 0 "Shot" above the bar, 1 "Optimal" under its middle
    // The twelve goal zones, four columns of three: zone n is in column
    // n / 3 from the left and row n % 3 from the top.
    std::array<Picture, 12> Image16;
    Timer Timer1;            // charges the bar while a zone is held
    CheckBox Check1;         // "Outplay the keeper" (penalty)
    CheckBox Check2;         // "dive" (corner)
    Frame Frame1;            // goal kick: chip or standard shot
    std::array<OptionButton, 2> Option1; // 0 "try a chip shot", 1 "standard shot"
    Button Command1;         // "continue": ends the scene

    // Choice pairs: index 0 the left button, 1 the right; at most one pair shows.
    std::array<Button, 2> los;    // solo run
    std::array<Button, 2> konter; // fast counter
    std::array<Button, 2> torw;   // showdown with the keeper
    std::array<Button, 2> fall;   // high pass
    std::array<Button, 2> fallfl; // wing
    std::array<Button, 2> losab;  // offside trap
    std::array<Button, 2> losfo;  // quick free kick

    // Pictures over the goal. Only the keeper standing ready shows until an
    // outcome replaces him.
    Picture Image13; // the keeper standing ready
    Picture Image2;  // the goal
    Picture Image3;  // a ball boy with the ball, after a shot wide
    Picture Image22; // the keeper clearing the ball
    // The keeper's saves, one per part of the goal.
    Picture Image1, Image18, Image19, Image20, Image23, Image24, Image28, Image29, Image30;

    // ---- handlers --------------------------------------------------------------
    // The timed shot: press on a zone, the bar charging on the timer, release.
    void Image16_MouseDown(int Index);
    void Timer1_Timer();
    void Image16_MouseUp(int Index);
    void Check1_Click();
    void Check2_Click();
    void Option1_Click(int Index);
    // "continue": ends the scene and returns to the match.
    void Command1_Click();
    // The choice pairs.
    void los_Click(int Index);
    void konter_Click(int Index);
    void torw_Click(int Index);
    void fall_Click(int Index);
    void fallfl_Click(int Index);
    void losab_Click(int Index);
    void losfo_Click(int Index);

    // ---- outcomes of the shot types, by zone; each reads the bar from schu ----
    void goalKickOutcome(int zone);   // 0: chip or standard shot
    void penaltyOutcome(int zone);    // 1
    void freeKickOutcome(int zone);   // 2
    void cornerOutcome(int zone);     // 3: header or dive
    void keeperErrorOutcome(int zone); // 4: ball won from the keeper
    void strikeOutcome(int zone);     // 5: chance to strike
    void centreHeaderOutcome(int zone); // 6
    void throwInHeaderOutcome(int zone); // 20
    void forceShotOutcome(int zone);  // 7

    // ---- shared steps of the outcomes ---------------------------------------
    // The timing deviation D = 2 * |V - 25| of the released bar value V.
    int timingDeviation() const;
    // Skill changes by whole steps: a raise only while the skill is below its
    // cap, a fall only while it is above its floor (or, for the few falls that
    // may reach below it, while it is at least `least`); the total moves with
    // it. The caption's own value is compared, fraction included.
    void raiseSkill(int i, int step, int cap = 90);
    void lowerSkill(int i, int step, int floor = 10);
    void lowerSkillFromLeast(int i, int step, int least);
    // The keeper's save pose for the zone.
    void ShowScene(int zone);
    // The player's goal, in the reference order; outcomes that order the
    // booking their own way call its steps one by one.
    void bookGoal();
    // Where the goal picture comes relative to the score, and a popularity
    // point some outcomes give right after the goal count.
    enum class GoalPicture { BeforeScore, AfterScore, AroundScore };
    void bookGoal(GoalPicture order, Label* bonusAfterCount = nullptr);
    void goalCountMatch();   // 1: the match's goal count
    void goalCountSeason();  // 2: this season's goals in the competition
    void goalCountCareer();  // 3: the career's goals in the competition
    void goalResultLine();   // 4: the match screen's result line
    void goalPicture();      // 5: the goal picture instead of the keeper
    void goalScore();        // 6: the own side's score
    void goalSound();        // 7
    void goalCareerScore();  // 8: the career-score part (and the national coach)
    // Raises a popularity caption of the statistics screen by a whole step.
    void raisePopularity(Label& l, int step);

    // ---- own state -----------------------------------------------------------
    // Public only so that the scene's handlers, spread over several files,
    // and the tests can reach them; other screens never touch them.
    int64_t pressMs = 0;   // monotonic clock when a zone was pressed
    int16_t heldFlag = 0;  // 1 from the press until the release
    double barValue = 0;   // the bar while it charges; the released value after
    int16_t tickFlag = 0;  // 1 while the shown check box is ticked
};

} // namespace ks
