#include "match/Form2.h"

namespace ks {

ks::Form2& Game::Form2() { return get<ks::Form2>(); }

} // namespace ks
