#include "season/national.h"

namespace ks {

ks::national& Game::national() { return get<ks::national>(); }

} // namespace ks
