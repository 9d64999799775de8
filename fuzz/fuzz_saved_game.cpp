// The saved-game loader, through "Load game" as the player uses it. A file
// it refuses must leave the running career exactly as it was; a file it takes
// must give a career with a player, a club and every field that steers the
// game in its range, which saves, loads and saves again to the same file, and
// plays two weeks on, each into a save that loads.

#include <cmath>

#include "FuzzGame.h"
#include "core/Text.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/SaveGame.h"

using namespace ks;
using namespace ks::fuzz;

namespace {

bool loadThroughMenu(Session& s, const std::string& path) {
    s.ui.boxes.clear();
    s.ui.file = path;
    s.game.frmMDI().mnuÖffnen_Click();
    s.game.collectGarbage();
    Require(s.ui.boxes.size() == 1, "a load ends with exactly one box");
    const Box& box = s.ui.boxes[0];
    if (box.title == "Loaded.") return true;
    Require(box.title == "Not loaded", "a load says whether it worked, not \"" + box.title + "\"");
    Require(box.text.find(path) != std::string::npos, "a refused load names the file");
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = PathOf("fuzzed.qvl");
    WriteFile(path, data, size);

    Session s;
    s.startCareer();
    const auto before = Snapshot(s);
    if (!loadThroughMenu(s, path)) {
        RequireSame(before, Snapshot(s), "a refused saved game changed the running career");
        return 0;
    }

    Form3& f3 = s.game.Form3();
    const int clubs = s.game.LeagueLastIndex + 1;
    Require(clubs == 18 || clubs == 20, "a loaded league has 18 or 20 clubs");
    for (const ListBox* l : {&f3.List1, &f3.List2, &f3.List3, &f3.List4, &f3.List5})
        Require(l->ListCount() == clubs, "every league list of a loaded game is as long as the league");

    // Whatever the file held, the loaded career is one the game can play on.
    const frmMDI& mdi = s.game.frmMDI();
    Require(!mdi.Label2.Caption.empty() && !mdi.Label10.Caption.empty(), "a loaded career has a player and a club");
    const double age = mdi.Label3.Caption.num();
    Require(age == std::floor(age) && age >= 15 && age <= 45, "a loaded age is a plausible whole number");
    const Form2& f2 = s.game.Form2();
    const int G = s.game.LeagueLastIndex;
    Require(f2.Spielart >= 0 && f2.Spielart <= 3, "a loaded competition code is 0 to 3");
    Require(f2.Spieltag >= 0 && f2.Spieltag <= 2 * G + 1, "a loaded match day lies within the season");
    Require(f2.a == 0 || f2.a == 1, "a loaded fixture offset is 0 or 1");
    Require(f2.Runde >= 0 && f2.Runde <= 6 && f2.Rundeue >= 0 && f2.Rundeue <= 7, "loaded rounds are rounds");
    Require(f2.cu >= 0 && f2.cu <= 7 && f2.b >= 0 && f2.b <= 7 && f2.bue >= 0 && f2.bue <= 7,
            "loaded cup and European counters index their lists");
    Require(f2.gesu >= 0 && f2.gesu <= 10, "a loaded salary level is one of the eleven");
    Require(s.game.Formstart().nr >= 0 && s.game.Formstart().nr <= G, "the loaded club is one of the league");
    for (int i = 0; i <= G; ++i) {
        const double p = f3.punkte.List(i).empty() ? -1 : val(f3.punkte.List(i));
        Require(p >= 0 && p <= 120, "a loaded club's points are on the table the week sorts");
    }

    // The loaded career's save loads into a fresh game that saves the very same file.
    const std::string first = PathOf("fuzzed-saved.qvl"), second = PathOf("fuzzed-again.qvl");
    Require(SaveGameFile(s.game, first), "the loaded career could not be saved");
    Session t;
    t.startCareer();
    Require(loadThroughMenu(t, first), "the save of a loaded career is refused: " + t.ui.boxes[0].text);
    Require(SaveGameFile(t.game, second), "the career loaded from a save could not be saved");
    Require(ReadFile(first) == ReadFile(second), "saving, loading and saving again gave another file");

    // What loads plays on, and its save after each of two weeks loads again:
    // a field loaded off its rule may show only in the week after next.
    const std::string later = PathOf("fuzzed-later.qvl");
    for (int week = 1; week <= 2; ++week) {
        if (!s.playWeek()) return 0;
        const std::string when = week == 1 ? "a week" : "two weeks";
        Require(SaveGameFile(s.game, later), "the loaded career could not be saved " + when + " later");
        Session u;
        u.startCareer();
        Require(loadThroughMenu(u, later), "the save " + when + " after loading is refused: " + u.ui.boxes[0].text);
    }
    return 0;
}
