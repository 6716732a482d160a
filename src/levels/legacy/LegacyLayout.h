#pragma once

#include <cstddef>
#include <vector>

#include "tables/LevelRow.h"

namespace stillpoint {

/// A layout in the older form: each `Kind` is a numeric id, and there is neither a player start nor a boss.
using LegacyLayout = std::vector<ObjectEntry>;

namespace legacy {

/// One way in which a legacy layout differs from the live layout it follows.
struct Difference {
    /// The live entry concerned, counting "Role" as 0. One past the last entry stands for the layout's end.
    std::size_t Index;
    /// Legacy entries that stand before the live entry, or in its place.
    LegacyLayout Entries;
    bool KeepsLiveEntry;
};

Difference Drop(std::size_t index);
Difference Replace(std::size_t index, const ObjectEntry& entry);
Difference AddBefore(std::size_t index, const LegacyLayout& entries);

/// A live layout in the older form, with the differences applied.
LegacyLayout Follow(Layout live, const std::vector<Difference>& differences = {});

} // namespace legacy
} // namespace stillpoint
