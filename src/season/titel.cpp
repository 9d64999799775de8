#include "season/titel.h"

namespace ks {

ks::titel& Game::titel() { return get<ks::titel>(); }

titel::titel(Game& g) : Screen(g, "titel", true) {}

} // namespace ks
