#include "state/League.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "core/LineFile.h"
#include "core/Text.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

const std::array<LeagueCountry, 6>& LeagueCountries() {
    static const std::array<LeagueCountry, 6> countries = {{
        {"Germany", "fussball.verein", "torj.deutschland", 17, 1},
        {"England", "fussball.england", "torj.england", 19, 5},
        {"France", "fussball.frankreich", "torj.frankreich", 19, 4},
        {"Spain", "fussball.spanien", "torj.spanien", 19, 2},
        {"Italy", "fussball.italien", "torj.italien", 17, 3},
        {"Netherlands", "fussball.holland", "torj.holland", 17, 7},
    }};
    return countries;
}

const LeagueCountry* findLeagueCountry(const std::string& name) {
    for (const auto& c : LeagueCountries())
        if (name == c.name) return &c;
    return nullptr;
}

std::string boundedStrength(const std::string& line) {
    // Every use reads a strength with val(), so only the number matters; the
    // text is kept as written unless that number is out of bounds.
    const double v = val(line);
    if (v >= 0 && v <= kMaxStrength) return line;
    return str(std::clamp(Int(v), 0.0, static_cast<double>(kMaxStrength)));
}

std::optional<ClubRecords> readClubFile(const Game& game, const std::string& file, std::string& problem) {
    auto lines = readLines(game.pathOf(file));
    if (!lines) {
        problem = "The data file \"" + file + "\" is missing or cannot be read.";
        return std::nullopt;
    }
    // Records past the 163rd are not read, so a long file serves as far as it goes.
    size_t used = std::min(lines->size(), static_cast<size_t>(2 * kMaxClubRecords));
    if (used % 2 != 0) {
        problem = "The data file \"" + file + "\" is damaged: its last club has no strength.";
        return std::nullopt;
    }
    ClubRecords r;
    for (size_t k = 0; k + 1 < used; k += 2) {
        r.names.push_back((*lines)[k]);
        r.strengths.push_back(boundedStrength((*lines)[k + 1]));
    }
    return r;
}

namespace {

// A run of records of a club file with one meaning. Names must differ within
// a name set: the clubs of all competitions form one set, since a club drawn
// from one list is told apart from the others by its name; each nation list
// is a set of its own, as both lists name the same countries.
struct RecordRun {
    int first;
    int last;
    const char* one;  // what a record of the run is, for the player
    const char* many;
    int nameSet;
};

std::vector<RecordRun> recordRuns(const LeagueCountry& c) {
    const int G = c.lastIndex;
    std::vector<RecordRun> runs = {{0, G, "a league club", "league clubs", 0},
                                   {G + 1, 44, "a cup club", "further cup clubs", 0}};
    // Only the German file feeds the new-game screen's pools.
    if (std::string_view(c.name) == "Germany") {
        runs.push_back({45, 74, "a European club", "European clubs", 0});
        runs.push_back({75, 128, "a national team", "national teams for friendly matches", 1});
        runs.push_back({129, 162, "a national team", "national teams for qualifiers", 2});
    }
    return runs;
}

} // namespace

std::optional<ClubRecords> readLeagueClubs(const Game& game, const LeagueCountry& country, std::string& problem) {
    const std::string file = country.clubFile;
    auto clubs = readClubFile(game, file, problem);
    if (!clubs) return std::nullopt;
    const std::string damaged = "The data file \"" + file + "\" is damaged: ";
    const int records = static_cast<int>(clubs->names.size());
    std::map<std::pair<int, std::string>, int> seen; // (name set, name) -> record
    for (const RecordRun& run : recordRuns(country)) {
        if (records <= run.last) {
            const int held = std::max(0, records - run.first);
            problem = damaged + "it holds " + (held == 0 ? std::string("none") : "only " + std::to_string(held)) +
                      " of its " + std::to_string(run.last - run.first + 1) + " " + run.many + ".";
            return std::nullopt;
        }
        for (int k = run.first; k <= run.last; ++k) {
            const std::string& name = clubs->names[static_cast<size_t>(k)];
            const std::string line = std::to_string(2 * k + 1);
            if (trim(name).empty()) {
                problem = damaged + "line " + line + " (" + run.one + ") has no name.";
                return std::nullopt;
            }
            auto [at, fresh] = seen.try_emplace({run.nameSet, name}, k);
            if (!fresh) {
                problem = damaged + "the name \"" + name + "\" on line " + line + " is already on line " +
                          std::to_string(2 * at->second + 1) + ".";
                return std::nullopt;
            }
        }
    }
    return clubs;
}

