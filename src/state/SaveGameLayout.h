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
// A file that breaks one is refused as damaged. The range is what play
// reaches and cannot cross, so a file that loads plays on and saves a file
// that loads; where it depends on another field (the week's competition, the
// match day, the player's age) the rule says how. Money is the exception:
// play holds it to a ceiling, and a file of any size loads held there.

#include <algorithm>
#include <array>
#include <limits>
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
#include "week/SpecialWeeks.h"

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

// Fields whose value another field's range depends on. The checker notes
// them in a first pass over the file, so a range may depend on a line before
// or after its own, and judges them before the lines that depend on them: a
// damaged key is named itself, never the line whose range it spoils. It
// judges the keys in this order, so a key's own range depends only on keys
// before it.
enum class Key { None, Age, Competition, MatchDay, EuropeanWeeks, EuropeanRound, EuropeanTies, WeekNumber, Count };

struct Known {
    std::array<double, static_cast<size_t>(Key::Count)> value{};
    constexpr double operator[](Key k) const { return value[static_cast<size_t>(k)]; }
};

// A tighter top of a range, from other fields of the file and the league's
// last club index G, with the case it applies in for the message; and where
// play keeps one, a higher bottom. Where the two cross, nothing fits.
struct Top {
    double hi;
    const char* when;
    double lo = -std::numeric_limits<double>::infinity();
};
using TopOf = Top (*)(const Known&, int G);

// Whether a line must hold a rule's word (or must not), from other fields of
// the file, with the case it applies in for the message.
struct Due {
    bool word;
    const char* when;
};
using DueOf = Due (*)(const Known&, int G);

// What a line must hold beyond its kind, and what the field is, for the
// message that names a line breaking it.
struct Rule {
    enum Kind { Any, Number, Named, Word } kind = Any;
    double lo = 0, hi = 0;
    bool whole = false;   // no fraction (a text line; a 16-bit line is rounded anyway)
    bool orEmpty = false; // an empty line passes too (a variable never assigned)
    const char* what = "";
    bool held = false;    // any number passes and loads held within lo to hi
    Key key = Key::None;  // the checker notes the line's number under this key
    TopOf top = nullptr;  // a top that depends on other fields
    const char* word = ""; // Word: the text the line holds, or holds not, as `due` says
    DueOf due = nullptr;

