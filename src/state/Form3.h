#pragma once
// The ranking screen: the league, its table and fixture order, the cup field,
// the pools of European clubs and national teams, the next match's facts and
// the season's cup and European runs. It has no behaviour of its own; every
// part of the game reads and writes these fields directly.

#include <array>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class Form3 : public Screen {
public:
    explicit Form3(Game& g);

    // League lists. Club order is the club file's order (index i); table
    // order has the leader first; fixture order is club order reversed.
    ListBox List1;    // club names, club order
    ListBox List2;    // club strengths, club order
    ListBox punkte;   // points, club order; items past the league size are never read
    ListBox tabver;   // club names, table order
    ListBox punkteso; // points, table order
    ListBox List5;    // position numbers beside the table
    ListBox List3;    // club names, fixture order
    ListBox List4;    // club strengths, fixture order
    ListBox pokal;    // the cup field: league clubs, then the further cup clubs
    ListBox pokalst;  // strengths of the cup field, in load order
    ListBox int_;     // European clubs (the game calls this list "int")
    ListBox intst;
    ListBox na;       // national teams for friendly matches
    ListBox nast;
    ListBox nae;      // national teams for qualifiers
    ListBox naest;

    // The next match and the static headings; there is no element 12.
    std::array<Label, 14> Label1;
    Label wetin;  // "Champions league", "UEFA-Cup" or "out"
    Label wetpo;  // "still in the competition" or "out"
    Label chpu;   // Champions-league group points
    Label chpul;  // "Points:"
    std::array<Label, 7> pogegner;  // cup opponents in the order met
    std::array<Label, 7> intgegner; // European opponents in the order met
    Label Label2, Label3;           // "Actual score:"
    Picture Image1;
};

} // namespace ks
