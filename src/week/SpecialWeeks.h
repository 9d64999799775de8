#pragma once
// The set-ups of the special weeks the fixture calendar schedules between two
// league match days: a cup round, a national friendly or qualifier, a
// European match. Each one writes the coming match's facts and marks the
// week special; the calendar decides which one falls due.

#include <functional>
#include <string>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

// League match days after which a cup round may follow, in round order.
inline constexpr int CupWeeks[6] = {1, 5, 15, 17, 27, 29};

// Sets up the next cup round after league match day s (one of CupWeeks).
void SetUpCupRound(Game& g, int s);

// The national date after league match day s: a friendly after 7 or 21, a
// qualifier after 11, 25 or 33 (the caller checks the qualification phase).
// withPlayer false plays a qualifier without him: only its result is drawn.
void SetUpNationalDate(Game& g, int s, bool withPlayer = true);

// True when the club's next European match falls due after league match day s.
bool EuropeanMatchDue(Game& g, int s);
void SetUpEuropeanMatch(Game& g);

// "home match" becomes "away match", any other text "home match".
void FlipVenue(Label& venue);

// The entry that stands in for a drawn own club or nation: the next one, or
// the one before when the draw hit the pool's last entry.
int EntryBeside(int index, const ListBox& pool);

// The redraw of a cup or European opponent. formula() draws an index (the
// generator is reseeded before every pass); an entry equal to own is replaced
// by the entry beside it; taken(name) rejects a club already met. After the
// capped passes the first entry of [lo, hi] that is neither own nor taken,
// scanning up from the last draw, is chosen; if there is none, the last draw.
int DrawOpponent(Game& g, const ListBox& pool, const std::string& own, int lo, int hi,
                 const std::function<int()>& formula, const std::function<bool(const std::string&)>& taken);

// Whether name is one of the first n captions of a list of opponents met.
template <size_t N> bool MetBefore(const std::array<Label, N>& met, int n, const std::string& name) {
    for (int k = 0; k < n && k < static_cast<int>(N); ++k)
        if (met[static_cast<size_t>(k)].Caption == name) return true;
    return false;
}

} // namespace ks
