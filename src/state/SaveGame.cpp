/*
 * Turns the running career into the lines of a saved game and proposes a file name for it. Two
 * sinks walk the layout's three blocks in the same order. LineWriter encodes each field as one
 * text line. ScreenOpener only calls each getter, so every screen comes into being in file order.
 * SaveGameLines frames the blocks with the marker lines, the last club index and the nation.
 */
#include "state/SaveGame.h"

#include "core/LineFile.h"
#include "core/Text.h"
#include "state/SaveGameLayout.h"

namespace ks {

namespace {

// One value per line: a line break inside a value would shift every later
// line, so it becomes a blank.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

// Appends one line per sink call and ignores every Rule, since writing checks nothing; then adds
// no line.
struct LineWriter {
    using Rule = savegame::Rule;
    std::vector<std::string>& out;

    template <class F> void text(F get, const Rule& = {}) { out.push_back(oneLine(get().str())); }
    template <class F> void whole(F get, const Rule& r = {}) { text(get, r); }
    template <class F> void item(F get, int i, const Rule& = {}) { out.push_back(oneLine(get().List(i))); }
    template <class F> void num(F get, const Rule& = {}) { out.push_back(saveNum(get())); }
    template <class F> void dbl(F get, const Rule& = {}) { out.push_back(saveNum(get())); }
    // A boolean is written as the word True or False.
    template <class F> void flag(F get) { out.push_back(get() ? "True" : "False"); }
    template <class F> void check(F get) { out.push_back(saveNum(static_cast<int>(get()))); }
    template <class F> void var(F get, const Rule& = {}) {
        const Variant& v = get();
        // A variable never assigned becomes an empty line, which NumberOrNone rules accept on
        // loading.
        if (v.isEmpty()) out.emplace_back();
        else if (v.isNumber()) out.push_back(saveNum(v.num()));
        else out.push_back(oneLine(v.text()));
    }
    template <class F> void then(F) {}
};

// Touches each field once, which opens its screen on first use.
struct ScreenOpener {
    using Rule = savegame::Rule;
    template <class F> void text(F get, const Rule& = {}) { get(); }
    template <class F> void whole(F get, const Rule& = {}) { get(); }
    template <class F> void item(F get, int, const Rule& = {}) { get(); }
    template <class F> void num(F get, const Rule& = {}) { get(); }
    template <class F> void dbl(F get, const Rule& = {}) { get(); }
    template <class F> void flag(F get) { get(); }
    template <class F> void check(F get) { get(); }
    template <class F> void var(F get, const Rule& = {}) { get(); }
    template <class F> void then(F) {}
};

} // namespace

void OpenSavedScreens(Game& game) {
    ScreenOpener o;
    savegame::walkBlock1(game, o, game.LeagueLastIndex);
    savegame::walkBlock2(game, o);
    savegame::walkBlock3(game, o);
}

std::vector<std::string> SaveGameLines(Game& game) {
    std::vector<std::string> out;
    LineWriter w{out};
    const int G = game.LeagueLastIndex;
    // The reserve matches the header's 396 + 5N lines for N = G + 1 clubs: with G = 17 that is 18
    // clubs and 486 lines.
    out.reserve(static_cast<size_t>(396 + 5 * (G + 1)));
    out.emplace_back(SaveGameMarker);
    out.push_back(saveNum(G));
    out.push_back(oneLine(game.Formstart().land));
    savegame::walkBlock1(game, w, G);
    out.emplace_back(SaveGameMarker);
    savegame::walkBlock2(game, w);
    out.emplace_back(SaveGameMarker);
    savegame::walkBlock3(game, w);
    out.emplace_back(SaveGameMarker);
    // The last club index is written again after the final marker.
    out.push_back(saveNum(game.LeagueLastIndex));
    return out;
}

bool SaveGameFile(Game& game, const std::string& path, std::string* why) {
    return writeLines(path, SaveGameLines(game), why);
}

std::string ProposedSaveName(const std::string& playerName) {
    std::string name;
    // Dropping slashes and backslashes keeps the name from naming another folder.
    for (char c : stripControl(playerName))
        if (c != '/' && c != '\\') name.push_back(c);
    // A leading dot would hide the file or, with a second one, name the folder above.
    size_t dots = name.find_first_not_of('.');
    // Example: "..Max" becomes "Max". A name of dots only becomes empty and yields ".qvl".
    name.erase(0, dots == std::string::npos ? name.size() : dots);
    return name + ".qvl";
}

} // namespace ks
