#pragma once

#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace stillpoint {
class ParticleSystem;
}

namespace stillpoint::models {

struct WeaponModel {
    /// The child "Modle", at the root's pose. Its renderer has the outline material second.
    Object* Model = nullptr;
    /// In the root's space.
    Extent Bounds;
    /// On an object at the muzzle; null for anything but a gun.
    ParticleSystem* MuzzleFlash = nullptr;
};

/// Adds the weapon of an item key such as "Weapon2_1": the grip at the origin, the business end along +z.
WeaponModel AddWeapon(Object& root, std::string_view key);

/// The weapon's shape alone.
SharedMesh WeaponMesh(std::string_view key);

} // namespace stillpoint::models
