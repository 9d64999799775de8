#pragma once
// The order of the saved game's lines, written once and walked three ways:
// by the writer (encode each field), by the checker (does each line fit its
// field?) and by the loader (set each field). A sink gets one call per line
// with the kind of the field and a getter for it; the getter is called only
// by sinks that touch the game, and only when its line comes up, so screens
// come into being in the file's order, as they always have.
//
// Sink calls, one line each:
//   text(get)    caption or text label (HookedText&)
//   item(get, i) item i of a list (ListBox&)
//   num(get)     16-bit whole number (int16_t&)
//   dbl(get)     double (double&)
//   flag(get)    Enabled, Visible or option state (bool&)
//   check(get)   check-box value (HookedInt&)
//   var(get)     variable of no fixed type (Variant&)
//   whole(get)   skill or money caption, kept whole (HookedText&)
// and, taking no line:
//   then(step)   a step the loader runs at this point
//
// Fields that steer the game (an index into a table, a loop's count, the
// branch a week or a match takes) and numbers a career cannot outgrow carry
// a Rule as a further argument: what a line must hold there beyond its kind.
// Only the checker reads it; a file that breaks one is refused as damaged.

#include <string>
#include <string_view>

#include "chance/HZ.h"
#include "chance/erg.h"
#include "core/Game.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "life/depot.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "season/saison.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks::savegame {

#define KS_FIELD(expr) [&]() -> auto& { return (expr); }

