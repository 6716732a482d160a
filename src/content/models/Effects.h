#pragma once

#include "engine/scene/Object.h"

namespace stillpoint::models {

enum class Effect {
    /// A projectile on a wall; +z is the way it flew.
    BulletHit,
    /// A projectile on an enemy: cogs and springs.
    HeadHit,
    Punch,
    KnockOut,
    WeaponBlow,
    Blast,
    BossHit,
    BossDeath,
    Candy,
};

/// Adds an effect that plays by itself, with its first ParticleSystem on `root`. Returns the seconds of scaled time
/// after which nothing is left of it.
float AddEffect(Object& root, Effect effect);

} // namespace stillpoint::models
