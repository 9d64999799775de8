#pragma once
// The league club and scorer files, through the nation buttons of the
// new-game screen, which load a league from its two files. The fuzzed bytes
// stand in for one file of the country chosen by the first byte; the other
// file is the shipped one. A league the loader refuses must leave the screen
// and every league list as they were; one it takes must fill every list to
// the league's length and start a career.

#include <cstddef>
#include <cstdint>

namespace ks::fuzz {

enum class LeagueFile { Clubs, Scorers };
int FuzzLeagueFile(LeagueFile which, const uint8_t* data, size_t size);

} // namespace ks::fuzz