// A text that is a number through and through, blanks anywhere allowed
// (" 17 ", "-700 ", "0.5", "1E3"); the empty text is none.
inline bool isNumberText(std::string_view t) {
    std::string s;
    for (char c : t)
        if (c != ' ' && c != '\t') s.push_back(c);
    size_t i = 0;
    auto digits = [&] {
        size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t n = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        n += digits();
    }
    if (n == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == s.size();
}

// Flag pictures 1 to 7 exist; another number leaves the flags as they are.
inline constexpr int FlagPictures = 7;

// What a line must hold beyond its kind, and what the field is, for the
// message that names a line breaking it.
struct Rule {
    enum Kind { Any, Number, Named } kind = Any;
    double lo = 0, hi = 0;
    bool whole = false;   // no fraction (a text line; a 16-bit line is rounded anyway)
    bool orEmpty = false; // an empty line passes too (a variable never assigned)
    const char* what = "";
};

// A number from lo to hi; fractions are rounded as the field's kind does.
constexpr Rule Within(const char* what, double lo, double hi) { return {Rule::Number, lo, hi, false, false, what}; }
// A caption holding a count or an age: a whole number from lo to hi.
constexpr Rule Count(const char* what, double lo, double hi) { return {Rule::Number, lo, hi, true, false, what}; }
// A variable that holds a number from lo to hi, or nothing yet.
constexpr Rule NumberOrNone(const char* what, double lo, double hi) { return {Rule::Number, lo, hi, false, true, what}; }
// The same, or nothing: a caption the career fills in only later.
constexpr Rule CountOrNone(const char* what, double lo, double hi) { return {Rule::Number, lo, hi, true, true, what}; }
// A name the career cannot do without.
constexpr Rule Named(const char* what) { return {Rule::Named, 0, 0, false, false, what}; }

// Money has no ceiling in play (the casino doubles a stake), but no career
// comes near a trillion.
inline constexpr double MoneyLimit = 1e12;
// Scores come from goals and fortune; no career comes near a trillion.
inline constexpr double ScoreLimit = 1e12;
// Starting ages are 17 to 22 and no player is kept on past 38; the margin
// is for files of earlier versions.
inline constexpr double YoungestAge = 15, OldestAge = 45;
// The table is sorted over the point values 120 down to 0: a club outside
// them is never listed. A season gives at most 117 points.
inline constexpr double MostPoints = 120;
// A ban or an injury keeps the player out for a few weeks, never a season.
inline constexpr double LongestAbsence = 50;

// Lines 4 to 369 + 5N: everything of the first file version after the header.
template <class S> void walkBlock1(Game& g, S& s, int G) {
    using std::size_t;
    s.num(KS_FIELD(g.saison().letztechance), Within("the board's last chance", 0, 1));
    s.text(KS_FIELD(g.frmMDI().Label2.Caption), Named("the player's name"));
    s.text(KS_FIELD(g.frmMDI().Label3.Caption), Count("the player's age", YoungestAge, OldestAge));
    s.text(KS_FIELD(g.frmMDI().Label8.Caption));
    s.text(KS_FIELD(g.frmMDI().Label10.Caption), Named("the player's club"));
    s.text(KS_FIELD(g.frmMDI().Label4.Caption));
    s.num(KS_FIELD(g.Formstart().landnr), Within("the number of the player's nation", 1, FlagPictures));
    s.then([&] {
        int n = g.Formstart().landnr;
        if (n < 1 || n > FlagPictures) return;
        g.frmMDI().Picture3.number = n;
        g.national().Picture1.number = n;
    });
    s.num(KS_FIELD(g.Formstart().nr), Within("the club index of the player's club", 0, G));

    s.text(KS_FIELD(g.national().nation.Caption));
    s.text(KS_FIELD(g.national().team.Caption));
    s.text(KS_FIELD(g.national().qual.Caption));
    s.text(KS_FIELD(g.national().wmem.Caption));
    s.text(KS_FIELD(g.national().freund.Caption));
    s.text(KS_FIELD(g.national().tel.Caption));
    s.text(KS_FIELD(g.national().nagegner[0].Caption));
    s.text(KS_FIELD(g.national().nagegner[1].Caption));
    s.text(KS_FIELD(g.national().punktena.Caption));
    s.text(KS_FIELD(g.national().butrainer.Caption));
    for (size_t k = 0; k < 3; ++k) s.flag(KS_FIELD(g.national().Command1[k].Enabled));

    s.text(KS_FIELD(g.erg().Label2[0].Caption));
    s.text(KS_FIELD(g.erg().ueber.Caption));
    s.text(KS_FIELD(g.erg().spa.Caption));
    s.text(KS_FIELD(g.erg().spaz.Caption));
    s.flag(KS_FIELD(g.erg().Command1.Visible));
    s.text(KS_FIELD(g.erg().frau.Caption));
    s.text(KS_FIELD(g.erg().priv.Caption));
    s.text(KS_FIELD(g.erg().fin.Caption));
    s.text(KS_FIELD(g.erg().sportl.Caption));

    for (size_t k = 0; k < 6; ++k) s.flag(KS_FIELD(g.Form7().Command1[k].Enabled));
    s.text(KS_FIELD(g.Form7().Label1.Caption));

    s.text(KS_FIELD(g.Form6().score.Caption));
    s.text(KS_FIELD(g.Form6().scfr.Caption));
    s.text(KS_FIELD(g.Form6().scki.Caption));
    s.text(KS_FIELD(g.Form6().scve.Caption));
    for (size_t c = 0; c < 4; ++c) s.text(KS_FIELD(g.Form6().scbu[c].Caption));
    for (size_t i = 0; i < 2; ++i) {
        s.text(KS_FIELD(g.Form6().wm[i].Caption));
        s.text(KS_FIELD(g.Form6().euro[i].Caption));
        s.text(KS_FIELD(g.Form6().champ[i].Caption));
        s.text(KS_FIELD(g.Form6().uefa[i].Caption));
        s.text(KS_FIELD(g.Form6().meis[i].Caption));
        s.text(KS_FIELD(g.Form6().pok[i].Caption));
        s.text(KS_FIELD(g.Form6().konig[i].Caption));
        s.text(KS_FIELD(g.Form6().fuja[i].Caption));
    }
    s.text(KS_FIELD(g.Form6().Label1[20].Caption));
    s.flag(KS_FIELD(g.Form6().Command1.Enabled));
    s.dbl(KS_FIELD(g.Form6().ascore), Within("the score of the last high-score update", -ScoreLimit, ScoreLimit));
    s.dbl(KS_FIELD(g.Form6().nscore), Within("the week's career score", -ScoreLimit, ScoreLimit));

    for (size_t c = 0; c < 4; ++c) {
        s.text(KS_FIELD(g.Form4().spi[c].Caption));
        s.text(KS_FIELD(g.Form4().spito[c].Caption));
        s.text(KS_FIELD(g.Form4().Tor[c].Caption));
        s.text(KS_FIELD(g.Form4().Torto[c].Caption));
    }
    s.text(KS_FIELD(g.Form4().saison.Caption), Count("the season number", 1, 100));
    s.text(KS_FIELD(g.Form4().prbo.Caption));
    s.text(KS_FIELD(g.Form4().nabo.Caption));
    s.text(KS_FIELD(g.Form4().trbo.Caption));
    s.text(KS_FIELD(g.Form4().fabo.Caption));
    for (int i = 0; i <= 12; ++i) {
        s.item(KS_FIELD(g.Form4().List1[3]), i);
        s.item(KS_FIELD(g.Form4().List1[2]), i);
        s.item(KS_FIELD(g.Form4().List1[1]), i);
        s.item(KS_FIELD(g.Form4().List1[0]), i);
    }

    for (size_t k = 0; k < 10; ++k) s.text(KS_FIELD(g.Form3().Label1[k].Caption));
    s.text(KS_FIELD(g.Form3().wetin.Caption));
    s.text(KS_FIELD(g.Form3().wetpo.Caption));
    s.flag(KS_FIELD(g.Form3().chpul.Visible));
    s.flag(KS_FIELD(g.Form3().chpu.Visible));
    s.text(KS_FIELD(g.Form3().chpu.Caption), Count("the Champions-league points", 0, 18));
    s.then([&] {
        // A caption that holds no number leaves the mirrored points as they are.
        const std::string& points = g.Form3().chpu.Caption;
        if (isNumberText(points)) g.HZ().champpunkt = CInt(val(points));
    });
    for (size_t k = 0; k < 7; ++k) {
        s.text(KS_FIELD(g.Form3().pogegner[k].Caption));
        s.text(KS_FIELD(g.Form3().intgegner[k].Caption));
    }
    for (int i = 0; i <= G; ++i) {
        s.item(KS_FIELD(g.Form3().tabver), i);
        s.item(KS_FIELD(g.Form3().punkteso), i, Count("a club's points", 0, MostPoints));
        s.item(KS_FIELD(g.Form3().punkte), i, Count("a club's points", 0, MostPoints));
        s.item(KS_FIELD(g.Form3().List1), i);
        s.item(KS_FIELD(g.Form3().List2), i);
    }
    for (int i = 0; i <= 44; ++i) {
        s.item(KS_FIELD(g.Form3().pokal), i);
        s.item(KS_FIELD(g.Form3().pokalst), i);
    }

    s.num(KS_FIELD(g.Form1().efit), Within("the fitness the training started with", 0, 100));
    s.num(KS_FIELD(g.Form1().tottrain), Within("the week's training points", 0, 100));
    s.num(KS_FIELD(g.Form1().bonusp), Within("the training bonus", 0, 100));
    s.num(KS_FIELD(g.Form1().tschuss), Within("points given to a skill", 0, 5));
    s.num(KS_FIELD(g.Form1().tschnell), Within("points given to a skill", 0, 5));
    s.num(KS_FIELD(g.Form1().ttor), Within("points given to a skill", 0, 5));
    s.num(KS_FIELD(g.Form1().tclever), Within("points given to a skill", 0, 5));
    s.num(KS_FIELD(g.Form1().tstandart), Within("points given to a skill", 0, 5));
    s.num(KS_FIELD(g.Form1().tfit), Within("the training points given", 0, 25));
    s.num(KS_FIELD(g.Form1().dif), Within("the week's training gain", -100, 100));
    s.flag(KS_FIELD(g.Form1().nTb.Visible));
    for (size_t k = 0; k < 7; ++k) {
        s.text(KS_FIELD(g.Form1().nT[k].Caption));
        s.flag(KS_FIELD(g.Form1().nT[k].Visible));
    }
    for (size_t k = 0; k < 5; ++k) s.flag(KS_FIELD(g.Form1().UpDown1[k].Enabled));
    s.flag(KS_FIELD(g.Form1().Command1.Enabled));
    s.flag(KS_FIELD(g.Form1().schalb[0].Value));
    s.flag(KS_FIELD(g.Form1().schalb[1].Value));
    s.text(KS_FIELD(g.Form1().punkte[7].Caption));
    s.text(KS_FIELD(g.Form1().bonus[0].Caption));
    s.text(KS_FIELD(g.Form1().train.Caption));
    s.text(KS_FIELD(g.Form1().Label4.Caption));
    for (size_t k = 0; k < 6; ++k) s.whole(KS_FIELD(g.Form1().Label3[k].Caption), Within("a skill", -1000, 1000));
    s.whole(KS_FIELD(g.Form1().Label3[6].Caption), Within("the skills' total", -7000, 7000));
    for (size_t k = 0; k < 5; ++k) s.text(KS_FIELD(g.Form1().Label5[k].Caption), Count("points given to a skill", 0, 5));
    s.text(KS_FIELD(g.Form1().Label5[5].Caption));
    s.then([&] {
        // The coach's face for the saved week's gain, as the training verdict shows it.
        Form1& f1 = g.Form1();
        if (f1.dif >= 3) f1.Picture1.number = 2;
        if (f1.dif < 3) f1.Picture1.number = 4;
        if (f1.dif < 1) f1.Picture1.number = 1;
        if (f1.dif >= 6) f1.Picture1.number = 3;
    });

    for (size_t k = 0; k < 7; ++k) s.text(KS_FIELD(g.Form2().Label2[k].Caption));
    s.var(KS_FIELD(g.Form2().altst));
    s.text(KS_FIELD(g.Form2().Label1.Caption));
    s.text(KS_FIELD(g.Form2().aufg.Caption));
    s.text(KS_FIELD(g.Form2().tb.Caption));
    s.flag(KS_FIELD(g.Form2().ver));
    s.num(KS_FIELD(g.Form2().Spieltag), Within("the league match day", 0, 2 * G + 1));
    s.num(KS_FIELD(g.Form2().a), Within("the own club's fixture offset", 0, 1));
    s.num(KS_FIELD(g.Form2().kader), Within("the national-team level", -1, 4));
    s.num(KS_FIELD(g.Form2().rueck), Within("the resignation from the national team", 0, 1));
    s.num(KS_FIELD(g.Form2().Spielart), Within("the competition of the week's match", Competition::League, Competition::National));
    s.num(KS_FIELD(g.Form2().Runde), Within("the cup round", 0, 6));
    s.num(KS_FIELD(g.Form2().Rundeue), Within("the European round", 0, 7));
    s.num(KS_FIELD(g.Form2().gewp), Within("the cup place", 0, 1));
    s.num(KS_FIELD(g.Form2().ausf), Within("the matches still to sit out", 0, LongestAbsence));
    s.num(KS_FIELD(g.Form2().gesu), Within("the salary level", 0, 10));
    s.num(KS_FIELD(g.Form2().b), Within("the cup matches won", 0, 7));
    s.num(KS_FIELD(g.Form2().bue), Within("the European matches played", 0, 7));
    s.num(KS_FIELD(g.Form2().cu), Within("the next European match day", 0, 7));
    s.num(KS_FIELD(g.Form2().gewue), Within("the European place", 0, 1));
    s.var(KS_FIELD(g.Form2().nat));
    s.num(KS_FIELD(g.Form2().gewna), Within("the national team's tournament place", 0, 1));

    for (size_t k = 6; k <= 9; ++k) s.whole(KS_FIELD(g.Form5().Label1[k].Caption), Within("money", -MoneyLimit, MoneyLimit));
    s.text(KS_FIELD(g.Form5().Label1[11].Caption));
    // The private screen copies the age when it first opens, which may be
    // before the career starts; the season end brings it up to date.
    s.text(KS_FIELD(g.Form5().Label1[12].Caption), CountOrNone("the player's age", YoungestAge, OldestAge));
    s.text(KS_FIELD(g.Form5().Label1[15].Caption), Count("the number of children", 0, 10));
    s.text(KS_FIELD(g.Form5().Label1[16].Caption));
    s.text(KS_FIELD(g.Form5().karten.Caption), Count("the yellow cards", 0, LongestAbsence));
    s.text(KS_FIELD(g.Form5().injured[0].Caption));
    s.text(KS_FIELD(g.Form5().injured[1].Caption), Count("the matches still to sit out", 0, LongestAbsence));
    s.text(KS_FIELD(g.Form5().zuf.Caption));
    s.check(KS_FIELD(g.Form5().Check1.Value));
    s.check(KS_FIELD(g.Form5().Check2.Value));
    s.dbl(KS_FIELD(g.Form5().bank), Within("money", -MoneyLimit, MoneyLimit));
    s.num(KS_FIELD(g.Form5().haus), Within("the home owned", 0, 4));
    s.num(KS_FIELD(g.Form5().auto_), Within("the car owned", 0, 3));
    s.num(KS_FIELD(g.Form5().flug), Within("the airplane owned", 0, 1));
    // The wife's contentment moves without a bound; its one reader takes any value.
    s.num(KS_FIELD(g.Form5().content));
    s.num(KS_FIELD(g.Form5().fit), Within("the fitness coach hired", 0, 1));
    s.var(KS_FIELD(g.Form5().fitge), NumberOrNone("the fitness coach's weekly cost", -700, 0));
    for (size_t k = 0; k <= 8; ++k) s.flag(KS_FIELD(g.Form5().Command1[k].Enabled));
    s.text(KS_FIELD(g.Form6().staver.Caption));
    s.then([&] {
        Form5& f5 = g.Form5();
        using namespace PrivatePicture;
        f5.Picture1[4].number = f5.flug > 0 ? Airplane : Empty;
        static constexpr int cars[4] = {Empty, SmallCar, FamilyCar, SportsCar};
        if (f5.auto_ >= 0 && f5.auto_ <= 3) f5.Picture1[0].number = cars[f5.auto_];
        static constexpr int homes[5] = {Empty, Condo, House, Villa, Castle};
        if (f5.haus >= 0 && f5.haus <= 4) f5.Picture1[1].number = homes[f5.haus];
        if (f5.Label1[15].Caption.num() >= 1) f5.Picture1[3].number = Child;
    });
}

// Lines 371 + 5N to 392 + 5N, after the second marker.
template <class S> void walkBlock2(Game& g, S& s) {
    using std::size_t;
    s.flag(KS_FIELD(g.Form5().Command1[9].Enabled));
    s.flag(KS_FIELD(g.Form5().Command1[10].Enabled));
    s.num(KS_FIELD(g.Form5().schmuck), Within("the jewelry owned", 0, 1));
    s.num(KS_FIELD(g.Form5().uhr), Within("the watch owned", 0, 1));
    s.then([&] {
        Form5& f5 = g.Form5();
        f5.Picture2[0].number = f5.schmuck > 0 ? PrivatePicture::Jewelry : PrivatePicture::Empty;
        f5.Picture2[1].number = f5.uhr > 0 ? PrivatePicture::Watch : PrivatePicture::Empty;
    });
    s.text(KS_FIELD(g.Form5().vakt.Caption));
    for (size_t k = 0; k < 4; ++k) {
        s.text(KS_FIELD(g.depot().stuck[k].Caption));
        s.text(KS_FIELD(g.depot().tkurs[k].Caption));
        s.text(KS_FIELD(g.depot().mkurs[k].Caption));
        s.text(KS_FIELD(g.depot().lkurs[k].Caption));
    }
    s.var(KS_FIELD(g.Form2().uefavar), NumberOrNone("the second leg pending", 0, 1));
}

// Line 394 + 5N, after the third marker.
template <class S> void walkBlock3(Game& g, S& s) { s.flag(KS_FIELD(g.Form5().Command3.Enabled)); }

#undef KS_FIELD

} // namespace ks::savegame
