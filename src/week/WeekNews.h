#pragma once
// What the three blocks of the week's news share.

#include <cstddef>

#include "core/Game.h"

namespace ks {

// One fresh draw: the generator is reseeded first, as for every group of the
// week's draws.
double FreshDraw(Game& g);

// Moves skill k (0..5) by `by` and the total with it, so the sum holds.
void MoveSkill(Game& g, size_t k, int by);

// The value of skill k (0..6) as the captions hold it.
double Skill(Game& g, size_t k);

// The player is married: the match screen's marker reads exactly "married to".
bool Married(Game& g);

} // namespace ks
