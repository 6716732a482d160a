#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace stillpoint {

/// Shows the first `count` of a row of marks and hides the rest.
inline void ShowFirst(const std::vector<Ref<Object>>& marks, int count) {
    for (int i = 0; i < std::ssize(marks); ++i) marks[i]->SetActive(i < count);
}

/// Shows the mark at `index`, if there is one, and hides the rest.
inline void ShowOnly(const std::vector<Ref<Object>>& marks, int index) {
    for (int i = 0; i < std::ssize(marks); ++i) marks[i]->SetActive(i == index);
}

} // namespace stillpoint
