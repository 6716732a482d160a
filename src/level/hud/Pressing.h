#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace stillpoint {

/// Where a control is pressed in this frame, in screen pixels; empty when it is not.
using Pressing = std::optional<Vec3>;

constexpr int kNoFinger = -1;

/// Where a finger is that a control holds; empty once it has lifted or vanished.
Pressing FollowFinger(int id);

} // namespace stillpoint
