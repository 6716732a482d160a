/*
 * Binds a clip's tracks to the objects they name, then poses those objects from the time run so
 * far. Start records each target's present pose, from which Advance blends during the fade.
 * Advance samples the tracks and hands the values to Apply until the clip has ended and the fade
 * is over; before any Start it poses nothing.
 */
#include "engine/animation/Playback.h"

#include "engine/scene/Object.h"

namespace stillpoint {

void Playback::Start(std::shared_ptr<const Clip> clip, std::span<const Ref<Object>> roots, float fadeSeconds) {
    mClip = std::move(clip);
    mTime = 0;
    mFadeSeconds = fadeSeconds;
    mSettled = false;
    mBindings.clear();
    for (const Clip::Track& track : mClip->Tracks()) {
        // With the roots in the inner loop, bindings of one track lie together, and Advance
        // samples it once for all of them.
        for (const Ref<Object>& root : roots) {
            Object* target = !root || track.Path.empty() ? root.Get() : root->Find(track.Path);
            if (target)
                mBindings.push_back(
                    {&track, target, target->LocalPosition(), target->LocalRotation(), target->LocalScale()});
        }
    }
}

void Playback::Advance(float seconds) {
    mTime += seconds;
    // A finished clip lets go of its objects, so that others may move or hide them.
    if (mSettled) return;
    // Takes effect from the next call, so this one still sets the final pose. A fade of 0.5
    // seconds on a clip of 0.3 keeps posing until 0.5.
    mSettled = Overrun() >= 0 && mTime >= mFadeSeconds;
    const float weight = mTime < mFadeSeconds ? Eased(Ease::InOut, mTime / mFadeSeconds) : 1;
    const float at = mClip->Loops() ? std::fmod(mTime, mClip->Length()) : mTime;

    // Showing an object can start another clip here: hold on to this one, and go by index.
    const std::shared_ptr<const Clip> clip = mClip;
    const Clip::Track* sampled = nullptr;
    Vec4 value;
    for (std::size_t i = 0; i < mBindings.size() && clip == mClip; ++i) {
        const Binding& binding = mBindings[i];
        if (binding.Track != sampled) value = (sampled = binding.Track)->At(at);
        if (Object* target = binding.Target.Get()) Apply(binding, *target, value, weight);
    }
}

void Playback::Apply(const Binding& binding, Object& target, Vec4 value, float weight) {
    const auto turn = [&](Quat rotation) {
        target.SetLocalRotation(weight < 1 ? Blend(binding.StartRotation, rotation, weight) : rotation);
    };
    const auto blended = [&](Vec3 start) { return weight < 1 ? Lerp(start, Vec3(value), weight) : Vec3(value); };
    switch (binding.Track->Drives) {
        case Clip::Property::Position: target.SetLocalPosition(blended(binding.StartPosition)); break;
        case Clip::Property::Angles: turn(FromEuler(Vec3(value))); break;
        case Clip::Property::Rotation: turn(Quat(value.w, value.x, value.y, value.z)); break;
        case Clip::Property::Scale: target.SetLocalScale(blended(binding.StartScale)); break;
        // Neither this nor a custom value blends: both apply in full from the fade's first frame.
        case Clip::Property::Active: target.SetActive(value.x != 0); break;
        case Clip::Property::Custom: binding.Track->Set(target, value.x); break;
    }
}

} // namespace stillpoint
