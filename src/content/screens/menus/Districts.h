#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace stillpoint::screens {

/// Something that stands on the map.
struct Prop {
    /// Under "Town/".
    const char* Picture;
    float Scale;
    /// The picture of what it stands on, if not on the ground.
    const char* Base = nullptr;
};

/// How one of the town's districts looks on the map.
struct District {
    const char* Name;
    Color Ground;
    Color Road;
    /// A white picture that is strewn over the ground, and its tint.
    const char* Pattern;
    Color PatternTint;
    /// Placed in turn until the district is full, so the large ones come first.
    std::vector<Prop> Props;
};

/// A stretch of the road within one district.
struct Stretch {
    /// The index of its first main point.
    int FirstPoint;
    const District& Look;
};

/// From the bottom of the map to its top.
std::span<const Stretch> Route();

} // namespace stillpoint::screens
