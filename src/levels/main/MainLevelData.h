#pragma once

#include "tables/LevelRow.h"

namespace stillpoint {

/// The main levels: row k is main level k + 1, with one layout. The map stops short of the last three rows.
class MainLevelData {
public:
    /// Built on first use and never changed.
    static const LevelTable& Data();
};

} // namespace stillpoint
