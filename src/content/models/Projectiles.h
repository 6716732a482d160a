#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace stillpoint::models {

struct ProjectileModel {
    /// The part that may spin about its own y axis.
    Object* Model = nullptr;
    /// For the collider.
    float Radius = 0;
    /// Show one of the two, by who fired. The player's is shown at first.
    Object* PlayerLook = nullptr;
    Object* EnemyLook = nullptr;
};

/// Adds what the weapon of that item key fires or throws, flying along +z, with its trail.
ProjectileModel AddProjectile(Object& root, std::string_view weaponKey);

} // namespace stillpoint::models
