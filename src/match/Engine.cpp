// The match engine. One call plays minutes from the resume minute up to the
// next stop (an attack, a dive penalty, the end of a match part) and returns;
// everything it needs to go on lives in the match-day record, so every
// resumption of play is simply another call.

#include "chance/HZ.h"
#include "chance/action.h"
#include "life/Form5.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "season/Tournament.h"
#include "season/national.h"
#include "shell/sound.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

namespace {

using namespace PlayerStatus;

// Raises or lowers a caption holding a whole number.
void bump(Label& l, int by) { l.Caption = str(Int(l.Caption.num()) + by); }

// Statuses with which the final-phase pause goes straight on.
bool playsOnAtFinalPhase(const std::string& s) {
    for (const char* w : {OnTheStand, Barred, NewlyBarred, NewlyInjured, Injured, Replaced, Audience, OnTheField})
        if (s == w) return true;
    return false;
}

} // namespace

void Form2::start_Click() {
    // The player's "Go!": a press from under the paper or a break would start
    // a match the week has not set up.
    if (!start.Visible || waitsForAnotherScreen()) return;
    playOn();
}

void Form2::playOn() {
    Game& g = game;
    auto& mdi = g.frmMDI();
    if (kickoffCount < 1) {
        g.Form3().Label1[2].Caption = mdi.Label10.Caption;
        if (mdi.soundaus == 0) {
            SoundCue(g, 1);
            kickoffCount = sat16(kickoffCount + 1);
        }
    }
    Command1.Visible = false;
    Label2[12].Visible = true;
    cok.Visible = true;
    weiter.Visible = false;
    const int home = Label2[4].Caption == "home match" ? 5 : 0;
    if (hze.Value == 0) halftime = 45;
    start.Visible = false;

    const int last = halftime;
    for (double m = abc.num(); m <= last; m += 1) {
        matchMinute = m;
        g.rnd.Randomize();
        int e = CLng(g.rnd.Rnd() * 3000);
        if (minuteEvent(e)) return; // a dive penalty: the chance scene takes over
        g.rnd.Randomize();
        if (Int(g.rnd.Rnd() + 0.1) == 1) {
            attack(home);
            return;
        }
        abc = m;
        hze.Value = abc.num();
    }
    // The part's last minute has been played, or play resumed past it: either
    // way the part is over, and the bar shows where it ended, so the dispatch
    // below always finds its stop and no match can run on for ever.
    hze.Value = last;
    endOfPart();
}

bool Form2::minuteEvent(int e) {
    if (!(ausf < 1 && aufg.Caption == OnTheField)) return false;
    Game& g = game;
    const bool dives = g.Form1().schalb[0].Value;
    const bool league = Spielart == Competition::League;
    auto say = [&](int sound, const char* title, const char* text) {
        if (sound >= 0) SoundCue(g, sound);
        g.ui.msgBox(text, title);
    };
    auto& f4 = g.Form4();
    const char* diveRed = "You let yourself fall down within the penalty area, the referee shows you the red card for trying a dive.";
    const char* diveRedBlank = "You let yourself fall down within the penalty area, the referee shows you the red card for trying a dive. ";
    const char* divePenaltyText = "You let yourself fall down within the penalty area, the referee decides penalty.";

    if (e == 3000) {
        say(5, "Injury", "You got  injured");
        injure();
    } else if (e >= 10 && e <= 13) {
        say(22, "Injury", "Nasty foul, you're getting up again - been lucky.");
    } else if (e == 2994) {
        say(14, "dive", "You're being fouled within the penalty area, the referee shows you the red card for trying a dive. ");
        sendOff();
    } else if (e == 2894) {
        if (dives) {
            say(14, "dive", diveRed);
            sendOff();
        }
    } else if (e == 2694) {
        if (dives) {
            say(14, "dive", diveRedBlank);
            sendOff();
        }
    } else if (e == 2594 || e == 2494) {
        if (dives) {
            say(14, "dive", divePenaltyText);
            divePenalty();
            return true;
        }
    } else if (e == 2993) {
        say(2, "Defense", "You're successfully tackling an opponent within your penalty area, the fans celebrate you.");
        bump(f4.fabo, 1);
    } else if (e == 2992) {
        say(2, "Fighter", "You lose the ball. But you don't give up and fetch it back again. The fans celebrate you.");
        bump(f4.fabo, 1);
    } else if (e == 2991) {
        say(-1, "Team player", "You are a great team player, the coach notices that!");
        bump(f4.trbo, 1);
    } else if (e == 2990 || e == 2989) {
        say(15, "Well done", "You play out 3 opponents within your own half, then you lose the ball. The opposing team scores - coach and fans are upset!");
        bump(f4.trbo, -1);
        bump(f4.fabo, -1);
        bump(ta, 1);
    } else if (e == 2988) {
        say(15, "Tactics", "You play well, always in forward position. However, you were meant to play a winger. The coach is angry.");
        bump(f4.trbo, -1);
    } else if (e >= 0 && e <= 9) {
        if (league) card("fussing", "You get the yellow card due to fussings.", "fussing");
    } else if (e == 2940 || e == 2941) {
        if (league) card("fussing", "You get the yellow card due to foul.", "fussing");
    } else if (e == 2942) {
        if (league) card("foul", "You get the yellow card due to foul.", "fussing");
    } else if (e == 2943) {
        if (league) card("foul", "You get the yellow card due to foul.", "foul");
    }
    return false;
}

