#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace stillpoint::models {

enum class Barrel { PowderKeg, Boiler };

/// Adds a barrel whose axis is +z, centred on the origin: the keg 0.7 long, the boiler 1.1. Returns its bounds.
Extent AddBarrel(Object& root, Barrel kind);

} // namespace stillpoint::models
