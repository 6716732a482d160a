#pragma once

#include "tables/LevelRow.h"

namespace stillpoint {

/// The sub-levels of the five branch levels, each with two to four layouts. The last three rows are spare.
class BranchLevelData {
public:
    /// Built on first use and never changed.
    static const LevelTable& Data();
};

} // namespace stillpoint
