#pragma once

#include "engine/scene/Object.h"

// The land that the level map's road runs through. Places are measured from the middle of the map's bottom edge.
namespace stillpoint::screens {

constexpr int kMainPoints = 33;

float MapHeight();
/// Indexes count from 0.
Vec2 MainPointPlace(int index);
Vec2 BranchPointPlace(int index);
/// From a main point to the badge of its reward weapon, which lies on the outside of the bend.
Vec2 BadgeOffset(int index);

/// Paints the districts, the road and all that stands beside it.
void AddMapLand(Object& content);

} // namespace stillpoint::screens
