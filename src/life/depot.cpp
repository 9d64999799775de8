#include "life/depot.h"

namespace ks {

ks::depot& Game::depot() { return get<ks::depot>(); }

} // namespace ks
