#pragma once
// How the side activities (interviews, the TV show, its studio game) read and
// move the four popularity captions of the statistics screen. They never
// clamp: the week advance and the statistics screen bring the values back
// into -20..20.

#include "core/Controls.h"
#include "core/Text.h"

namespace ks {

// The caption's whole part (rounded down), moved by `by`, written back.
inline void MovePopularity(Label& l, int by) { l.Caption = str(Int(l.Caption.num()) + by); }

// 5 or more (the caption rounded half to even) earns the friendly wording.
inline bool Popular(const Label& l) { return CInt(l.Caption.num()) >= 5; }

} // namespace ks
