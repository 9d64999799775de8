#include "life/Shares.h"

#include <algorithm>
#include <climits>

#include "life/Form5.h"
#include "life/depot.h"

namespace ks {

const std::array<ShareCompany, 4>& ShareCompanies() {
    static const std::array<ShareCompany, 4> companies{{
        {"velmor", "Media", 14, 1, 1000, 300},
        {"RU Zivade", "Real Eastate", 40, 3, 1000, 400},
        {"DOZ", "bank", 70, 5, 1000, 500},
        {"DAZ", "production", 120, 10, 10000, 600},
    }};
    return companies;
}

void UpdateSharePrices(Game& g) {
    auto& d = g.depot();
    for (size_t i = 0; i < 4; ++i) {
        const ShareCompany& c = ShareCompanies()[i];
        g.rnd.Randomize();
        int k = CInt(g.rnd.Rnd() * 100);
        // Falls reach 49, rises 50; 0 and 50 leave the price where it is.
        int step = k < 50 ? -k : k - 50;
        double change = static_cast<double>(step) / c.divisor;
        double p = CLng(d.tkurs[i].Caption.num());
        // A penny stock doubles; a price that ran away collapses (and is then
        // lifted to the floor below).
        if (p <= c.floor) change = 1;
        if (p >= c.ceiling) change = -1;
        d.tkurs[i].Caption = str(CLng(p + change * p));
        double price = d.tkurs[i].Caption.num();
        if (price <= c.floor) {
            d.tkurs[i].Caption = str(c.floor);
            price = c.floor;
        }
        if (Int(d.lkurs[i].Caption.num()) >= price) d.lkurs[i].Caption = d.tkurs[i].Caption;
        if (Int(d.mkurs[i].Caption.num()) <= price) d.mkurs[i].Caption = d.tkurs[i].Caption;
    }
    // The share value is kept in 32 bits; a depot worth more than that reads
    // as the largest value rather than wrapping.
    int64_t value = 0;
    for (size_t i = 0; i < 4; ++i) value += CLng(d.stuck[i].Caption.num() * d.tkurs[i].Caption.num());
    value = std::clamp<int64_t>(value, INT32_MIN, INT32_MAX);
    g.Form5().vakt.Caption = str(value);
}

} // namespace ks
