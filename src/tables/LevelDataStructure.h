#pragma once

#include "tables/LevelRow.h"

namespace stillpoint {

/// A blank that shows the shape of a level table. The game never reads it.
class LevelDataStructure {
public:
    /// Built on first use and never changed.
    static const LevelTable& Data();
};

} // namespace stillpoint
