#pragma once

#include "engine/scene/Object.h"

namespace stillpoint::templates {

/// Gives a weapon its rigid body and solid box, and keeps it within the player's reach however it is flung.
void AddWeaponBody(Object& root, Vec3 size, Vec3 center);

} // namespace stillpoint::templates