void Form2::injure() {
    Game& g = game;
    auto& f1 = g.Form1();
    auto& f5 = g.Form5();
    aufg.Caption = NewlyInjured;
    f5.injured[0].Caption = "injured";
    // At least one match, as every other injury: a low skill total would
    // otherwise give none, and the weeks out would count on below 0.
    ausf = sat16(std::max<int32_t>(1, CLng(val(f1.Label3[6].Caption.str()) / 100)));
    f5.injured[1].Caption = str(ausf);
    f1.Command1.Enabled = false;
    for (size_t i = 0; i <= 4; ++i) f1.UpDown1[i].Enabled = false;
}

void Form2::sendOff() {
    aufg.Caption = NewlyBarred;
    // Only a league match carries a ban into the next week.
    if (Spielart == Competition::League) {
        auto& f5 = game.Form5();
        f5.injured[0].Caption = "barred";
        ausf = 1;
        f5.injured[1].Caption = "1";
    }
}

void Form2::card(const char* yellowTitle, const char* yellowText, const char* redTitle) {
    Game& g = game;
    SoundCue(g, 14);
    auto& f5 = g.Form5();
    if (matchYellows == 1) {
        g.ui.msgBox("You get the red card after 2 yellows and are barred from the next match.", redTitle);
        aufg.Caption = NewlyBarred;
        f5.injured[0].Caption = "barred";
        ausf = 1;
        f5.injured[1].Caption = "1";
        f5.karten.Caption = str(val(f5.karten.Caption.str()) - 1);
    } else {
        g.ui.msgBox(yellowText, yellowTitle);
        f5.karten.Caption = str(val(f5.karten.Caption.str()) + 1);
    }
    matchYellows = sat16(matchYellows + 1);
}

void Form2::divePenalty() {
    auto& act = game.action();
    act.was.Caption = "Penalty kick (after dive)";
    act.wasi = 1;
    cf.Caption = Label2[2].Caption;
    act.erg.Caption = "The audience waits for the penalty shot.";
    act.Check1.Visible = true;
    chance = sat16(chance + 1);
    act.Label1[1].Caption = str(chance);
    for (auto& zone : act.Image16) zone.Enabled = true;
    // The penalty is the pending chance: offering the chance button as well
    // would play a second one and move the resume minute on.
    cok.Visible = false;
    ShowAtCorner(game, act);
}

void Form2::attack(int homeBonus) {
    Game& g = game;
    g.rnd.Randomize();
    const int own = clampedInt(val(Label2[5].Caption.str()));
    // Strong league clubs are held back a little, so the table stays open.
    int damping = 0;
    if (Spielart == Competition::League && own >= 55) damping = static_cast<int>(Int((own - 55) / 2.0)) + 1;
    double r1 = g.rnd.Rnd();
    double r2 = g.rnd.Rnd();
    double v = Int(val(Label2[5].Caption.str()) + homeBonus - damping) * (r2 + 0.5) -
               Int(val(Label2[6].Caption.str())) * (r1 + 0.5);
    if (v <= 0) {
        cf.Caption = Label2[3].Caption;
        chanceSide = 1;
    } else {
        cf.Caption = Label2[2].Caption;
        chanceSide = 0;
    }
    cok.Visible = true;
    hze.Value = abc.num();
}

