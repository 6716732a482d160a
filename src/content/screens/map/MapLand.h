#pragma once

#include "engine/scene/Object.h"

namespace stillpoint::screens {

/// The picture of the town that the level map's road runs through, and the names of its districts.
void AddMapLand(Object& content);

} // namespace stillpoint::screens
