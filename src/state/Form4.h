#pragma once
// The statistics screen: season number, matches and goals per competition,
// the four popularity values and the league's top-scorer list. No behaviour
// of its own; every part of the game reads and writes these fields directly.

#include <array>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Form4 : public Screen {
public:
    explicit Form4(Game& g);

    // Rows by competition: 0 league, 1 cup, 2 European, 3 national.
    std::array<Label, 4> spi;   // matches this season
    std::array<Label, 4> spito; // matches in the career
    std::array<Label, 4> Tor;   // goals this season
    std::array<Label, 4> Torto; // goals in the career
    Label saison;
    // Popularity on the scale -20 to 20: fans, club coach, national coach, press.
    Label fabo, trbo, nabo, prbo;
    // Top scorers: 0 names in file order, 1 their goals, 2 the goals highest
    // first, 3 the names in that order.
    std::array<ListBox, 4> List1;
    std::array<Label, 17> Torl;
    std::array<Label, 16> Torlto; // only 0 and 15 are used
    Picture Image1;
};

} // namespace ks
