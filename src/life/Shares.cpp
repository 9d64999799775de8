#include "life/Shares.h"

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
    // In 64 bits: a depot worth more than 32 bits hold is still counted in
    // full, or the fortune would understate it and a full sale would leave a
    // negative remainder. Like the bank account it is held to the ceiling.
    int64_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = add64(value, sat64(d.stuck[i].Caption.num() * d.tkurs[i].Caption.num()));
    g.Form5().vakt.Caption = str(HeldAccount(static_cast<double>(value)));
}

} // namespace ks
