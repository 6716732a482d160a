#pragma once

#include <vector>

#include "engine/ui/Image.h"

namespace stillpoint {

/// Shows the first `quantity` hearts and hides the rest.
inline void ShowHearts(const std::vector<Ref<Image>>& hearts, int quantity) {
    for (int i = 0; i < std::ssize(hearts); ++i) hearts[i]->Owner().SetActive(i < quantity);
}

} // namespace stillpoint
