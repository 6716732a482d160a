#pragma once

#include <cstddef>
#include <functional>

namespace stillpoint {

/// Calls `each` once for every index below `count`, on as many threads as there are cores, this one among them, and
/// returns when all are done. The calls must touch nothing that another of them touches.
void ForEachTogether(std::size_t count, const std::function<void(std::size_t)>& each);

} // namespace stillpoint
