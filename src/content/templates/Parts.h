#pragma once

#include "content/models/Effects.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "level/weapons/WeaponType.h"

namespace stillpoint {
class AudioSource;
class BoxCollider;
class PlayerTrigger;
} // namespace stillpoint

// What several templates are made of.
namespace stillpoint::templates {

/// An effect that plays and removes itself.
Template EffectTemplate(models::Effect effect);

/// A trigger box that is moved by its object. The kinematic body lets it touch what has no body itself.
BoxCollider& AddMovingTrigger(Object& object, Layer layer, Vec3 size, Vec3 center = {});

/// The box of a blow: `size.z` long from the object's origin forward.
PlayerTrigger& AddHitBox(Object& object, Layer layer, WeaponType type, Vec3 size);

/// A source with the clip of that path.
AudioSource& AddSound(Object& object, const char* path, float spatialBlend);

} // namespace stillpoint::templates
