#pragma once

#include <span>

#include "engine/math/Math.h"

namespace stillpoint::screens {

class Site;

/// A band of the map, which looks like the arenas of the levels in it.
struct District {
    const char* Name;
    /// Where it begins, up the map.
    float Bottom;
    /// Of its name, from the middle of its lower border.
    Vec2 SignPlace;
    void (*Build)(Site& site);
    bool IsNight = false;
};

/// From the bottom of the map to its top.
std::span<const District> Districts();

} // namespace stillpoint::screens
