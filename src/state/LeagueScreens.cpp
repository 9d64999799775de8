#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

ks::Form3& Game::Form3() { return get<ks::Form3>(); }
ks::Form4& Game::Form4() { return get<ks::Form4>(); }

} // namespace ks
