#pragma once

#include "engine/scene/Object.h"

namespace stillpoint::models {

/// Lets a weapon be found from across an arena: while `root` lies free and at rest, a golden pointer hangs over
/// `center`, a point in its own space.
void AddBeacon(Object& root, Vec3 center);

} // namespace stillpoint::models
