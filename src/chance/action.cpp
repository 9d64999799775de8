#include "chance/action.h"

namespace ks {

ks::action& Game::action() { return get<ks::action>(); }

} // namespace ks
