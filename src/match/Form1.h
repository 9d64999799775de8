#pragma once
// The training screen. It is two things at once: the screen where the player
// spends the week's training points, and the store of his skills for the
// whole career (Label3), which every other part of the game reads and changes.

#include <array>
#include <cstdint>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

// The coach's comments. The week advance writes the waiting line back each
// week, so writers and the screen share these spellings.
namespace CoachComment {
inline constexpr const char* Waiting = "I am waiting for your training performance!";
inline constexpr const char* NotSerious = "This can't be serious, you want to play with our team?";
inline constexpr const char* Bad = "Bad training, buddy.";
inline constexpr const char* Good = "Good training, go on like this!";
inline constexpr const char* Great = "You are the one for me, great training!";
} // namespace CoachComment

// The week's training points earned by a physical fitness (whole number):
// from 2 for a worn-out player up to 8 for a fully fit one.
int16_t TrainingBudget(int fitness);

// How far fitness may move in a week in which `pointsGiven` points were
// trained: a rest week builds it up, a hard week wears it down. The change
// drawn lies between 0 and the bound, the bound itself excluded.
int16_t FitnessSwing(int pointsGiven);

// What the club coach makes of a week's training gain.
struct CoachVerdict {
    int picture;         // of Form1::ImageList1
    const char* comment; // one of CoachComment
    int popularity;      // step of the coach's popularity Form4.trbo: -1, 0 or +1
};
CoachVerdict TrainingVerdict(int dif);

class Form1 : public Screen {
public:
    explicit Form1(Game& g);
    void Form_Load() override;

    // The coach's faces.
    static constexpr const char* ImageList1 = "coach";

    // ---- skills ------------------------------------------------------------
    // 0 Shot strength, 1 Speed, 2 Dori-instinct, 3 Cleverness,
    // 4 freekicks / penalty, 5 Physical fitness, 6 Total (the sum of 0..5;
    // whoever changes a skill moves the total by the same amount).
    std::array<Label, 7> Label3;
    Label nTb;                // heading "Skills (after training)"
    std::array<Label, 7> nT;  // the skills from the coming match day on, same indices

    // ---- the week's points -------------------------------------------------
    std::array<Label, 8> punkte; // only 7 is on the screen: the points earned by fitness
    std::array<Label, 1> bonus;  // extra points of the week
    Label train;                 // punkte(7) + bonus(0); every writer keeps that sum
    // 0..4: points given to skills 0..4 (each the value of its counter);
    // 5: points still to give.
    std::array<Label, 6> Label5;
    // The point counters of skills 0..4. A counter's value is the number in
    // its Label5 caption, whoever writes it; Max is 5, or frozen at the value
    // once every point is given.
    std::array<UpDown, 5> UpDown1;
    Button Command1; // "Start the training week"; enabled while the week's training is open

    // ---- coach and match option ------------------------------------------------
    Label Label4;    // the coach's comment
    Picture Picture1; // the coach's face, by the verdict
    // "Try dives in the match?": 0 "Yes", 1 "No". Only the player changes it.
    std::array<OptionButton, 2> schalb;

    // ---- public variables --------------------------------------------------
    int16_t efit = 0;      // fitness taken from the new-game screen
    int16_t tottrain = 0;  // the week's points as last read from train
    int16_t bonusp = 0;    // bonus of the first week
    int16_t tschuss = 0, tschnell = 0, ttor = 0, tclever = 0, tstandart = 0; // points on skills 0..4
    int16_t tfit = 0;      // their sum
    int16_t dif = 0;       // the week's training gain: the rise of skills 0..4 together

    // ---- handlers ----------------------------------------------------------
    // A counter's value changed; its Label5 caption already holds the new value.
    void UpDown1_Change(int Index);
    // The counters' upper bounds for the points given and the week's points,
    // which the file does not hold: every write of a counter's label or of
    // train sets them, so play and a load meet the same bounds.
    void boundCounters();
    // "Start the training week". The load step runs it once by itself.
    void Command1_Click();
    // The counters' arrows: one step within the counter's bounds, then its
    // change handler. A disabled counter or one at its bound does nothing.
    void UpDown1_UpClick(int Index);
    void UpDown1_DownClick(int Index);
    // Choosing an answer of the option pair clears the other one.
    void schalb_Click(int Index);

private:
    void stepCounter(int Index, int delta);
};

} // namespace ks
