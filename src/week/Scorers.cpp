#include <array>
#include <string>
#include <utility>

#include "match/Form2.h"
#include "state/Form4.h"
#include "week/Week.h"

namespace ks {

void OtherStrikersAndScorers(Game& g) {
    auto& f2 = g.Form2();
    auto& f4 = g.Form4();
    auto& files = f4.List1;
    constexpr int rows = 13;
    std::array<double, rows> goals{};
    std::array<std::string, rows> names;
    for (int i = 0; i < 12; ++i) {
        g.rnd.Randomize();
        const double r = g.rnd.Rnd();
        const double before = val(files[1].List(i));
        goals[static_cast<size_t>(i)] = r > 0.6 ? before : before + CInt(g.rnd.Rnd() * 2.1);
        names[static_cast<size_t>(i)] = files[0].List(i);
    }
    // The player's row always shows his league goals, whatever was booked there.
    names[12] = files[0].List(12);
    goals[12] = f4.Tor[0].Caption.num();
    for (int i = 0; i < rows; ++i) files[1].SetList(i, str(goals[static_cast<size_t>(i)]));

    // Equal neighbours swap too, so a tie's order is whatever these passes leave.
    for (f2.sortPass = 0; f2.sortPass.num() < rows; f2.sortPass = f2.sortPass.num() + 1)
        for (size_t j = 1; j < rows; ++j)
            if (goals[j] >= goals[j - 1]) {
                std::swap(goals[j - 1], goals[j]);
                std::swap(names[j - 1], names[j]);
            }
    for (int i = 0; i < rows; ++i) {
        files[2].SetList(i, str(goals[static_cast<size_t>(i)]));
        files[3].SetList(i, names[static_cast<size_t>(i)]);
    }
}

} // namespace ks
