#pragma once

#include "tables/LevelRow.h"

namespace stillpoint {

/// The endless level: one row with one layout, whose entries the spawner walks in order.
class EndlessLevelData {
public:
    /// Built on first use and never changed.
    static const LevelTable& Data();
};

} // namespace stillpoint
