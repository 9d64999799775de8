// The saved-game loader, through "Load game" as the player uses it. A file
// it refuses must leave the running career exactly as it was; a file it takes
// must give a career that saves, loads and saves again to the same file.

#include "FuzzGame.h"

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

    // The loaded career's save loads into a fresh game that saves the very same file.
    const std::string first = PathOf("fuzzed-saved.qvl"), second = PathOf("fuzzed-again.qvl");
    Require(SaveGameFile(s.game, first), "the loaded career could not be saved");
    Session t;
    t.startCareer();
    Require(loadThroughMenu(t, first), "the save of a loaded career is refused: " + t.ui.boxes[0].text);
    Require(SaveGameFile(t.game, second), "the career loaded from a save could not be saved");
    Require(ReadFile(first) == ReadFile(second), "saving, loading and saving again gave another file");
    return 0;
}
