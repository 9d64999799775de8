#include "chance/erg.h"

namespace ks {

ks::erg& Game::erg() { return get<ks::erg>(); }

} // namespace ks
