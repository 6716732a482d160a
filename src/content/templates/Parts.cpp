/*
 * Helpers that fit an object with the components that several templates need, and return the main
 * one so that the caller can finish setting it up.
 */
#include "content/templates/Parts.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Catalogue.h"
#include "level/enemies/AutoDelete.h"
#include "level/weapons/PlayerTrigger.h"

namespace stillpoint::templates {

Template EffectTemplate(models::Effect effect) {
    return [effect](Object& root) {
        root.Name = "Effect";
        const float seconds = models::AddEffect(root, effect);
        // The effect reports its own length, so the object's removal keeps pace when an effect is
        // made longer or shorter.
        root.Add<AutoDelete>().Timer = seconds;
    };
}

BoxCollider& AddMovingTrigger(Object& object, Layer layer, Vec3 size, Vec3 center) {
    object.Layer = layer;
    object.Add<RigidBody>().SetKinematic(true);
    auto& box = object.Add<BoxCollider>(size, center);
    box.IsTrigger = true;
    return box;
}

PlayerTrigger& AddHitBox(Object& object, Layer layer, WeaponType type, Vec3 size) {
    // The box is centred half its length ahead: with a length of 2.4 the centre is at 1.2 and the
    // box spans 0 to 2.4.
    AddMovingTrigger(object, layer, size, kForward * size.z / 2.0f);
    auto& trigger = object.Add<PlayerTrigger>();
    trigger.Type = type;
    return trigger;
}

AudioSource& AddSound(Object& object, const char* path, float spatialBlend) {
    auto& source = object.Add<AudioSource>();
    source.Clip = Catalogue::Get().Load<SoundClip>(path);
    source.SpatialBlend = spatialBlend;
    return source;
}

} // namespace stillpoint::templates
