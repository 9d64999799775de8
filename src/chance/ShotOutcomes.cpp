// What the released shot makes of each kind of chance: the keeper, the
// post or the net, judged on the skill that kind of shot needs and on how
// close to the "Optimal" mark the bar was let go.
//
// Each outcome writes its result lines first, then shows its pictures or
// books the goal, and only then moves the skill, so a goal is always booked
// with the skills the player had when he shot. The keeper's save pose comes
// last of all.

#include "chance/action.h"
#include "match/Form1.h"
#include "shell/sound.h"
#include "state/Form4.h"

namespace ks {

namespace {

double skill(Game& g, int i) { return g.Form1().Label3[static_cast<size_t>(i)].Caption.num(); }

// A skill's score for one shot: the skill times a drawn factor, cut to a
// whole number, less a penalty per unit of timing deviation.
double shotScore(Game& g, int i, double bias, int deviation, int weight) {
    return Int(skill(g, i) * CInt(g.rnd.Rnd() + bias)) - CInt(static_cast<double>(weight) * deviation);
}

void addWhole(Label& l, int step) { l.Caption = str(Int(l.Caption.num()) + step); }

} // namespace

// ---- goal kick: chip or standard shot -------------------------------------

void action::goalKickOutcome(int zone) {
    Game& g = game;
    g.rnd.Randomize();
    const int D = timingDeviation();
    Frame1.Visible = false;

    if (mau) {
        // The chip only works when it is timed almost to the mark.
        if (D > 4) {
            erga.Caption = "The keeper saves the ball!";
            lowerSkill(3, 1);
            ShowScene(zone);
            return;
        }
        erga.Caption = "The ball flies over the goalkeeper!";
        const double S = Int(skill(g, 3) * CInt(g.rnd.Rnd() + 1));
        if (S >= 30) {
            ergc.Caption = "Score! The fans are cheering - Goooaaal.";
            // The fans love a chip: their point comes with the goal itself.
            bookGoal(GoalPicture::AroundScore, &g.Form4().fabo);
            raiseSkill(3, 2);
        } else {
            ergc.Caption = "The ball went past the goal.";
            Image3.Visible = true;
            lowerSkill(3, 1);
        }
        return;
    }

    erga.Caption = "You shoot at the goal!";
    if (CInt(g.rnd.Rnd()) >= 1) {
        ergb.Caption = "The keeper saved the ball.";
        lowerSkill(3, 1);
        ShowScene(zone);
        return;
    }
    ergb.Caption = "The keeper is beaten.";
    const double S = shotScore(g, 3, 0.5, D, 3);
    if (S >= 30) {
        ergc.Caption = "The ball is in the goal (however, a chip shot would have looked better), Goooaaaal.";
        bookGoal(GoalPicture::AfterScore);
        raiseSkill(3, 2, 80);
    } else {
        ergc.Caption = "The ball went past the goal, you should have tried a chip shot.";
        Image3.Visible = true;
        lowerSkill(3, 1);
    }
}

// ---- penalty and free kick -------------------------------------------------

void action::penaltyOutcome(int zone) {
    Game& g = game;
    g.rnd.Randomize();
    // A penalty won by a dive at a corner had to be taken before going on.
    Command1.Enabled = true;
    const int D = timingDeviation();

    bool outplayed = false;
    if (tickFlag == 1) {
        outplayed = CInt(g.rnd.Rnd() + 0.2) >= 1;
        erga.Caption = outplayed ? "You've outsmarted the keeper." : "You couldn't outsmart the keeper.";
        tickFlag = 0;
        Check1.Value = 0;
    }
    if (!outplayed && g.rnd.Rnd() >= 0.3) {
        ergb.Caption = "The keeper saved the ball.";
        lowerSkill(4, 1);
        ShowScene(zone);
        return;
    }
    ergb.Caption = "The keeper is beaten.";
    const double S = shotScore(g, 4, 0.6, D, 3);
    if (S >= 30) {
        ergc.Caption = "The ball is in the gate - goooaaal.";
        bookGoal();
        raiseSkill(4, 2);
    } else {
        ergc.Caption = "The ball went past the goal.";
        Image3.Visible = true;
        lowerSkill(4, 1);
    }
}

void action::freeKickOutcome(int zone) {
    Game& g = game;
    g.rnd.Randomize();
    const int D = timingDeviation();

    if (CInt(g.rnd.Rnd() + 0.2) < 1) {
        erga.Caption = "The ball went straight into the wall!";
        lowerSkill(4, 1);
        return;
    }
    erga.Caption = "The ball goes over the wall!";
    if (CInt(g.rnd.Rnd() + 0.2) >= 1) {
        ergb.Caption = "The keeper jumps and saves the ball.";
        lowerSkill(4, 1);
        ShowScene(zone);
        return;
    }
    ergb.Caption = "The keeper is beaten.";
    const double S = shotScore(g, 4, 1, D, 4);
    if (S >= 45) {
        ergc.Caption = "The ball is in the gate - goooaaal.";
        bookGoal();
        raiseSkill(4, 2);
    } else {
        ergc.Caption = "The ball flies past the goal.";
        Image3.Visible = true;
        lowerSkill(4, 1);
    }
}

// ---- the ball won from the keeper and the chance to strike -----------------

// The keeper never ends in a save pose here: he recovers or is beaten.
void action::keeperErrorOutcome(int /*zone*/) {
    Game& g = game;
    g.rnd.Randomize();
    const double S = shotScore(g, 3, 1, timingDeviation(), 3);

    // Even a keeper who has lost the ball may get it back first. His mistake
    // costs the player more than other failures: cleverness of 10 still falls.
    if (CInt(g.rnd.Rnd() + 0.2) < 1) {
        ergc.Caption = "The keeper straightens out his mistake and saves the ball from your foot.";
        Image13.Visible = false;
        Image22.Visible = true;
        lowerSkillFromLeast(3, 1, 10);
        return;
    }
    if (S >= 45) {
        ergc.Caption = "Of course that shot scored - goooaaal!";
        bookGoal();
        raiseSkill(3, 2);
    } else {
        ergc.Caption = "The ball rolls past the goal. How could you waste that chance?";
        Image3.Visible = true;
        lowerSkillFromLeast(3, 1, 10);
    }
}

void action::strikeOutcome(int zone) {
    Game& g = game;
    g.rnd.Randomize();
    const int D = timingDeviation();

    if (CInt(g.rnd.Rnd()) >= 1) {
        ergb.Caption = "The keeper is fast and saves the ball.";
        lowerSkill(2, 1);
        ShowScene(zone);
        return;
    }
    ergb.Caption = "The goalkeeper doesn't have any chance.";
    const double S = shotScore(g, 2, 1, D, 3);
    if (S >= 30) {
        ergc.Caption = "The ball's in the goal, a real striker - goooaaal!";
        bookGoal();
        raiseSkill(2, 2);
    } else {
        ergc.Caption = "The ball flies past the goal. You could have scored this one.";
        Image3.Visible = true;
        lowerSkill(2, 1);
    }
}

// ---- the force shot ----------------------------------------------------------

void action::forceShotOutcome(int zone) {
    Game& g = game;
    g.rnd.Randomize();
    torw[0].Visible = false;
    torw[1].Visible = false;
    const int D = timingDeviation();

    // From that far out a badly timed swing does not even reach the ball.
    if (D > 6) {
        SoundCue(g, 16);
        erga.Caption = "You kick the ground. The fans are laughing at you.";
        lowerSkill(0, 1, 5);
        if (CInt(g.rnd.Rnd() + 0.35) < 1) raisePopularity(g.Form4().fabo, -1);
        return;
    }
    erga.Caption = "Terrific shot.";
    if (CInt(g.rnd.Rnd() + 0.2) < 1) {
        ergb.Caption = " The defense stops your shot.";
        lowerSkill(0, 1);
        return;
    }
    ergb.Caption = "The ball approaches towards the goal.";
    if (CInt(g.rnd.Rnd() + 0.1) >= 1) {
        ergb.Caption = ergb.Caption + "The keeper's got the ball - bad luck.";
        lowerSkill(0, 1);
        ShowScene(zone);
        return;
    }
    ergb.Caption = ergb.Caption + "The goalkeeper doesn't have any chance.";
    const double S = shotScore(g, 0, 1, D, 3);
    if (S >= 30) {
        ergc.Caption = "The ball is in the goal, the coach is enthusiastic, goooaaal!";
        // A long-range goal is what the coach remembers.
        bookGoal(GoalPicture::BeforeScore, &g.Form4().trbo);
        raiseSkill(0, 1);
    } else {
        ergc.Caption = "The ball passes the goal by a hair's width.";
        Image3.Visible = true;
        lowerSkill(0, 1);
    }
}

// ---- headers -------------------------------------------------------------------

void action::cornerOutcome(int zone) {
    Game& g = game;
    g.rnd.Randomize();

    if (tickFlag == 1) {
        if (CInt(g.rnd.Rnd()) >= 1) {
            erga.Caption = "The referee indicates you to get up. The fans are angry!";
            raisePopularity(g.Form4().fabo, -1);
            tickFlag = 0;
            Check2.Value = 0;
            return;
        }
        // The referee falls for it: the same scene becomes the penalty, and
        // the player has to take it before the match goes on.
        erga.Caption = "The referee announces penalty.";
        wasi = 1;
        was.Caption = "Penalty kick (self-inflicted)";
        erg.Caption = "The audience waits for the penalty shot.";
        Check1.Visible = true;
        Check2.Visible = false;
        schu.Value = 0;
        tickFlag = 0;
        Check2.Value = 0;
        Command1.Enabled = false;
        for (Picture& z : Image16) z.Enabled = true;
        return;
    }

    const int D = timingDeviation();
    erga.Caption = "Beautiful header towards the goal!";
    if (CInt(g.rnd.Rnd()) >= 1) {
        ergb.Caption = "The keeper saved the ball.";
        lowerSkill(2, 1);
        ShowScene(zone);
        return;
    }
    ergb.Caption = "The keeper is beaten.";
    // The jump needs both the set-piece skill and the instinct, drawn in that order.
    const double fromSetPiece = Int(skill(g, 4) * CInt(g.rnd.Rnd() + 0.5));
    const double fromInstinct = Int(skill(g, 2) * CInt(g.rnd.Rnd() + 0.5));
    const double S = fromSetPiece - CInt(3.0 * D) + fromInstinct;
    if (S >= 40) {
        ergc.Caption = "The ball is in the goal - great Goooaaal!";
        bookGoal();
        raiseSkill(4, 1);
        raiseSkill(2, 1);
    } else {
        ergc.Caption = "The ball flies past the goalpost - What a bummer!";
        Image3.Visible = true;
        // A missed header is blamed on both skills, or on neither.
        if (skill(g, 2) > 10 && skill(g, 4) > 10) {
            auto& skills = g.Form1().Label3;
            addWhole(skills[2], -1);
            addWhole(skills[4], -1);
            addWhole(skills[6], -2);
        }
    }
}

namespace {

// What tells the header after a throw-in from the one after a centre.
struct HeaderKind {
    const char* attempt;
    double keeperBias; // added to the keeper's draw; he saves when it rounds to 1
    const char* saved;
    const char* beaten;
    int weight;        // score lost per unit of timing deviation
    double onTarget;   // score the header needs to be on target
    const char* scored;
    bool scoreBeforePicture; // the score goes up before the goal picture shows
};

constexpr HeaderKind kCentre{"Beautiful header towards the goal!",
                             0.0,
                             "The keeper jumps and saves the ball.",
                             "The keeper jumps but misses.",
                             3,
                             25,
                             " GOOAL ",
                             false};
constexpr HeaderKind kThrowIn{"You fire a head shot towards the goal.",
                              0.1,
                              "The keeper saves without any trouble.",
                              "The keeper doesn't react at all.",
                              4,
                              40,
                              " Beautiful header - goooaaal! ",
                              true};

// Both headers: the keeper's reaction first, then the header against the
// instinct and the timing, and a header on target may still be cleared.
void playHeader(action& a, int zone, const HeaderKind& kind) {
    Game& g = a.game;
    g.rnd.Randomize();
    const int D = a.timingDeviation();

    a.erga.Caption = kind.attempt;
    if (CInt(g.rnd.Rnd() + kind.keeperBias) >= 1) {
        a.ergb.Caption = kind.saved;
        a.lowerSkill(2, 1);
        a.ShowScene(zone);
        return;
    }
    a.ergb.Caption = kind.beaten;
    const double S = shotScore(g, 2, 0.5, D, kind.weight);
    if (S < kind.onTarget) {
        a.ergc.Caption = "The ball passes the goal by a hair's width.";
        a.Image3.Visible = true;
        a.lowerSkill(2, 1);
        return;
    }
    a.ergc.Caption = "The ball flies towards the goal.";
    if (CInt(g.rnd.Rnd() + 0.2) < 1) {
        a.ergc.Caption = a.ergc.Caption + " A defense player clears at the line.";
        a.lowerSkill(2, 1);
        return;
    }
    a.ergc.Caption = a.ergc.Caption + kind.scored;
    if (kind.scoreBeforePicture) {
        a.bookGoal(action::GoalPicture::AfterScore);
    } else {
        a.bookGoal();
    }
    a.raiseSkill(2, 1);
}

} // namespace

void action::centreHeaderOutcome(int zone) { playHeader(*this, zone, kCentre); }

void action::throwInHeaderOutcome(int zone) { playHeader(*this, zone, kThrowIn); }

} // namespace ks
