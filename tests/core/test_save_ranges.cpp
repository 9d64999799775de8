// Every ranged line of the saved game at both ends of its range, in saves the
// game wrote at the moments of a season where play is most at its edges: a
// file that loads must play on and save files that load, or be refused under
// its own line with a range some value meets. Linked lines the same in pairs:
// each field another's range depends on at both ends, with each line whose
// top it moves at the top that then follows, the two refused under one of
// them or played on. The ranges are the loader's own (SaveGameLayout.h), so
// the test follows them as they change.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include "core/LineFile.h"
#include "core/Text.h"
#include "match/Form2.h"
#include "state/SaveGame.h"
#include "state/SaveGameLayout.h"
#include "support/Fakes.h"
#include "support/autoplay/Career.h"

using namespace ks;
using namespace ks::autoplay;

namespace {

using savegame::Rule;

// One line of the file that holds a number within a range.
struct Ranged {
    size_t line = 0; // 0-based
    Rule rule;
    enum Kind { Num, Text } kind = Num; // a number line or a caption
};

// Walks the layout as the checker does and notes the lines with a range and
// the fields other ranges depend on, as the base file holds them.
struct RangeTable {
    const std::vector<std::string>& lines;
    size_t pos;
    std::vector<Ranged> ranged;
    savegame::Known known;
    std::set<size_t> dependent; // lines whose rule depends on other fields

