/*
 * Fuzz target that feeds each input to the league loader as a club file.
 */
#include "fuzz_league_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte picks the country, and the remaining bytes become its club file.
    return ks::fuzz::FuzzLeagueFile(ks::fuzz::LeagueFile::Clubs, data, size);
}
