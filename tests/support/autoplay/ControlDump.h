#pragma once
// Every control of a screen record as lines of text, for comparisons that
// name the control that differs. No GoogleTest here, so the automatic
// player's save-and-load comparison uses it too.

#include <string>
#include <vector>

#include "core/Game.h"

namespace ks::autoplay {

// The controls of a screen as lines "screen.control(i): what it shows", in
// the order its record declares them: caption, text, value, list items,
// picture, shown and enabled, and what bounds the player's input (a
// counter's or a slider's bounds, a running timer). A hidden control shows
// nothing but that it is hidden. The screen's own variables are not in it,
// nor whether the screen itself is on view.
std::vector<std::string> DumpControls(const Screen& s);

// The first line in which two dumps differ, as "`a`, then `b`"; empty when
// they are the same.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b);

} // namespace ks::autoplay
