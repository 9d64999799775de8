#include "match/Form1.h"

namespace ks {

ks::Form1& Game::Form1() { return get<ks::Form1>(); }

} // namespace ks
