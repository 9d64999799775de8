// The player's goal and the small steps every outcome of the scene shares.

#include <algorithm>
#include <cmath>

#include "chance/action.h"
#include "life/Form6.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/sound.h"
#include "state/Form4.h"

namespace ks {

namespace {
// Callers check knownCompetition first; the clamp keeps a stray code in bounds.
size_t competition(Game& g) { return static_cast<size_t>(std::clamp<int>(g.Form2().Spielart, 0, 3)); }
bool knownCompetition(Game& g) { return g.Form2().Spielart >= 0 && g.Form2().Spielart <= 3; }
void addWhole(Label& l, int step) { l.Caption = str(Int(l.Caption.num()) + step); }
} // namespace

int action::timingDeviation() const {
    const double v = schu.Value;
    return static_cast<int>(2 * std::fabs(v - 25));
}

namespace {
// Moves skill i and the total by the same whole step when `allowed` says so
// of the skill's value as it stands.
template <typename Allowed> void moveSkill(Game& g, int i, int step, Allowed allowed) {
    auto& skills = g.Form1().Label3;
    auto& s = skills[static_cast<size_t>(i)];
    if (allowed(s.Caption.num())) {
        addWhole(s, step);
        addWhole(skills[6], step);
    }
}
} // namespace

void action::raiseSkill(int i, int step, int cap) {
    moveSkill(game, i, step, [cap](double v) { return v < cap; });
}

// A skill of 10.5 is above a floor of 10 and still falls, to 9.
void action::lowerSkill(int i, int step, int floor) {
    moveSkill(game, i, -step, [floor](double v) { return v > floor; });
}

void action::lowerSkillFromLeast(int i, int step, int least) {
    moveSkill(game, i, -step, [least](double v) { return v >= least; });
}

void action::raisePopularity(Label& l, int step) { addWhole(l, step); }

void action::goalCountMatch() { nGOALt = sat16(nGOALt + 1); }

void action::goalCountSeason() {
    if (knownCompetition(game)) addWhole(game.Form4().Tor[competition(game)], 1);
}

void action::goalCountCareer() {
    if (knownCompetition(game)) addWhole(game.Form4().Torto[competition(game)], 1);
}

void action::goalResultLine() { game.Form2().toran.Caption = str(nGOALt) + ". score by you."; }

void action::goalPicture() {
    Image13.Visible = false;
    Image2.Visible = true;
}

void action::goalScore() { addWhole(game.Form2().tb, 1); }

void action::goalSound() { SoundCue(game, 9); }

void action::goalCareerScore() {
    Game& g = game;
    auto& scbu = g.Form6().scbu;
    switch (g.Form2().Spielart) {
    case 0:
    case 1: scbu[competition(g)].Caption = str(scbu[competition(g)].Caption.num() + 1); break;
    case 2: scbu[2].Caption = str(scbu[2].Caption.num() + 3); break;
    case 3: {
        scbu[3].Caption = str(scbu[3].Caption.num() + 5);
        g.rnd.Randomize();
        addWhole(g.Form4().nabo, CInt(g.rnd.Rnd() - 0.3));
        break;
    }
    default: break;
    }
}

void action::bookGoal() { bookGoal(GoalPicture::BeforeScore); }

void action::bookGoal(GoalPicture order, Label* bonusAfterCount) {
    goalCountMatch();
    if (bonusAfterCount) raisePopularity(*bonusAfterCount, 1);
    goalCountSeason();
    goalCountCareer();
    goalResultLine();
    if (order != GoalPicture::AfterScore) goalPicture();
    goalScore();
    if (order != GoalPicture::BeforeScore) goalPicture();
    goalSound();
    goalCareerScore();
}

} // namespace ks
