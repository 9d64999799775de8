#include "shell/Toolbar.h"

namespace ks {

void toolbarMatchDay(Game&) {}

} // namespace ks
