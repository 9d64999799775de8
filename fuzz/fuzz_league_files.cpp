#include "fuzz_league_files.h"

#include <set>
#include <string>

#include "FuzzGame.h"
#include "core/Text.h"
#include "shell/Formstart.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/League.h"

namespace ks::fuzz {

int FuzzLeagueFile(LeagueFile which, const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& countries = LeagueCountries();
    const LeagueCountry& c = countries[data[0] % countries.size()];
    const std::string file = which == LeagueFile::Clubs ? c.clubFile : c.scorerFile;

    // The new-game screen opens on the shipped German league; the file under
    // test is put in place only after that, and the one of the last input is
    // put back first, so every input starts alike.
    static std::string fuzzedFile;
    if (!fuzzedFile.empty()) WriteFile(PathOf(fuzzedFile), ShippedFile(fuzzedFile));
    Session s;
    Formstart& fs = s.game.Formstart();
    // A country other than the one under test is chosen first, so a refused
    // load has a league to keep.
    const LeagueCountry& other = countries[(data[0] + 1) % countries.size()];
    fs.Toolbar1_ButtonClick(other.name);
    Require(fs.land == other.name, "a shipped league does not load");
    WriteFile(PathOf(file), data + 1, size - 1);
    fuzzedFile = file;

    // The first snapshot opens every screen a save reads, and opening one
    // may change what an earlier one shows; the second is the one to compare.
    Snapshot(s);
    const auto before = Snapshot(s);
    s.ui.boxes.clear();
    fs.Toolbar1_ButtonClick(c.name);
    if (fs.land != c.name) {
        Require(s.ui.boxes.size() == 1 && s.ui.boxes[0].text.find(file) != std::string::npos,
                "a refused league file is named to the player");
        s.ui.boxes.clear();
        RequireSame(before, Snapshot(s), "a refused league file changed the game");
        return 0;
    }
    Require(s.ui.boxes.empty(), "a league that loads says nothing");

    const int clubs = c.lastIndex + 1;
    Require(s.game.LeagueLastIndex + 1 == clubs, "the loaded league has the country's size");
    Form3& f3 = s.game.Form3();
    const ListBox* lists[] = {&fs.Combo1, &f3.List1, &f3.List2, &f3.List3, &f3.List4, &f3.tabver, &f3.punkteso};
    for (const ListBox* l : lists)
        Require(l->ListCount() == clubs, "every league list is as long as the league");
    Require(f3.pokal.ListCount() == 45 && f3.pokalst.ListCount() == 45, "the cup field has 45 clubs");
    // Cup rounds draw from the whole field and tell clubs apart by name.
    std::set<std::string> cupClubs;
    for (int k = 0; k < 45; ++k) {
        const std::string club = f3.pokal.List(k);
        Require(!trim(club).empty(), "a club of the cup field has no name");
        Require(cupClubs.insert(club).second, "two clubs of the cup field share a name");
    }
    Require(s.game.Form4().List1[0].ListCount() == 12, "the top-scorer list has twelve names");

    // The career starts on the league just loaded, at the club the player left chosen.
    fs.Text1_Change("Tom");
    fs.Command1_Click();
    Require(s.game.Form3().List5.ListCount() == clubs, "the table of a started career is as long as the league");
    return 0;
}

} // namespace ks::fuzz
