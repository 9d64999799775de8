#include "season/Tournament.h"

namespace ks {

bool TournamentDraw(Game&) { return false; }

} // namespace ks
