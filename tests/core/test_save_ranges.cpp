// Every ranged line of the saved game at both ends of its range, in saves the
// game wrote at the moments of a season where play is most at its edges: a
// file that loads must play on and save files that load, or be refused under
// its own line. The ranges are the loader's own (SaveGameLayout.h), so the
// test follows them as they change.

#include <gtest/gtest.h>

#include <ostream>
#include <set>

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

// The ends of a line's range in this file: its bounds, and the top other
// fields of the file give it where that is lower.
std::vector<double> endsOf(const Ranged& f, const savegame::Known& known, int G) {
    std::vector<double> ends{f.rule.lo, f.rule.hi};
    if (f.rule.top) {
        const double top = std::max(f.rule.lo, f.rule.top(known, G).hi);
        if (top < f.rule.hi && top > f.rule.lo) ends.push_back(top);
    }
    return ends;
}

std::string lineFor(const Ranged& f, double v) { return f.kind == Ranged::Text ? str(v) : saveNum(v); }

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
        if (f2.Spielart == Competition::European) {
            keep("a European week");
            keepLines("the week before a European week", weekBefore);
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
    for (const char* want : {"week 0", "a cup week", "the week before a cup week", "a European week",
                             "the week before a European week", "the last league week",
                             "match day 0 of a new season", "match day 0 after a summer tournament"})
        EXPECT_TRUE(names.count(want)) << p.country << " reaches " << want;

    test::TempFolder folder("/dev/shm");
    const std::string path = folder.file("edited.qvl");
    int loaded = 0, refused = 0;
    for (const auto& m : moments) {
        PlayerUi ui;
        test::FakeClock clock;
        MixingRandom rnd(clock, 1);
        NoSound snd;
        test::FakeDisplay display;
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
                ASSERT_TRUE(writeLines(path, lines));
                const std::string at = m.name + ", line " + std::to_string(f.line + 1) + " (" + f.rule.what +
                                       ") at " + lines[f.line];
                Game probe(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
                if (auto problem = LoadGameFile(probe, path)) {
                    ++refused;
                    const std::string own = "line " + std::to_string(f.line + 1) + " ";
                    if (problem->rfind(own, 0) != 0) {
                        bool dependent = false;
                        for (size_t d : table.dependent)
                            if (problem->rfind("line " + std::to_string(d + 1) + " ", 0) == 0) dependent = true;
                        EXPECT_TRUE(key && dependent) << at << " is refused under another line: " << *problem;
                    }
                    continue;
                }
                ++loaded;
                const std::string fault = playsOn(path, folder.path());
                EXPECT_TRUE(fault.empty()) << at << " loads, then " << fault;
            }
        }
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
    std::cout << p.country << ": " << moments.size() << " moments, " << loaded << " files loaded and played on, "
              << refused << " refused\n";
}

INSTANTIATE_TEST_SUITE_P(Seasons, SaveRanges,
                         ::testing::Values(Probe{"Germany", 11, 1, 3}, Probe{"England", 2, 0, 3}),
                         [](const auto& info) { return info.param.country; });

