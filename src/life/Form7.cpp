#include "life/Form7.h"

namespace ks {

ks::Form7& Game::Form7() { return get<ks::Form7>(); }

} // namespace ks
