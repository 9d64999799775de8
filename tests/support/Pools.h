#pragma once
// Named pools of clubs or nations for tests of the draws: entry i is
// prefix + i with the strength 50 + i.

#include <string>

#include "core/Controls.h"

namespace ks::test {

inline void fillPool(ListBox& names, ListBox& strengths, const std::string& prefix, int n) {
    names.Clear();
    strengths.Clear();
    for (int i = 0; i < n; ++i) {
        names.AddItem(prefix + std::to_string(i));
        strengths.AddItem(std::to_string(50 + i));
    }
}

} // namespace ks::test