    constexpr Rule as(Key k) const {
        Rule r = *this;
        r.key = k;
        return r;
    }
    constexpr Rule upTo(TopOf t) const {
        Rule r = *this;
        r.top = t;
        return r;
    }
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
// A text that must be `word` where `due` says so, and anything else where not.
constexpr Rule WordWhere(const char* what, const char* word, DueOf due) {
    return {Rule::Word, 0, 0, false, false, what, false, Key::None, nullptr, word, due};
}
// A number of any size that loads held within lo to hi: play holds the
// field there, and files of earlier versions may hold more.
constexpr Rule Held(const char* what, double lo, double hi) { return {Rule::Number, lo, hi, false, false, what, true}; }

// The bank account and the depot loads held to the ceiling play holds them
// to; the fortune, their sum with the property, to the ceiling of a money
// line. The next look at the private screen sums the fortune again.
inline constexpr double AccountLimit = AccountCeiling;
inline constexpr double MoneyLimit = MoneyCeiling;
// Scores come from goals and fortune; no career comes near a trillion.
inline constexpr double ScoreLimit = 1e12;
// The career score's parts. Goals, titles, the wife and the children bring a
// career nowhere near a billion points. A file of any size loads held there:
// a part only grows in play, and held it cannot carry the week's score sum
// out of its range. The fortune's part is held beside the fourteen others, so
// play writes it within the 32-bit range widened by what they can hold; the
// fortune's line, later in the file, writes it anew.
inline constexpr double PartLimit = 1e9;
inline constexpr double FortunePartLimit = 2147483648.0 + 14 * PartLimit;
// Starting ages are 17 to 22 and no player is kept on past 38; the margin
// is for files of earlier versions.
inline constexpr double YoungestAge = 15, OldestAge = 45;
// The table is sorted over the point values 120 down to 0: a club outside
// them is never listed. A season gives at most 117 points.
inline constexpr double MostPoints = 120;
// A ban or an injury keeps the player out for a few weeks, never a season.
inline constexpr double LongestAbsence = 50;

// The tops that depend on other fields. A season and an age go up together
// at each season end, and a career starts at 17 or later in season 1.
inline constexpr Top SeasonTop(const Known& k, int) { return {k[Key::Age] - (YoungestAge - 1), "at the player's age"}; }
// The season ends in the league week of match day 2G + 1; a cup or European
// week after the last league match day stands one above it. The code is
// compared as noted: a number no 16-bit field holds is noted as an infinity,
// which no whole type takes.
inline constexpr Top MatchDayTop(const Known& k, int G) {
    const double c = k[Key::Competition];
    if (c == static_cast<double>(Competition::Cup) || c == static_cast<double>(Competition::European))
        return {2.0 * G + 1, "in a cup or European week"};
    return {2.0 * G, "in a league or national week"};
}
// A league week books at most 3 points a club and a yellow card or none,
// and moves the match day on by one; both start the season at 0.
inline constexpr Top PointsTop(const Known& k, int) { return {3 * k[Key::MatchDay], "by the match day"}; }
inline constexpr Top CardsTop(const Known& k, int) { return {k[Key::MatchDay], "by the match day"}; }
// A European tie is played in the week it is set up for: in a European week
// the week's own tie is still to come. The ties of the season before are
// cleared only in the new season's first week, whatever the weeks set up.
inline constexpr double MostEuropeanTies = 7;
inline constexpr Top EuropeanTiesTop(const Known& k, int) {
    if (k[Key::MatchDay] == 0) return {MostEuropeanTies, ""};
    if (k[Key::Competition] == static_cast<double>(Competition::European))
        return {k[Key::EuropeanWeeks] - 1, "in a European week, by the European weeks set up"};
    return {k[Key::EuropeanWeeks], "by the European weeks set up"};
}
// A Champions-league group round is two matches in one European week, so at
// most 6 points and one European tie; the group has three rounds. The points
// stay within 6 a tie played, and leave 6 for each group round still to come:
// the week's own, where the number of its European match says a group round,
// and each round the European round has not reached. The season end clears
// the points, but the ties of the season before are cleared only in the new
// season's first week: until then there are none.
inline constexpr double GroupRounds = 3;
inline constexpr Top GroupPointsTop(const Known& k, int) {
    if (k[Key::MatchDay] == 0) return {0, "before the season's first match day"};
    double toCome = std::max(0.0, GroupRounds - k[Key::EuropeanRound]);
    if (k[Key::Competition] == static_cast<double>(Competition::European) && k[Key::WeekNumber] <= GroupRounds) ++toCome;
    const double byRounds = 6 * (GroupRounds - toCome);
    if (byRounds < 6 * k[Key::EuropeanTies]) return {byRounds, "by the group rounds still to come"};
    return {6 * k[Key::EuropeanTies], "by the European ties played"};
}
// A cup round comes in the week after each cup match day while the club is
// in the cup, so the round never runs ahead of the cup match days the season
// has passed: the rounds still to come keep it within its last.
inline constexpr Top CupRoundTop(const Known& k, int) {
    double passed = 0;
    for (int day : CupWeeks)
        if (day < k[Key::MatchDay]) ++passed;
    return {passed, "by the match day"};
}
// Setting up a European week moves the next European match day on, so in
// one it is at least 1.
inline constexpr double MostEuropeanWeeks = 7;
inline constexpr Top EuropeanWeeksTop(const Known& k, int) {
    if (k[Key::Competition] == static_cast<double>(Competition::European)) return {MostEuropeanWeeks, "in a European week", 1};
    return {MostEuropeanWeeks, ""};
}
// The European round goes up with each European week the season has set up,
// so the weeks still to come keep it within its last; a European week has its
// round set up.
inline constexpr Top EuropeanRoundTop(const Known& k, int) {
    if (k[Key::Competition] == static_cast<double>(Competition::European))
        return {k[Key::EuropeanWeeks], "in a European week, by the European weeks set up", 1};
    return {k[Key::EuropeanWeeks], "by the European weeks set up"};
}
// The table's caption of the week's match says "match day" in a league week
// and nowhere else: a cup, European or national week sets its own, and the
// next league day is set up one below the counter only when it reads
// otherwise. The season starts on "match day" whatever the week's code, the
// summer tournament's national included.
inline constexpr Due LeagueWeekDue(const Known& k, int) {
    if (k[Key::Competition] == static_cast<double>(Competition::League) || k[Key::MatchDay] == 0)
        return {true, "in a league week or before the season's first match day"};
    return {false, "in a cup, European or national week after the season's first match day"};
}

// Lines 4 to 369 + 5N: everything of the first file version after the header.
template <class S> void walkBlock1(Game& g, S& s, int G) {
    using std::size_t;
    s.num(KS_FIELD(g.saison().letztechance), Within("the board's last chance", 0, 1));
    s.text(KS_FIELD(g.frmMDI().Label2.Caption), Named("the player's name"));
    s.text(KS_FIELD(g.frmMDI().Label3.Caption), Count("the player's age", YoungestAge, OldestAge).as(Key::Age));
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
    s.then([&] { g.national().faceForView(); });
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

    constexpr Rule part = Held("a career-score part", -PartLimit, PartLimit);
    s.text(KS_FIELD(g.Form6().score.Caption));
    s.text(KS_FIELD(g.Form6().scfr.Caption), part);
    s.text(KS_FIELD(g.Form6().scki.Caption), part);
    s.text(KS_FIELD(g.Form6().scve.Caption), Held("the fortune's part of the career score", -FortunePartLimit, FortunePartLimit));
    for (size_t c = 0; c < 4; ++c) s.text(KS_FIELD(g.Form6().scbu[c].Caption), part);
    // Each honour: the points it brought, a part, then how many were won.
    for (size_t i = 0; i < 2; ++i) {
        const Rule r = i == 0 ? part : Rule{};
        s.text(KS_FIELD(g.Form6().wm[i].Caption), r);
        s.text(KS_FIELD(g.Form6().euro[i].Caption), r);
        s.text(KS_FIELD(g.Form6().champ[i].Caption), r);
        s.text(KS_FIELD(g.Form6().uefa[i].Caption), r);
        s.text(KS_FIELD(g.Form6().meis[i].Caption), r);
        s.text(KS_FIELD(g.Form6().pok[i].Caption), r);
        s.text(KS_FIELD(g.Form6().konig[i].Caption), r);
        s.text(KS_FIELD(g.Form6().fuja[i].Caption), r);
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
    s.text(KS_FIELD(g.Form4().saison.Caption), Count("the season number", 1, 100).upTo(SeasonTop));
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

    for (size_t k = 0; k < 10; ++k)
        s.text(KS_FIELD(g.Form3().Label1[k].Caption),
               k == 6 ? WordWhere("the kind of the week's match", "match day", LeagueWeekDue) : Rule{});
    s.text(KS_FIELD(g.Form3().wetin.Caption));
    s.text(KS_FIELD(g.Form3().wetpo.Caption));
    s.flag(KS_FIELD(g.Form3().chpul.Visible));
    s.flag(KS_FIELD(g.Form3().chpu.Visible));
    s.text(KS_FIELD(g.Form3().chpu.Caption), Count("the Champions-league points", 0, 18).upTo(GroupPointsTop));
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
        s.item(KS_FIELD(g.Form3().punkteso), i, Count("a club's points", 0, MostPoints).upTo(PointsTop));
        s.item(KS_FIELD(g.Form3().punkte), i, Count("a club's points", 0, MostPoints).upTo(PointsTop));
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
    // The training holds each skill to 100, so a week's gain from a skill
    // anywhere in its range is as low as 5 times 900 below.
    s.num(KS_FIELD(g.Form1().dif), Within("the week's training gain", -4500, 100));
    s.flag(KS_FIELD(g.Form1().nTb.Visible));
    for (size_t k = 0; k < 7; ++k) {
        // The match-day start makes them the skills.
        s.text(KS_FIELD(g.Form1().nT[k].Caption), k < 6 ? Within("a skill", -1000, 1000) : Within("the skills' total", -7000, 7000));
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
        // The total is the sum of the skills, whatever the file says; every
        // change of a skill moves the total with it from here on. So is the
        // trained total: the match-day start makes it the skills' total, and
        // the next week's gain is a total less the other, so a total off its
        // sum would give a gain no week can.
        Form1& f1 = g.Form1();
        for (auto* skills : {&f1.Label3, &f1.nT}) {
            double total = 0;
            for (size_t k = 0; k < 6; ++k) total += (*skills)[k].Caption.num();
            if ((*skills)[6].Caption.num() != total) (*skills)[6].Caption = str(total);
        }
        // The coach's face for the saved week's gain, as the training verdict shows it.
        if (f1.dif >= 3) f1.Picture1.number = 2;
        if (f1.dif < 3) f1.Picture1.number = 4;
        if (f1.dif < 1) f1.Picture1.number = 1;
        if (f1.dif >= 6) f1.Picture1.number = 3;
        // The face is the verdict of a trained week: it shows while the
        // trained skills do, whatever week the running game was in.
        f1.Picture1.Visible = f1.nTb.Visible;
    });

    // The number of the week's match: the match day, the cup or European
    // round, or the national match's number.
    for (size_t k = 0; k < 7; ++k) s.text(KS_FIELD(g.Form2().Label2[k].Caption), k == 1 ? Rule{}.as(Key::WeekNumber) : Rule{});
    s.var(KS_FIELD(g.Form2().altst));
    s.text(KS_FIELD(g.Form2().Label1.Caption));
    s.text(KS_FIELD(g.Form2().aufg.Caption));
    s.text(KS_FIELD(g.Form2().tb.Caption));
    s.flag(KS_FIELD(g.Form2().ver));
    s.num(KS_FIELD(g.Form2().Spieltag), Within("the league match day", 0, 2 * G + 1).as(Key::MatchDay).upTo(MatchDayTop));
    s.num(KS_FIELD(g.Form2().a), Within("the own club's fixture offset", 0, 1));
    s.num(KS_FIELD(g.Form2().kader), Within("the national-team level", -1, 4));
    s.num(KS_FIELD(g.Form2().rueck), Within("the resignation from the national team", 0, 1));
    s.num(KS_FIELD(g.Form2().Spielart), Within("the competition of the week's match", Competition::League, Competition::National).as(Key::Competition));
    s.num(KS_FIELD(g.Form2().Runde), Within("the cup round", 0, 6).upTo(CupRoundTop));
    s.num(KS_FIELD(g.Form2().Rundeue), Within("the European round", 0, 7).as(Key::EuropeanRound).upTo(EuropeanRoundTop));
    s.num(KS_FIELD(g.Form2().gewp), Within("the cup place", 0, 1));
    s.num(KS_FIELD(g.Form2().ausf), Held("the matches still to sit out", 0, LongestAbsence));
    s.num(KS_FIELD(g.Form2().gesu), Within("the salary level", 0, 10));
    s.num(KS_FIELD(g.Form2().b), Within("the cup matches won", 0, 7));
    s.num(KS_FIELD(g.Form2().bue), Within("the European matches played", 0, MostEuropeanTies).as(Key::EuropeanTies).upTo(EuropeanTiesTop));
    s.num(KS_FIELD(g.Form2().cu), Within("the next European match day", 0, MostEuropeanWeeks).as(Key::EuropeanWeeks).upTo(EuropeanWeeksTop));
    s.num(KS_FIELD(g.Form2().gewue), Within("the European place", 0, 1));
    s.var(KS_FIELD(g.Form2().nat));
    s.num(KS_FIELD(g.Form2().gewna), Within("the national team's tournament place", 0, 1));

    for (size_t k = 6; k <= 8; ++k) s.whole(KS_FIELD(g.Form5().Label1[k].Caption), Held("money", -AccountLimit, AccountLimit));
    s.whole(KS_FIELD(g.Form5().Label1[9].Caption), Held("money", -MoneyLimit, MoneyLimit));
    s.text(KS_FIELD(g.Form5().Label1[11].Caption));
    // The private screen copies the age when it first opens, which may be
    // before the career starts; the season end brings it up to date.
    s.text(KS_FIELD(g.Form5().Label1[12].Caption), CountOrNone("the player's age", YoungestAge, OldestAge));
    s.text(KS_FIELD(g.Form5().Label1[15].Caption), Count("the number of children", 0, 10));
    s.text(KS_FIELD(g.Form5().Label1[16].Caption));
    s.text(KS_FIELD(g.Form5().karten.Caption), Count("the yellow cards", 0, LongestAbsence).upTo(CardsTop));
    s.text(KS_FIELD(g.Form5().injured[0].Caption));
    s.text(KS_FIELD(g.Form5().injured[1].Caption), Held("the matches still to sit out", 0, LongestAbsence));
    s.text(KS_FIELD(g.Form5().zuf.Caption));
    s.check(KS_FIELD(g.Form5().Check1.Value));
    s.check(KS_FIELD(g.Form5().Check2.Value));
    s.dbl(KS_FIELD(g.Form5().bank), Held("money", -AccountLimit, AccountLimit));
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
        f5.familyPictures();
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
