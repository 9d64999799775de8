#pragma once
// The league data files beside the program and the loader that turns one
// country's files into the league state of the ranking and statistics screens.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"

namespace ks {

struct LeagueCountry {
    const char* name;       // the key everywhere a country is named, compared exactly
    const char* clubFile;
    const char* scorerFile;
    int16_t lastIndex;      // number of league clubs minus one
    int flag;               // picture number in the flag list
};

// In the order in which they are tested.
const std::array<LeagueCountry, 6>& LeagueCountries();
const LeagueCountry* findLeagueCountry(const std::string& name);

constexpr int kMaxClubRecords = 163;
// Club strengths run from 0 to about 90; a file's strength outside 0 to 999
// is read as the nearest of the two.
constexpr int kMaxStrength = 999;
std::string boundedStrength(const std::string& line);
constexpr int kScorerLines = 12;

// The records of a club file: names and strengths as written.
struct ClubRecords {
    std::vector<std::string> names;
    std::vector<std::string> strengths;
};

// Reads a club file (pairs of lines: name, strength), at most 163 records.
// On a file that cannot serve, returns nullopt and sets `problem` to a
// message for the player that names the file.
std::optional<ClubRecords> readClubFile(const Game& game, const std::string& file, std::string& problem);
// A country's club file checked for every record the game takes from it:
// the league clubs and the further cup clubs, and in the German file also the
// European clubs and both lists of national teams (the new-game screen fills
// its pools from them). Each of those records must be there with a name, and
// no club may be named twice, nor a nation twice in one list, because
// opponents are drawn and told apart by name. On a file that cannot serve,
// returns nullopt and sets `problem` to a message that names the file. The
// program start and every reader of a league's clubs use this one check.
std::optional<ClubRecords> readLeagueClubs(const Game& game, const LeagueCountry& country, std::string& problem);
// The first twelve lines of a scorer file, or nullopt with `problem` set.
std::optional<std::vector<std::string>> readScorerFile(const Game& game, const std::string& file, std::string& problem);

// Loads the country's league into the ranking and statistics screens and the
// new-game screen's club box. Both files are checked before anything is
// changed: a file that cannot serve leaves every screen as it was, tells the
// player which file, and returns false.
bool LoadLeague(Game& game, const std::string& country);

} // namespace ks