void Form2::endOfPart() {
    const double bar = hze.Value;
    if (bar == 45) return halfTimePause();
    if (bar == 75) return finalPhasePause();
    if (bar == 30 && game.HZ().Label5.Caption == "overtime") return endOfExtraTime();
    if (bar == 90) return fullTime();
}

// ---- pauses ----------------------------------------------------------------

void Form2::comeOn() {
    aufg.Caption = OnTheField;
    auto& f4 = game.Form4();
    size_t c = static_cast<size_t>(std::clamp<int>(Spielart, 0, 3));
    f4.spi[c].Caption = str(roundHalfEven(f4.spi[c].Caption.num() + 1));
    f4.spito[c].Caption = str(roundHalfEven(f4.spito[c].Caption.num() + 1));
}

void Form2::fansDemand() {
    Game& g = game;
    auto& hz = g.HZ();
    hz.Label1.Caption = "The fans demand your substitution.";
    g.rnd.Randomize();
    if (CLng(g.rnd.Rnd()) == 1) {
        comeOn();
        hz.Label1.Caption = hz.Label1.Caption + " You are being substituted.  ! ";
    } else {
        hz.Label1.Caption = hz.Label1.Caption + " The coach doesn't react! ";
    }
}

void Form2::fillScoreBox() {
    auto& hz = game.HZ();
    hz.hb[0].Caption = Label2[2].Caption;
    hz.hb[1].Caption = Label2[3].Caption;
    hz.aa.Caption = ta.Caption;
    hz.ab.Caption = tb.Caption;
}

void Form2::showBetweenParts(const char* title) {
    auto& hz = game.HZ();
    hz.Label5.Caption = title;
    hz.Left = 0;
    hz.Top = 0;
    fillScoreBox();
    game.show(hz);
}

void Form2::halfTimePause() {
    Game& g = game;
    const bool bench = aufg.Caption == OnTheBench;
    const bool leading = val(ta.Caption.str()) < val(tb.Caption.str());
    if (!leading && bench) {
        comeOn();
        g.HZ().Label1.Caption = "You are being substituted. ";
    } else if (leading) {
        g.rnd.Randomize();
        int y = CLng(g.rnd.Rnd() * 100);
        if (y <= 20 && bench) {
            comeOn();
            g.HZ().Label1.Caption = "You are being substituted. ";
        } else if (bench && val(g.Form4().fabo.Caption.str()) >= 5) {
            fansDemand();
        }
    }
    showBetweenParts("halftime");
}

void Form2::finalPhasePause() {
    Game& g = game;
    halftime = 90;
    const bool bench = aufg.Caption == OnTheBench;
    const double own = val(tb.Caption.str()), opp = val(ta.Caption.str());
    const bool closeGame = own - 1 <= opp;   // a lead of at most one goal
    const bool runaway = own - 2 > opp;      // a lead of three or more
    if (playsOnAtFinalPhase(aufg.Caption)) {
        // Nothing left to play (a state no match reaches) would only come
        // back here; full time is the sound end of it.
        if (abc.num() > halftime) return fullTime();
        return playOn();
    }
    if (closeGame && bench) {
        comeOn();
        g.HZ().Label1.Caption = "You are being substituted. ";
        return showBetweenParts("Final phase");
    }
    if (runaway && bench && val(g.Form4().fabo.Caption.str()) >= 5) {
        fansDemand();
        return showBetweenParts("Final phase");
    }
    // A player left on the bench gets no screen: the match simply goes on,
    // instead of waiting on a chance button whose chance never happened.
    if (abc.num() > halftime) return fullTime();
    playOn();
}

// ---- full time, extra time, penalties -------------------------------------------

