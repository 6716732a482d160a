#pragma once

#include <algorithm>

#include "core/StoreKeys.h"
#include "engine/store/Store.h"

namespace stillpoint {

/// The highest main level that can be played, from 1, whatever a damaged save says.
inline int HighestMainLevel() {
    return std::max(1, Store::Get().GetInt(kUnlockMainLevelKey, 1));
}

} // namespace stillpoint
