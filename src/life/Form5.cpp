#include "life/Form5.h"

namespace ks {

ks::Form5& Game::Form5() { return get<ks::Form5>(); }

} // namespace ks
