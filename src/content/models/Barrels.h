#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace stillpoint::models {

enum class Barrel { PowderKeg, Boiler };

/// Adds a barrel whose axis is +z, with its foot at the origin. Returns its bounds.
Extent AddBarrel(Object& root, Barrel kind);

} // namespace stillpoint::models
