#include "week/SpecialWeeks.h"

#include "core/Redraw.h"

namespace ks {

void FlipVenue(Label& venue) { venue.Caption = venue.Caption == "home match" ? "away match" : "home match"; }

int EntryBeside(int index, const ListBox& pool) {
    // Stepping past the last entry would read an empty name and strength.
    return index < pool.ListCount() - 1 ? index + 1 : index - 1;
}

int DrawOpponent(Game& g, const ListBox& pool, const std::string& own, int lo, int hi,
                 const std::function<int()>& formula, const std::function<bool(const std::string&)>& taken) {
    auto draw = [&] {
        int i = formula();
        if (pool.List(i) == own) i = EntryBeside(i, pool);
        return i;
    };
    auto accept = [&](int i) { return !taken(pool.List(i)); };
    const int drawn = RedrawUntil(g.rnd, draw, accept, true);
    if (accept(drawn)) return drawn;
    // Nothing qualified within the cap: a pool this full of clubs met (or
    // named like the own club) only comes from odd data. Take the nearest
    // club still free rather than a repeat.
    const int n = hi - lo + 1;
    for (int k = 1; k <= n; ++k) {
        const int j = lo + ((drawn - lo + k) % n + n) % n;
        const std::string name = pool.List(j);
        if (name != own && !taken(name)) return j;
    }
    return drawn;
}

} // namespace ks