    void add(const Rule& r, Ranged::Kind kind) {
        const std::string& l = lines[pos];
        if (r.key != savegame::Key::None && savegame::isNumberText(l))
            known.value[static_cast<size_t>(r.key)] = kind == Ranged::Num ? CInt(val(l)) : val(l);
        if (r.kind == Rule::Number) ranged.push_back({pos, r, kind});
        if (r.top || r.due) dependent.insert(pos);
        ++pos;
    }
    template <class F> void text(F, const Rule& r = {}) { add(r, Ranged::Text); }
    template <class F> void item(F, int, const Rule& r = {}) { add(r, Ranged::Text); }
    template <class F> void var(F, const Rule& r = {}) { add(r, Ranged::Num); }
    template <class F> void whole(F, const Rule& r = {}) { add(r, Ranged::Text); }
    template <class F> void dbl(F, const Rule& r = {}) { add(r, Ranged::Num); }
    template <class F> void num(F, const Rule& r = {}) { add(r, Ranged::Num); }
    template <class F> void flag(F) { ++pos; }
    template <class F> void check(F) {
        ranged.push_back({pos, savegame::Within("a check-box value", 0, 1), Ranged::Num});
        ++pos;
    }
    template <class F> void then(F) {}
};

RangeTable rangesOf(Game& g, const std::vector<std::string>& lines) {
    const int G = g.LeagueLastIndex;
    RangeTable t{lines, 3, {}, {}, {}};
    savegame::walkBlock1(g, t, G);
    ++t.pos; // the marker
    savegame::walkBlock2(g, t);
    ++t.pos;
    savegame::walkBlock3(g, t);
    return t;
}

// The ends of a line's range in this file: its bounds, and the top and
// bottom other fields of the file give it where they are tighter.
std::vector<double> endsOf(const Ranged& f, const savegame::Known& known, int G) {
    std::vector<double> ends{f.rule.lo, f.rule.hi};
    if (f.rule.top) {
        const savegame::Top t = f.rule.top(known, G);
        for (double end : {t.hi, t.lo})
            if (end < f.rule.hi && end > f.rule.lo) ends.push_back(end);
    }
    return ends;
}

// The top of a line's range that other fields of the file give it, within its bounds.
double topOf(const Ranged& f, const savegame::Known& known, int G) {
    return std::clamp(f.rule.top(known, G).hi, f.rule.lo, f.rule.hi);
}

std::string lineFor(const Ranged& f, double v) { return f.kind == Ranged::Text ? str(v) : saveNum(v); }

// The number a key's line gives the checker, as RangeTable notes it.
double noted(const Ranged& f, double v) { return f.kind == Ranged::Num ? CInt(v) : v; }

struct Moment {
    std::string name;
    std::vector<std::string> lines;
    int G = 17;
};

// Plays a career and keeps the saved game of the first week of each moment.
std::vector<Moment> momentsOf(const CareerSetup& setup, int seasons) {
    Checks checks = test::FailingChecks();
    Career career(setup, checks);
    Game& g = career.game();
    std::vector<Moment> found;
    std::set<std::string> taken;
    std::vector<std::string> weekBefore;
    auto keepLines = [&](const std::string& name, const std::vector<std::string>& lines) {
        if (lines.empty() || !taken.insert(name).second) return;
        found.push_back({setup.country + ", " + name, lines, g.LeagueLastIndex});
    };
    int summers = 0;
    for (bool more = true; more && career.record().seasons < seasons; more = career.playWeek()) {
        if (!g.frmMDI().mnuSpeichern.Enabled) {
            weekBefore.clear();
            continue;
        }
        const auto& f2 = g.Form2();
        const int G = g.LeagueLastIndex;
        const auto lines = SaveGameLines(g);
        auto keep = [&](const std::string& name) { return keepLines(name, lines); };
        if (career.record().weeks == 0) keep("week 0");
        // A range that play outgrows shows in the next week of its kind:
        // from the week before it, two weeks of play reach it.
        if (f2.Spielart == Competition::Cup) {
            keep("a cup week");
            keepLines("the week before a cup week", weekBefore);
        }
        // The first and the last round of the Champions-league group, and the first after it.
        if (f2.Spielart == Competition::European && (f2.Rundeue == 1 || f2.Rundeue == 3 || f2.Rundeue == 4)) {
            const std::string round = "a European week of round " + std::to_string(f2.Rundeue);
            keep(round);
            keepLines("the week before " + round, weekBefore);
        }
        if (f2.Spielart == Competition::League && f2.Spieltag == 2 * G) keep("the last league week");
        // No save is offered during the summer tournament: its mark is on
        // the first save after it.
        if (f2.Spieltag == 0 && career.record().summers > summers) keep("match day 0 after a summer tournament");
        else if (f2.Spieltag == 0 && career.record().seasons > 0) keep("match day 0 of a new season");
        summers = career.record().summers;
        weekBefore = lines;
    }
    return found;
}

// Plays a loaded file two weeks through the real handlers, saving after each
// week; empty when it loads and every save loads, else what went wrong.
std::string playsOn(const std::string& path, const std::string& folder) {
    Checks checks; // the week's invariants are another test's; here the saves count
    CareerSetup setup;
    setup.seed = 7;
    Career career(setup, checks, path);
    for (int week = 1; week <= 2; ++week) {
        if (!career.playWeek()) return {};
        if (!career.game().frmMDI().mnuSpeichern.Enabled) continue;
        const std::string again = folder + "/week.qvl";
        std::string why;
        if (!SaveGameFile(career.game(), again, &why)) return "week " + std::to_string(week) + " not saved: " + why;
        PlayerUi ui;
        test::FakeClock clock;
        MixingRandom rnd(clock, 1);
        NoSound snd;
        test::FakeDisplay display;
        Game fresh(ui, rnd, clock, snd, display, career.game().programFolder());
        if (auto problem = LoadGameFile(fresh, again)) return "the save of week " + std::to_string(week) + " is refused: " + *problem;
    }
    return {};
}

struct Probe {
    std::string country;
    uint64_t seed;
    int club;
    int seasons;
};

std::ostream& operator<<(std::ostream& os, const Probe& p) {
    return os << p.country << " club " << p.club << " seed " << p.seed;
}

// A refusal that gives a range gives one some value meets.
bool meetable(const std::string& refusal) {
    const std::string from = "number from ";
    const size_t at = refusal.find(from);
    if (at == std::string::npos) return true;
    std::istringstream range(refusal.substr(at + from.size()));
    double lo = 0, hi = 0;
    std::string to;
    range >> lo >> to >> hi;
    return range && to == "to" && lo <= hi;
}

// Damaged files with linked lines, each inside the range the other gives it,
// that loaded and played on into saves the loader refused (1-based line
// numbers): each must play on or be refused under one of its lines.
struct Damaged {
    std::string country, moment;
    std::vector<std::pair<size_t, std::string>> lines;
};
const Damaged damaged[] = {
    // The European ties played and the Champions-league points, in the week
    // of the third and of the first group pairing.
    {"Spain", "a European week of round 3", {{334 + 100, " 3 "}, {156, "18"}}},
    {"Netherlands", "a European week of round 1", {{334 + 90, " 7 "}, {156, "18"}}},
    // The points after the group, with the European round back in it.
    {"Germany", "the week before a European week of round 4", {{329 + 90, " 1 "}, {156, "18"}}},
    // ... and in the week after the group, with its match numbered as a group match.
    {"Germany", "a European week of round 4", {{312 + 90, "1"}, {156, "18"}}},
};

} // namespace

class SaveRanges : public ::testing::TestWithParam<Probe> {};