namespace {

// The national week is over: the next-match facts show the club again.
void clubBack(Form2& f2) {
    auto& f3 = f2.game.Form3();
    f3.Label1[3].Caption = f2.altst.text();
    f3.Label1[2].Caption = f2.game.frmMDI().Label10.Caption;
}

// Qualification points of one qualifier match with the player: 3, 1 or 0.
void bookQualifierPoints(Form2& f2) {
    const double own = val(f2.tb.Caption.str()), opp = val(f2.ta.Caption.str());
    auto& points = f2.game.national().punktena;
    bump(points, own > opp ? 3 : own == opp ? 1 : 0);
}

// A national match at full time. A match of the summer tournament is booked
// on the tournament screen. A friendly is one match; a qualifier week is two,
// each scored on its own.
void nationalFullTime(Form2& f2) {
    if (TournamentRunning(f2.game)) return TournamentFullTime(f2.game);
    auto& nat = f2.game.national();
    if (nat.freund.Caption == "friendly match") {
        f2.matchEnd();
        nat.nagegner[0].Caption = "-";
        nat.nagegner[1].Caption = "-";
        return clubBack(f2);
    }
    if (f2.uefavar.num() > 0) {
        f2.uefavar = f2.uefavar.num() - 1;
        f2.showBetweenParts("second leg");
        f2.nextPart(45, 0);
        clubBack(f2);
        bookQualifierPoints(f2);
        f2.tb.Caption = "0";
        f2.ta.Caption = "0";
        return;
    }
    bookQualifierPoints(f2);
    f2.matchEnd();
    nat.nagegner[0].Caption = "-";
    nat.nagegner[1].Caption = "-";
    clubBack(f2);
}

} // namespace

void Form2::matchEnd() {
    Label2[12].Visible = false;
    cf.Caption = "";
    weiter.Visible = false;
    cok.Visible = false;
    Command1.Visible = true;
}

void Form2::nextPart(int16_t minutes, double bar) {
    halftime = minutes;
    hze.Value = bar;
    matchMinute = 1;
    abc = 1;
}

bool Form2::championsGroupMatch() const {
    return Label2[0].Caption == "Champions league" && val(Label2[1].Caption.str()) <= 3;
}

void Form2::fullTime() {
    Game& g = game;
    SoundCue(g, 10);
    switch (Spielart) {
    case Competition::League:
        return matchEnd();
    case Competition::National:
        return nationalFullTime(*this);
    case Competition::European:
        if (uefavar.num() > 0) {
            // The second leg goes on from the first leg's score: the aggregate.
            uefavar = uefavar.num() - 1;
            showBetweenParts("second leg");
            return nextPart(45, 0);
        }
        if (tb.Caption == ta.Caption && !championsGroupMatch()) {
            showBetweenParts("overtime");
            return nextPart(30, 30);
        }
        return matchEnd();
    case Competition::Cup:
        if (tb.Caption == ta.Caption) {
            g.hide(*this);
            showBetweenParts("overtime");
            return nextPart(30, 0);
        }
        return matchEnd();
    default:
        return;
    }
}

void Form2::endOfExtraTime() {
    if (!(tb.Caption == ta.Caption)) {
        if (Spielart == Competition::National && TournamentRunning(game)) return TournamentAfterExtraTime(game);
        return matchEnd();
    }
    penaltyShootOut();
}

void Form2::penaltyShootOut() {
    Game& g = game;
    auto& hz = g.HZ();
    hz.Label5.Caption = "Penalty kick";
    g.rnd.Randomize();
    int x = CInt(g.rnd.Rnd() * 4);
    hz.Label2[2].Caption = Label2[2].Caption;
    hz.Label2[3].Caption = Label2[3].Caption;
    g.rnd.Randomize();
    int coin = CInt(g.rnd.Rnd());
    const double own = Int(val(tb.Caption.str())), opp = Int(val(ta.Caption.str()));
    // A shoot-out is always won by exactly one goal: the winner scores x + 1.
    if (coin == 0) {
        hz.tb.Caption = str(own + x + 1);
        hz.ta.Caption = str(opp + x);
        hz.Label3.Caption = "Been lucky - you won!";
    } else {
        hz.ta.Caption = str(opp + x + 1);
        hz.tb.Caption = str(own + x);
        hz.Label3.Caption = "Bad luck - you lost!";
    }
    for (Label* l : {&hz.Label2[2], &hz.Label2[3], &hz.tb, &hz.ta, &hz.Label3}) l->Visible = true;
    hz.hb[0].Caption = Label2[2].Caption;
    hz.hb[1].Caption = Label2[3].Caption;
    hz.aa.Caption = hz.ta.Caption;
    hz.ab.Caption = hz.tb.Caption;
    hz.Left = 0;
    hz.Top = 0;
    g.hide(*this);
    g.show(hz);
}

} // namespace ks
