#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "core/LineFile.h"
#include "core/Text.h"
#include "season/titel.h"
#include "state/SaveGame.h"
#include "state/SaveGameLayout.h"

namespace ks {

namespace {

using Lines = std::vector<std::string>;

bool isWord(const std::string& line, const char* word) {
    std::string t = trim(line);
    return std::equal(t.begin(), t.end(), word, word + std::char_traits<char>::length(word),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// A flag line: "True" or "False", or a number (true unless 0).
bool isFlag(const std::string& line) {
    return isWord(line, "true") || isWord(line, "false") || savegame::isNumberText(line);
}
bool flagOf(const std::string& line) {
    if (isWord(line, "true")) return true;
    if (isWord(line, "false")) return false;
    return val(line) != 0;
}

bool isWhole16(const std::string& line) {
    if (!savegame::isNumberText(line)) return false;
    double r = roundHalfEven(val(line));
    return r >= -32768 && r <= 32767;
}

// What is wrong with a line that breaks its field's rule; empty when it keeps it.
// `held` is the number the field would hold, for a kind that rounds the line;
// `known` the fields a range may depend on, and G the league's last index.
std::string misfit(const std::string& line, const savegame::Rule& r, std::optional<double> held,
                   const savegame::Known& known, int G) {
    using savegame::Rule;
    if (r.kind == Rule::Any) return {};
    if (r.kind == Rule::Named) return line.empty() ? std::string("is empty where a saved game holds ") + r.what : "";
    if (r.kind == Rule::Word) {
        const savegame::Due d = r.due(known, G);
        if ((line == r.word) == d.word) return {};
        std::string shown = line.size() > 30 ? line.substr(0, 30) + "..." : line;
        return "holds \"" + shown + "\" where a saved game holds " + r.what + ", " + (d.word ? "" : "another than ") +
               "\"" + r.word + "\" " + d.when;
    }
    if (r.orEmpty && line.empty()) return {};
    double lo = r.lo, hi = r.hi;
    const char* when = "";
    if (r.top) {
        const savegame::Top t = r.top(known, G);
        if (t.hi < hi || t.lo > lo) {
            hi = std::max(r.lo, std::min(hi, t.hi));
            lo = std::max(lo, t.lo);
            when = t.when;
        }
    }
    if (savegame::isNumberText(line)) {
        if (r.held) return {};
        const double v = held.value_or(val(line));
        if (v >= lo && v <= hi && (!r.whole || v == std::floor(v))) return {};
    }
    std::string shown = line.size() > 30 ? line.substr(0, 30) + "..." : line;
    return "holds \"" + shown + "\" where a saved game holds " + r.what + ", a " + (r.whole ? "whole " : "") +
           "number from " + str(lo) + " to " + str(hi) + (*when ? std::string(" ") + when : "") +
           (r.orEmpty ? " or nothing" : "");
}

// Walks a part of the file without touching the game and notes the first
// line that does not fit its field. The first walk only notes the fields that
// ranges depend on; the next judges each line. When the first line it finds
// wrong has a rule that depends on those fields, they are judged on their
// own, one key a walk in the order of the keys, so a key is judged only
// after those its own range depends on: a damaged key is named itself, not
// the line whose range it spoils.
struct LineChecker {
    using Rule = savegame::Rule;
    enum class Pass { Note, All, OneKey };
    const Lines& lines;
    savegame::Known& known;
    int G = 17;
    Pass pass = Pass::Note;
    savegame::Key judged = savegame::Key::None; // the key a OneKey walk judges
    size_t pos = 0;
    size_t bad = 0;  // 1-based line number of the first misfit, 0 while all fit
    std::string why; // what is wrong with it, when its field has a rule
    bool dependent = false; // its rule depends on other fields

    const std::string& next() { return lines[pos++]; }
    void expect(bool fits) {
        if (!fits && bad == 0 && pass == Pass::All) bad = pos; // pos already points past the line
    }
    // The line just read against its field's rule.
    void keep(const Rule& r, const std::string& line, std::optional<double> held = std::nullopt) {
        const bool key = r.key != savegame::Key::None;
        if (pass == Pass::Note) {
            if (key && savegame::isNumberText(line)) known.value[static_cast<size_t>(r.key)] = held.value_or(val(line));
            return;
        }
        if (pass == Pass::OneKey && r.key != judged) return;
        if (bad) return;
        std::string wrong = misfit(line, r, held, known, G);
        if (wrong.empty()) return;
        bad = pos;
        why = std::move(wrong);
        dependent = r.top || r.due;
    }
    template <class F> void text(F, const Rule& r = {}) { keep(r, next()); }
    template <class F> void item(F, int, const Rule& r = {}) { keep(r, next()); }
    template <class F> void var(F, const Rule& r = {}) { keep(r, next()); }
    template <class F> void whole(F, const Rule& r = {}) { numberLine(r); }
    template <class F> void dbl(F, const Rule& r = {}) { numberLine(r); }
    // A 16-bit field holds the line rounded; its rule judges that value. A
    // ranged line that is no number, or none a 16-bit field holds, is named
    // with its range like any other misfit.
    template <class F> void num(F, const Rule& r = {}) {
        const std::string& l = next();
        if (r.held && savegame::isNumberText(l)) return keep(r, l);
        if (isWhole16(l)) return keep(r, l, CInt(val(l)));
        if (r.kind == Rule::Number && savegame::isNumberText(l)) return keep(r, l, val(l) < 0 ? -HUGE_VAL : HUGE_VAL);
        if (r.kind == Rule::Number) return keep(r, l);
        expect(false);
    }
    template <class F> void flag(F) { expect(isFlag(next())); }
    template <class F> void check(F) {
        const std::string& l = next();
        expect(savegame::isNumberText(l) && (CInt(val(l)) == 0 || CInt(val(l)) == 1));
    }
    template <class F> void then(F) {}

private:
    void numberLine(const Rule& r) {
        const std::string& l = next();
        const bool number = savegame::isNumberText(l);
        if (!number && r.kind == Rule::Number) return keep(r, l);
        expect(number);
        if (number) keep(r, l);
    }
};

// No number of a career comes past the ceiling of money, the largest any
// caption shows exactly. A larger number can only come from a hand-edited or
// damaged file; it is held at that bound where it enters, so that no sum the
// game makes of it runs into infinity or past what the number rules can read back.
constexpr double FileNumberLimit = MoneyCeiling;

double bounded(double v) { return std::clamp(v, -FileNumberLimit, FileNumberLimit); }

// A line that is a number beyond the bound becomes the bound; any other line
// (names, words, numbers in range) stays exactly as written.
std::string bounded(const std::string& line) {
    if (!savegame::isNumberText(line) || std::fabs(val(line)) <= FileNumberLimit) return line;
    return str(bounded(val(line)));
}

// A number held within the range of a rule that holds; any other as it is.
double heldBy(const savegame::Rule& r, double v) { return r.held ? std::clamp(v, r.lo, r.hi) : v; }

// Sets every field from its line. Only runs on a file the checker passed.
struct LineReader {
    using Rule = savegame::Rule;
    const Lines& lines;
    size_t pos = 0;

    const std::string& next() { return lines[pos++]; }
    template <class F> void text(F get, const Rule& r = {}) { get() = heldText(r, next()); }
    template <class F> void item(F get, int i, const Rule& r = {}) { get().SetList(i, heldText(r, next())); }
    template <class F> void var(F get, const Rule& = {}) { get() = Variant(bounded(next())); }
    // Skills and money are whole numbers; money can outgrow an `int`.
    template <class F> void whole(F get, const Rule& r = {}) { get() = str(Int(heldBy(r, bounded(val(next()))))); }
    template <class F> void dbl(F get, const Rule& r = {}) { get() = heldBy(r, bounded(val(next()))); }
    template <class F> void num(F get, const Rule& r = {}) { get() = CInt(heldBy(r, bounded(val(next())))); }
    template <class F> void flag(F get) { get() = flagOf(next()); }
    template <class F> void check(F get) { get() = CInt(val(next())); }
    template <class F> void then(F step) { step(); }

private:
    static std::string heldText(const Rule& r, const std::string& line) {
        if (!r.held || !savegame::isNumberText(line)) return bounded(line);
        const double v = bounded(val(line));
        return heldBy(r, v) == v ? bounded(line) : str(heldBy(r, v));
    }
};

// Which layout a file has and where its parts start (0-based line indices).
struct Plan {
    bool oldest = false; // no first marker and no league size: an 18-club German league
    int G = 17;
    size_t block1 = 0;
    size_t block2 = 0; // 0 when the file ends after block 1
    size_t block3 = 0; // 0 when it ends after block 2
};

constexpr size_t Block2Lines = 22;

size_t block1Lines(int G) { return static_cast<size_t>(366 + 5 * (G + 1)); }

std::string lineNo(size_t k) { return "line " + std::to_string(k); }

// Checks the whole file against its layout before anything is applied.
std::optional<std::string> planFor(Game& game, const Lines& lines, Plan& plan) {
    if (lines.empty()) return std::string("the file is empty");
    if (lines[0] == SaveGameMarker) {
        if (lines.size() < 3) return std::string("the file ends after ") + lineNo(lines.size());
        if (!isWhole16(lines[1])) return std::string("the league size on line 2 is not a number");
        int G = CInt(val(lines[1]));
        if (G != 17 && G != 19)
            return "its league has " + std::to_string(G + 1) + " clubs; a league has 18 or 20";
        plan.G = G;
        plan.block1 = 3;
    } else {
        plan.oldest = true;
        plan.G = 17;
        plan.block1 = 0;
    }
    auto walk = [&](size_t from, size_t count, auto body) -> std::optional<std::string> {
        if (lines.size() < from + count)
            return "the file ends after " + lineNo(lines.size()) + "; its layout needs " +
                   std::to_string(from + count) + " lines";
        savegame::Known known;
        LineChecker c{lines, known, plan.G, LineChecker::Pass::Note, savegame::Key::None, from, 0, {}};
        auto judge = [&](LineChecker::Pass pass, savegame::Key key = savegame::Key::None) {
            c.pass = pass;
            c.judged = key;
            c.pos = from;
            body(c);
        };
        judge(LineChecker::Pass::Note);
        judge(LineChecker::Pass::All);
        if (c.dependent) {
            const size_t bad = c.bad;
            std::string why = std::move(c.why);
            c.bad = 0;
            c.why.clear();
            for (int k = 1; k < static_cast<int>(savegame::Key::Count) && !c.bad; ++k)
                judge(LineChecker::Pass::OneKey, static_cast<savegame::Key>(k));
            if (!c.bad) {
                c.bad = bad;
                c.why = std::move(why);
            }
        }
        if (c.bad && !c.why.empty()) return lineNo(c.bad) + " " + c.why;
        if (c.bad) return lineNo(c.bad) + " does not hold what a saved game holds there";
        return std::nullopt;
    };
    if (auto e = walk(plan.block1, block1Lines(plan.G), [&](LineChecker& c) { savegame::walkBlock1(game, c, plan.G); }))
        return e;
    size_t end = plan.block1 + block1Lines(plan.G);
    if (end < lines.size() && lines[end] == SaveGameMarker) {
        plan.block2 = end + 1;
        if (auto e = walk(plan.block2, Block2Lines, [&](LineChecker& c) { savegame::walkBlock2(game, c); })) return e;
        end = plan.block2 + Block2Lines;
        if (end < lines.size() && lines[end] == SaveGameMarker) {
            plan.block3 = end + 1;
            if (auto e = walk(plan.block3, 1, [&](LineChecker& c) { savegame::walkBlock3(game, c); })) return e;
        }
    }
    return std::nullopt;
}

void fillPlaces(ListBox& places, int G) {
    places.Clear();
    for (int i = 1; i <= G + 1; ++i) places.AddItem(std::to_string(i));
}

void apply(Game& g, const Lines& lines, const Plan& plan) {
    g.Formstart().Combo1.Clear();
    // The training screen trains a week when it first opens, and that moves
    // the club coach's popularity. Opened midway through the file it would
    // spoil the popularity just read, so it opens before anything is read.
    g.Form1();
    for (ListBox* l : {&g.Form3().List1, &g.Form3().List2, &g.Form3().tabver, &g.Form3().List3, &g.Form3().List4,
                       &g.Form3().pokal, &g.Form3().pokalst, &g.Form3().punkteso})
        l->Clear();

    if (plan.oldest) {
        g.LeagueLastIndex = 17;
        fillPlaces(g.Form3().List5, 17);
        g.Formstart().land = "Germany";
    } else {
        g.LeagueLastIndex = CInt(val(lines[1]));
        fillPlaces(g.Form3().List5, g.LeagueLastIndex);
        g.Formstart().land = lines[2];
    }
    const int G = g.LeagueLastIndex;

    LineReader r{lines, plan.block1};
    savegame::walkBlock1(g, r, G);

    if (plan.block2) {
        r.pos = plan.block2;
        savegame::walkBlock2(g, r);
        if (plan.block3) {
            r.pos = plan.block3;
            savegame::walkBlock3(g, r);
        } else {
            g.Form5().Command3.Enabled = true;
        }
    } else {
        // A file from before purchases 9 and 10 and the share depot existed.
        Form5& f5 = g.Form5();
        f5.Command1[9].Enabled = true;
        f5.Command1[10].Enabled = true;
        f5.Picture2[1].number = PrivatePicture::Empty;
        f5.Picture2[0].number = PrivatePicture::Empty;
        f5.vakt.Caption = "0";
        static constexpr const char* prices[4] = {"14", "40", "70", "120"};
        depot& d = g.depot();
        for (size_t k = 0; k < 4; ++k) {
            d.stuck[k].Caption = "0";
            d.tkurs[k].Caption = prices[k];
            d.mkurs[k].Caption = prices[k];
            d.lkurs[k].Caption = prices[k];
        }
        f5.Command3.Enabled = true;
    }

    Form3& f3 = g.Form3();
    for (int i = 0; i <= G; ++i) {
        f3.List3.AddItem(f3.List1.List(G - i));
        f3.List4.AddItem(f3.List2.List(G - i));
    }
    const std::string strength = f3.List2.List(g.Formstart().nr);
    // Saved in a national week, the next-match facts hold the national team
    // until its match; the club's strength comes back from Form2.altst after
    // it. Taking the club's strength here would play that match with it.
    if (g.Form2().Spielart != Competition::National) f3.Label1[3].Caption = strength;
    g.saison().starke = Variant(strength);

    g.hide(g.Formstart());
    frmMDI& mdi = g.frmMDI();
    mdi.tlbMDI.Visible = true;
    // A loaded career looks as a started one: loaded from the new-game
    // screen, the window still had the colour it has before a career.
    mdi.desktopBackColor = true;
    mdi.mnuÖffnen.Enabled = true;
    mdi.mnuSpeichern.Enabled = true;
    mdi.mnuNeu.Enabled = true;
    mdi.mnutor.Enabled = true;
}

} // namespace

std::optional<std::string> LoadGameFile(Game& game, const std::string& path) {
    auto lines = readLines(path);
    if (!lines) return std::string("the file cannot be read");
    Plan plan;
    if (auto problem = planFor(game, *lines, plan)) return problem;
    apply(game, *lines, plan);
    FinalWinnersFromTheTieRecords(game);
    return std::nullopt;
}

} // namespace ks
