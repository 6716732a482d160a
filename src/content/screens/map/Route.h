#pragma once

#include <vector>

#include "engine/math/Math.h"

// The way through the level map. Places are design units from the middle of the map's bottom edge.
namespace stillpoint::screens {

constexpr int kMainPoints = 33;
/// How far the land reaches to each side, which is enough for the widest phones.
constexpr float kMapReach = 960;
/// Of the walkways over the rooftops, in the model's units.
constexpr float kRoofLevel = 5;

/// Where the road is seen, and how high above the ground it runs there.
struct Waypoint {
    Vec2 Place;
    float Height = 0;
};

float MapHeight();
/// Indexes count from 0.
Vec2 MainPointPlace(int index);
Vec2 BranchPointPlace(int index);
/// From a main point to the badge of its reward weapon, which lies on the outside of the bend.
Vec2 BadgeOffset(int index);

/// The road at a main point's index, or between two of them.
Waypoint RoadAt(float index);
/// In short steps: first the road, from below the map to the last point, then the lane to each branch point.
const std::vector<std::vector<Waypoint>>& Roads();

} // namespace stillpoint::screens
