#pragma once
// The four listed companies and their weekly price walk.

#include <array>
#include <cstdint>

#include "core/Game.h"

namespace ks {

struct ShareCompany {
    const char* name;   // depot.Label1(8 + 2i)
    const char* sector; // depot.Label1(7 + 2i)
    int32_t startPrice; // current, highest and lowest price of a new career
    int32_t floor;      // a price at or below it doubles at the next walk; never undercut
    int32_t ceiling;    // a price at or above it collapses to the floor at the next walk
    int32_t divisor;    // a week's move is d / divisor of the price, d in -49..50
};

// Companies 0 to 3, in the depot's order.
const std::array<ShareCompany, 4>& ShareCompanies();

// The weekly move of the four share prices, with the highest and lowest
// prices following, then Form5.vakt := the value of the pieces held. One
// reseed and one draw per company, companies in order 0 to 3. Called once by
// each accepted match-day start.
void UpdateSharePrices(Game& g);

} // namespace ks
