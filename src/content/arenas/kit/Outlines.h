#pragma once

#include "content/arenas/kit/Arena.h"

// Ways to walk round the lines of a floor plan.
namespace stillpoint::arenas {

/// The path once round an outline.
inline std::vector<Vec2> Closed(std::vector<Vec2> outline) {
    outline.push_back(outline.front());
    return outline;
}

/// Arena::Along for each leg of a path.
inline void AlongPath(Arena& arena, const std::vector<Vec2>& path, const std::function<void(float length)>& add) {
    for (std::size_t leg = 1; leg < path.size(); ++leg) arena.Along(path[leg - 1], path[leg], add);
}

/// Runs `add` in the middle of each side of an area, with +z outward.
inline void RoundSides(Arena& arena, Area area, const std::function<void(float length)>& add) {
    std::vector<Vec2> path = Closed(area.Outline());
    std::ranges::reverse(path);
    AlongPath(arena, path, add);
}

/// The area of that size round a spot.
inline Area AreaAt(Vec2 spot, Vec2 size) {
    return {spot - size / 2.0f, spot + size / 2.0f};
}

/// The four strips that fill `outer` round `inner`.
inline std::vector<Area> Between(Area outer, Area inner) {
    return {{outer.Min, {outer.Max.x, inner.Min.y}},
            {{outer.Min.x, inner.Max.y}, outer.Max},
            {{outer.Min.x, inner.Min.y}, {inner.Min.x, inner.Max.y}},
            {{inner.Max.x, inner.Min.y}, {outer.Max.x, inner.Max.y}}};
}

} // namespace stillpoint::arenas
