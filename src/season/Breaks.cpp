#include "season/Breaks.h"

namespace ks {

void WinterBreak(Game&) {}
void TransferInterestLine(Game&) {}
void SeasonEndBreak(Game&) {}

} // namespace ks
