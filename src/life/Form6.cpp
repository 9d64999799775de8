#include "life/Form6.h"

namespace ks {

ks::Form6& Game::Form6() { return get<ks::Form6>(); }

} // namespace ks
