#pragma once

#include "engine/scene/Object.h"

namespace stillpoint::screens {

/// Of the names on the map: of the districts and of the branch points.
constexpr float kSignSize = 22;

/// The picture of the town that the level map's road runs through, and the names of its districts.
void AddMapLand(Object& content);

} // namespace stillpoint::screens
