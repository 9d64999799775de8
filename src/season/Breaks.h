#pragma once
// The breaks the week advance opens on the season screen: the winter break,
// the transfer interest line of every league week, and the season end.

#include "core/Game.h"

namespace ks {

// Stage 18: the winter break (half-season report, board verdict, salary),
// navigation locked until the season screen's button.
void WinterBreak(Game& g);
// Stage 19: the transfer interest line in saison.we(0).
void TransferInterestLine(Game& g);
// Stage 20: the season end (final table, season report, verdict, offer).
void SeasonEndBreak(Game& g);

} // namespace ks
