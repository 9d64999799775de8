#include "chance/HZ.h"

namespace ks {

ks::HZ& Game::HZ() { return get<ks::HZ>(); }

} // namespace ks
