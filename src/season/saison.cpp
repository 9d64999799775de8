#include "season/saison.h"

namespace ks {

ks::saison& Game::saison() { return get<ks::saison>(); }

} // namespace ks
