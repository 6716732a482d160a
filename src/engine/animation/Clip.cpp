/*
 * Stores every animated property as a track of keys packed into four numbers, so that one sampling
 * routine serves all kinds. The builder methods append through AddTrack and return the clip for
 * chaining. Playback later samples the tracks with At and unpacks the numbers by the track's
 * property.
 */
#include "engine/animation/Clip.h"

namespace stillpoint {
namespace {

// Fills all four numbers, so that a Size track scales every axis alike and a custom setter can
// read x.
Vec4 Packed(float value) {
    return Vec4(value);
}
Vec4 Packed(bool value) {
    return Vec4(value ? 1.0f : 0.0f);
}
Vec4 Packed(Vec3 value) {
    return {value, 0};
}
Vec4 Packed(Quat value) {
    return {value.x, value.y, value.z, value.w};
}

} // namespace

// Needs at least one key, which AddTrack ensures, and keys in order of time for the search.
Vec4 Clip::Track::At(float seconds) const {
    const auto next = std::ranges::upper_bound(Keys, seconds, {}, &Keyframe<Vec4>::Time);
    if (next == Keys.begin()) return next->Value;
    const auto last = next - 1;
    if (next == Keys.end() || Drives == Property::Active) return last->Value;
    // The next key is strictly later than the last, so this never divides by zero, even where two
    // keys share a time. With keys at 0 and 0.4, 0.1 seconds gives 0.25 to the easing.
    return Lerp(last->Value, next->Value, Eased(next->Arrival, (seconds - last->Time) / (next->Time - last->Time)));
}

template <class T>
Clip& Clip::AddTrack(std::string path, Property property, const Keyframes<T>& keys, Setter set) {
    if (keys.empty()) return *this;
    Track& track = mTracks.emplace_back(Track{std::move(path), property, {}, std::move(set)});
    for (const Keyframe<T>& key : keys) {
        Vec4 value = Packed(key.Value);
        // Of the two quaternions for one rotation, the one nearer to the key before gives the short way.
        if (property == Property::Rotation && !track.Keys.empty() && glm::dot(value, track.Keys.back().Value) < 0)
            value = -value;
        track.Keys.push_back({key.Time, value, key.Arrival});
    }
    return *this;
}

Clip& Clip::Loop() {
    mLoops = true;
    return *this;
}

Clip& Clip::Position(std::string path, const Keyframes<Vec3>& keys) {
    return AddTrack(std::move(path), Property::Position, keys);
}

Clip& Clip::Angles(std::string path, const Keyframes<Vec3>& keys) {
    return AddTrack(std::move(path), Property::Angles, keys);
}

Clip& Clip::Rotation(std::string path, const Keyframes<Quat>& keys) {
    return AddTrack(std::move(path), Property::Rotation, keys);
}

Clip& Clip::Scale(std::string path, const Keyframes<Vec3>& keys) {
    return AddTrack(std::move(path), Property::Scale, keys);
}

Clip& Clip::Size(std::string path, const Keyframes<float>& keys) {
    return AddTrack(std::move(path), Property::Scale, keys);
}

Clip& Clip::Active(std::string path, const Keyframes<bool>& keys) {
    return AddTrack(std::move(path), Property::Active, keys);
}

Clip& Clip::Value(std::string path, Setter set, const Keyframes<float>& keys) {
    return AddTrack(std::move(path), Property::Custom, keys, std::move(set));
}

} // namespace stillpoint
