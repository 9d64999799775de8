// The choice scenes: a pair of buttons instead of the goal zones. A button
// either settles the chance on the player's skills, leads on to the showdown
// with the keeper, or turns the scene into a timed shot of another kind.

#include "chance/action.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/sound.h"
#include "state/Form4.h"

namespace ks {

namespace {

constexpr int kSpeed = 1;
constexpr int kCleverness = 3;

double skill(Game& g, int i) { return g.Form1().Label3[static_cast<size_t>(i)].Caption.num(); }

bool nationalMatch(Game& g) { return g.Form2().Spielart == Competition::National; }

// A fresh draw, reseeding first: every move of a choice is its own group of
// draws.
double freshDraw(Game& g) {
    g.rnd.Randomize();
    return g.rnd.Rnd();
}

void hidePair(std::array<Button, 2>& pair) {
    for (Button& b : pair) b.Visible = false;
}

void showPair(std::array<Button, 2>& pair) {
    for (Button& b : pair) b.Visible = true;
}

// The choice becomes a timed shot: the zones take the press and release and
// the new kind decides the outcome.
void handOver(action& a, std::array<Button, 2>& pair, int16_t chanceType, const char* headline,
              const char* situation) {
    for (Picture& zone : a.Image16) zone.Enabled = true;
    a.wasi = chanceType;
    a.was.Caption = headline;
    a.erg.Caption = situation;
    hidePair(pair);
}

void clearResultLines(action& a) {
    a.erga.Caption = "";
    a.ergb.Caption = "";
    a.ergc.Caption = "";
}

// Once a team-mate finishes the move, the chance is no longer the player's
// own: it leaves his count, whether the team-mate scores or not.
void giveChanceAway(action& a) {
    Form2& f2 = a.game.Form2();
    f2.chance = sat16(f2.chance - 1);
    a.Label1[1].Caption = str(f2.chance);
}

void teammateMisses(action& a, std::array<Button, 2>& pair, const char* text) {
    a.ergc.Caption = text;
    hidePair(pair);
    giveChanceAway(a);
}

// The side scores, but the goal is not the player's: none of his counts, only
// the coaches' and the fans' regard for the pass.
void teammateScores(action& a, std::array<Button, 2>& pair, const char* text) {
    Game& g = a.game;
    a.ergc.Caption = text;
    if (nationalMatch(g)) {
        a.raisePopularity(g.Form4().nabo, 1);
    } else {
        a.raisePopularity(g.Form4().trbo, 1);
        a.raisePopularity(g.Form4().fabo, 1);
    }
    g.Form2().toran.Caption = "Dori after center pass!";
    g.Form2().tb.Caption = str(Int(g.Form2().tb.Caption.num()) + 1);
    a.Image13.Visible = false;
    a.Image2.Visible = true;
    SoundCue(g, 2);
    hidePair(pair);
    giveChanceAway(a);
}

// A pass that reaches a team-mate: he converts it in 9 of 14 cases.
void teammateFinishes(action& a, std::array<Button, 2>& pair, const char* scores, const char* misses) {
    if (CInt(freshDraw(a.game) * 1.4) >= 1)
        teammateScores(a, pair, scores);
    else
        teammateMisses(a, pair, misses);
}

// The coach in charge of this match holds a lost ball against the player.
void coachDisappointed(action& a) {
    Game& g = a.game;
    a.raisePopularity(nationalMatch(g) ? g.Form4().nabo : g.Form4().trbo, -1);
}

// Won duel on the way to goal: only the keeper is left.
void onToTheShowdown(action& a, std::array<Button, 2>& pair) {
    hidePair(pair);
    showPair(a.torw);
}

} // namespace

void action::los_Click(int Index) {
    Game& g = game;
    if (Index == 1) {
        handOver(*this, los, 7, "Clear for a distance shot after breakaway!", "You try a force shot.");
        return;
    }
    // A good day counts the player's speed double (even odds); a slow player
    // never gets past, a fast one always does.
    const double v = Int(skill(g, kSpeed) * CInt(freshDraw(g) + 1));
    if (v > 40) {
        ergb.Caption = "You play the defense dizzy! The fans and the coach are enthusiastic.";
        ergc.Caption = "The keeper is your only remaining obstacle.";
        raisePopularity(g.Form4().fabo, 1);
        raisePopularity(g.Form4().trbo, 1);
        raiseSkill(kSpeed, 2);
        onToTheShowdown(*this, los);
    } else {
        ergb.Caption = "Clean tackling of the defense player!";
        lowerSkill(kSpeed, 1);
        hidePair(los);
    }
}

void action::konter_Click(int Index) {
    Game& g = game;
    if (Index == 1) {
        handOver(*this, konter, 7, "Clear for a distance shot - counter!", "You try a force shot.");
        return;
    }
    const double v = Int(skill(g, kSpeed) * CInt(2 * freshDraw(g) + 1));
    if (v > 45) {
        ergb.Caption = "You're going faster in ball possession than the defense goes without.";
        ergc.Caption = "The keeper is your only remaining obstacle.";
        raiseSkill(kSpeed, 1);
        onToTheShowdown(*this, konter);
    } else {
        ergb.Caption = "A defensive player catches up with you and clears!";
        lowerSkill(kSpeed, 1);
        hidePair(konter);
    }
}

void action::torw_Click(int Index) {
    Game& g = game;
    if (Index == 1) {
        handOver(*this, torw, 5, "Showdown with the goalkeeper after your breakaway!", "Get the pill in now!");
        erga.Caption = "Hopefully you can trust your instincts.";
        ergb.Caption = "";
        ergc.Caption = "";
        return;
    }
    if (skill(g, 5) < 40) {
        // Too tired to take the keeper on; the plain shot is still there.
        ergc.Caption = "You run out of breath, shoot!";
        torw[0].Visible = false;
        return;
    }
    const double v = Int(skill(g, kSpeed) * CInt(freshDraw(g) + 0.3));
    was.Caption = "Terrific breakaway.";
    if (v > 40) {
        erg.Caption = "You make the goalie look wet!";
        erga.Caption = "You slide the ball into the goal.";
        ergb.Caption = "The stadium trembles, the coach hugs you.";
        ergc.Caption = "Great Goooaaal!!";
        Form4& f4 = g.Form4();
        bookGoal(GoalPicture::AroundScore, &f4.trbo);
        raisePopularity(f4.fabo, 1);
        raisePopularity(f4.trbo, 1);
        raiseSkill(kSpeed, 2);
    } else {
        erg.Caption = "The goalie catches the ball!";
        erga.Caption = "You want to disappear into the ground.";
        ergb.Caption = "";
        ergc.Caption = "";
        lowerSkill(kSpeed, 1);
    }
    hidePair(torw);
}

void action::fall_Click(int Index) {
    Game& g = game;
    hidePair(fall);
    if (Index == 1) {
        handOver(*this, fall, 3, "Header chance", "You jump for the header, a defending player tugs at your shirt.");
        clearResultLines(*this);
        Check2.Visible = true;
        return;
    }
    // Even the best total needs a good swing to get the kick on target.
    const double v = Int(skill(g, 6) * CInt(2 * freshDraw(g) + 1));
    if (v <= 700) {
        ergb.Caption = "You're missing the ball!";
        ergc.Caption = "Such a goal is a class too high for you yet.";
        return;
    }
    erga.Caption = "Great bicycle kick!";
    if (CInt(freshDraw(g) + 0.2) >= 1) {
        ergb.Caption = "The goalkeeper doesn't have any chance.";
        ergc.Caption = "The fans and the coach freak out, Goooaaaal!";
        goalSound();
        // All four touch skills improve together, or none does.
        bool allBelowCap = true;
        for (int i = 1; i <= 4; ++i) allBelowCap = allBelowCap && skill(g, i) < 90;
        if (allBelowCap)
            for (int i = 1; i <= 4; ++i) raiseSkill(i, 1);
        goalCareerScore();
        Form4& f4 = g.Form4();
        raisePopularity(f4.trbo, 2);
        raisePopularity(f4.fabo, 2);
        raisePopularity(f4.nabo, 2);
        goalCountMatch();
        goalCountSeason();
        goalCountCareer();
        goalResultLine();
        goalScore();
        goalPicture();
    } else {
        ergb.Caption = "The goalkeeper saves the ball with a great parade.";
        ergc.Caption = "What a bummer - no goal.";
        ShowScene(0);
    }
}

void action::fallfl_Click(int Index) {
    Game& g = game;
    hidePair(fallfl);
    if (Index == 1) {
        const double v = Int(skill(g, 0) * CInt(2 * freshDraw(g) + 1));
        if (v > 70) {
            ergb.Caption = "Great cross pass!";
            teammateFinishes(*this, fallfl, "Your co-striker heads the ball into the goal - Goooaaal!",
                             "Your co-striker can't score your center pass!");
        } else {
            ergb.Caption = "The pass crosses the end-line!";
            ergc.Caption = "The coach is not amused!";
            coachDisappointed(*this);
        }
        return;
    }
    was.Caption = "Dribbling into the penalty area.";
    erg.Caption = "You enter the penalty area from the side.";
    clearResultLines(*this);
    g.rnd.Randomize();
    const double m1 = CInt(g.rnd.Rnd() + 1);
    const double m2 = CInt(g.rnd.Rnd() + 0.3);
    const double v = Int(skill(g, kSpeed) * m1) * m2;
    if (v < 72) {
        ergb.Caption = "A defending player tackles you.";
        ergc.Caption = "The coach is upset, you should have passed the ball.";
        coachDisappointed(*this);
        return;
    }
    ergb.Caption = "You've outplayed the defense, the keeper is your only remaining obstacle.";
    if (freshDraw(g) <= 0.6) {
        ergc.Caption = "The keeper saves with a terrific reaction.";
        ShowScene(0);
    } else {
        ergc.Caption = "The goalkeeper doesn't have any chance. Terrific goal!";
        bookGoal();
        raiseSkill(kSpeed, 2);
    }
}

void action::losab_Click(int Index) {
    Game& g = game;
    hidePair(losab);
    const double clever = skill(g, kCleverness);
    if (Index == 0) {
        const double v = Int(clever * CInt(2 * freshDraw(g) + 1));
        if (v > 60) {
            ergb.Caption = "Terrific center pass.";
            teammateFinishes(*this, losab, "Your teammate scores! Goooaaal!", "Your co-player misses. ");
        } else {
            ergb.Caption = "Your pass is too long, the keeper saves.";
            Image13.Visible = false;
            Image22.Visible = true;
            ergc.Caption = "The fans are upset.";
            raisePopularity(g.Form4().fabo, -1);
        }
        return;
    }
    was.Caption = "Offside trap is overrun.";
    erg.Caption = "You suddenly start sprinting.";
    clearResultLines(*this);
    // Speed always counts; cleverness only when the feint is bought.
    g.rnd.Randomize();
    const double m1 = CInt(g.rnd.Rnd() + 1);
    const double m2 = CInt(g.rnd.Rnd() + 1);
    const double m3 = CInt(g.rnd.Rnd() + 0.2);
    const double v = Int(skill(g, kSpeed) * m1 + Int(clever * m2) * m3);
    if (v < 120) {
        ergb.Caption = "The opponents don't buy into your feint and catch up with you!";
        ergc.Caption = "You should have passed the ball.";
        lowerSkillFromLeast(kSpeed, 2, 15);
        return;
    }
    ergb.Caption = "You are too fast for the defense to catch up, the keeper is your only remaining obstacle.";
    if (freshDraw(g) <= 0.6) {
        ergc.Caption = "The keeper cuts down the angle and clears the situation.";
        Image13.Visible = false;
        Image22.Visible = true;
    } else {
        ergc.Caption = "The goalkeeper doesn't have any chance. GOOAL!";
        bookGoal(GoalPicture::AfterScore);
        raiseSkill(kSpeed, 2);
    }
}

void action::losfo_Click(int Index) {
    Game& g = game;
    hidePair(losfo);
    if (Index == 1) {
        handOver(*this, losfo, 2, "Free kick", "You calmly lay down the ball in preparation for your shot.");
        clearResultLines(*this);
        Check1.Visible = false;
        return;
    }
    erga.Caption = "You trap the ball quickly, then you shoot.";
    g.rnd.Randomize();
    const double m1 = CInt(g.rnd.Rnd() + 1);
    const double m2 = CInt(g.rnd.Rnd() + 0.3);
    const double v = CInt(skill(g, kCleverness) * m1) * m2;
    if (v < 60) {
        ergc.Caption = "You shoot past the goal again - the fans are upset.";
        Image3.Visible = true;
        raisePopularity(g.Form4().fabo, -1);
        return;
    }
    if (freshDraw(g) <= 0.6) {
        ergb.Caption = "The keeper saves without any trouble.";
        ShowScene(0);
    } else {
        ergb.Caption = "The keeper startedly looks after the ball. Goooaaal!";
        ergc.Caption = "A striker-fox. Goooaaal!";
        goalCountMatch();
        goalCountSeason();
        goalScore();
        goalPicture();
        goalCountCareer();
        goalResultLine();
        goalSound();
        goalCareerScore();
        raiseSkill(kCleverness, 2);
    }
}

} // namespace ks