TEST_P(SaveRanges, EachEndLoadsAndPlaysOnOrIsRefusedUnderItsOwnLine) {
    const Probe& p = GetParam();
    CareerSetup setup;
    setup.country = p.country;
    setup.seed = p.seed;
    setup.club = p.club;
    const auto moments = momentsOf(setup, p.seasons);
    std::set<std::string> names;
    for (const auto& m : moments) names.insert(m.name.substr(p.country.size() + 2));
    for (const char* want : {"week 0", "a cup week", "the week before a cup week", "a European week of round 1",
                             "a European week of round 3", "the week before a European week of round 1", "the last league week",
                             "match day 0 of a new season", "match day 0 after a summer tournament"})
        EXPECT_TRUE(names.count(want)) << p.country << " reaches " << want;

    test::TempFolder folder("/dev/shm");
    const std::string path = folder.file("edited.qvl");
    int loaded = 0, refused = 0, pairs = 0;
    PlayerUi ui;
    test::FakeClock clock;
    MixingRandom rnd(clock, 1);
    NoSound snd;
    test::FakeDisplay display;
    // Loads the file; empty when it loads and plays on into saves that load,
    // else why it is refused (under a line, with a range a value meets) or
    // what went wrong after.
    struct Verdict {
        std::optional<std::string> refusal;
        std::string fault;
    };
    auto verdict = [&](const std::vector<std::string>& lines, const std::string& at) {
        Verdict v;
        EXPECT_TRUE(writeLines(path, lines));
        Game probe(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
        v.refusal = LoadGameFile(probe, path);
        if (v.refusal) {
            ++refused;
            EXPECT_TRUE(meetable(*v.refusal)) << at << " is refused with a range no value meets: " << *v.refusal;
        } else {
            ++loaded;
            v.fault = playsOn(path, folder.path());
        }
        return v;
    };
    auto under = [](const std::string& problem, size_t line) {
        return problem.rfind("line " + std::to_string(line + 1) + " ", 0) == 0;
    };
    for (const auto& m : moments) {
        Game layout(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
        layout.LeagueLastIndex = m.G;
        const RangeTable table = rangesOf(layout, m.lines);
        for (const Ranged& f : table.ranged) {
            // A field other ranges depend on may be refused under a line whose
            // range it moves: the file cannot tell which of the two is damaged.
            const bool key = f.rule.key != savegame::Key::None;
            for (double v : endsOf(f, table.known, m.G)) {
                auto lines = m.lines;
                lines[f.line] = lineFor(f, v);
                if (lines[f.line] == m.lines[f.line]) continue;
                const std::string at = m.name + ", line " + std::to_string(f.line + 1) + " (" + f.rule.what +
                                       ") at " + lines[f.line];
                const Verdict one = verdict(lines, at);
                if (one.refusal) {
                    if (!under(*one.refusal, f.line)) {
                        bool dependent = false;
                        for (size_t d : table.dependent) dependent = dependent || under(*one.refusal, d);
                        EXPECT_TRUE(key && dependent) << at << " is refused under another line: " << *one.refusal;
                    }
                    continue;
                }
                EXPECT_TRUE(one.fault.empty()) << at << " loads, then " << one.fault;
                if (!key) continue;
                // Each line whose top the key moves, at its new top.
                savegame::Known moved = table.known;
                moved.value[static_cast<size_t>(f.rule.key)] = noted(f, v);
                for (const Ranged& d : table.ranged) {
                    if (!d.rule.top || d.line == f.line) continue;
                    const double top = topOf(d, moved, m.G);
                    if (top == topOf(d, table.known, m.G)) continue;
                    auto both = lines;
                    both[d.line] = lineFor(d, top);
                    if (both[d.line] == m.lines[d.line]) continue;
                    ++pairs;
                    const std::string atBoth =
                        at + " and line " + std::to_string(d.line + 1) + " (" + d.rule.what + ") at " + both[d.line];
                    const Verdict two = verdict(both, atBoth);
                    if (two.refusal)
                        EXPECT_TRUE(under(*two.refusal, f.line) || under(*two.refusal, d.line))
                            << atBoth << " is refused under another line: " << *two.refusal;
                    else
                        EXPECT_TRUE(two.fault.empty()) << atBoth << " loads, then " << two.fault;
                }
            }
        }
    }
    for (const Damaged& r : damaged) {
        if (r.country != p.country) continue;
        const std::string name = p.country + ", " + r.moment;
        const auto m = std::find_if(moments.begin(), moments.end(), [&](const Moment& m) { return m.name == name; });
        ASSERT_NE(m, moments.end()) << name;
        auto lines = m->lines;
        std::string at = name;
        for (const auto& [line, text] : r.lines) {
            lines[line - 1] = text;
            at += ", line " + std::to_string(line) + " at " + text;
        }
        const Verdict v = verdict(lines, at);
        if (v.refusal) {
            bool named = false;
            for (const auto& edit : r.lines) named = named || under(*v.refusal, edit.first - 1);
            EXPECT_TRUE(named) << at << " is refused under another line: " << *v.refusal;
        } else {
            EXPECT_TRUE(v.fault.empty()) << at << " loads, then " << v.fault;
        }
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
    std::cout << p.country << ": " << moments.size() << " moments, " << pairs << " linked pairs, " << loaded
              << " files loaded and played on, " << refused << " refused\n";
}

INSTANTIATE_TEST_SUITE_P(Seasons, SaveRanges,
                         ::testing::Values(Probe{"Germany", 11, 1, 3}, Probe{"England", 2, 0, 3},
                                           Probe{"Spain", 1, 0, 3}, Probe{"Netherlands", 1, 2, 3}),
                         [](const auto& info) { return info.param.country; });