std::optional<std::vector<std::string>> readScorerFile(const Game& game, const std::string& file, std::string& problem) {
    auto lines = readLines(game.pathOf(file));
    if (!lines) {
        problem = "The data file \"" + file + "\" is missing or cannot be read.";
        return std::nullopt;
    }
    if (lines->size() < static_cast<size_t>(kScorerLines)) {
        problem = "The data file \"" + file + "\" is damaged: it holds fewer than 12 scorers.";
        return std::nullopt;
    }
    lines->resize(kScorerLines);
    return lines;
}

bool LoadLeague(Game& game, const std::string& country) {
    const LeagueCountry* c = findLeagueCountry(country);
    if (!c) return false; // never passed: the callers offer only these six
    const int G = c->lastIndex;

    std::string problem;
    auto scorers = readScorerFile(game, c->scorerFile, problem);
    std::optional<ClubRecords> clubs;
    if (scorers) clubs = readLeagueClubs(game, *c, problem);
    if (!scorers || !clubs) {
        game.ui.msgBox(problem + " The league of " + country + " cannot be loaded.", "Data file", MsgButtons::OK,
                       MsgIcon::Critical);
        return false;
    }

    game.LeagueLastIndex = static_cast<int16_t>(G);
    auto& f3 = game.Form3();
    auto& f4 = game.Form4();
    auto& fs = game.Formstart();
    const bool laterSeason = f4.saison.Caption.num() > 1;

    f4.List1[3].Clear();
    f4.List1[0].Clear();
    for (const auto& name : *scorers) {
        f4.List1[3].AddItem(name);
        f4.List1[0].AddItem(name);
    }
    if (laterSeason) {
        std::string player = game.frmMDI().Label2.Caption;
        f4.List1[0].AddItem(player);
        f4.List1[3].AddItem(player);
    }

    for (ListBox* l : {static_cast<ListBox*>(&fs.Combo1), &f3.List1, &f3.List2, &f3.tabver, &f3.List3, &f3.List4,
                       &f3.pokal, &f3.pokalst, &f3.punkteso})
        l->Clear();

    // The check above guarantees every record up to the last cup club.
    auto name = [&](int k) { return clubs->names[static_cast<size_t>(k)]; };
    auto strength = [&](int k) { return clubs->strengths[static_cast<size_t>(k)]; };
    for (int i = 0; i <= G; ++i) {
        fs.Combo1.AddItem(name(i));
        f3.List1.AddItem(name(i));
        f3.tabver.AddItem(name(i));
        f3.List2.AddItem(strength(i));
        f3.punkteso.AddItem("0");
        // Not cleared: it grows by one league's worth on every load, and only
        // the first entries are ever read.
        f3.punkte.AddItem("0");
        f3.List3.AddItem(name(G - i));
        f3.List4.AddItem(strength(G - i));
        f3.pokal.AddItem(name(i));
        f3.pokalst.AddItem(strength(i));
    }
    for (int i = G + 1; i <= 44; ++i) {
        f3.pokal.AddItem(name(i));
        f3.pokalst.AddItem(strength(i));
    }
    if (laterSeason) {
        f3.List5.Clear();
        for (int i = 1; i <= G + 1; ++i) f3.List5.AddItem(std::to_string(i));
    }
    return true;
}

} // namespace ks
