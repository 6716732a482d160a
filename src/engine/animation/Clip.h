#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/math/Math.h"

namespace stillpoint {

class Object;

template <class T>
struct Keyframe {
    /// Seconds from the clip's start.
    float Time = 0;
    T Value{};
    /// How the value comes here from the key before.
    Ease Arrival = Ease::InOut;
};

/// In order of time. The first key holds before it and the last after it.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// Keyed changes to objects, each named by its path below the animated one; "" is that one itself.
///
///     Clip(0.4f).Size("Panel", {{0, 0.6f}, {0.4f, 1, Ease::OutBack}}).Active("Shade", {{0, true}})
class Clip {
public:
    using Setter = std::function<void(Object& target, float value)>;

    enum class Property { Position, Angles, Rotation, Scale, Active, Custom };

    struct Track {
        std::string Path;
        Property Drives;
        /// Every kind of value fits in four numbers.
        Keyframes<Vec4> Keys;
        Setter Set;

        Vec4 At(float seconds) const;
    };

    explicit Clip(float seconds = 1) : mLength(seconds) {}

    Clip& Loop();
    Clip& Position(std::string path, const Keyframes<Vec3>& keys);
    /// Euler angles, blended as numbers: from 0 to 720 is two turns.
    Clip& Angles(std::string path, const Keyframes<Vec3>& keys);
    /// Blended the short way round.
    Clip& Rotation(std::string path, const Keyframes<Quat>& keys);
    Clip& Scale(std::string path, const Keyframes<Vec3>& keys);
    /// The same scale on every axis.
    Clip& Size(std::string path, const Keyframes<float>& keys);
    /// Switches at each key.
    Clip& Active(std::string path, const Keyframes<bool>& keys);
    /// Any other number, such as a widget's opacity.
    Clip& Value(std::string path, Setter set, const Keyframes<float>& keys);

    float Length() const { return mLength; }
    bool Loops() const { return mLoops; }
    const std::vector<Track>& Tracks() const { return mTracks; }

private:
    template <class T>
    Clip& AddTrack(std::string path, Property property, const Keyframes<T>& keys, Setter set = {});

    float mLength;
    bool mLoops = false;
    std::vector<Track> mTracks;
};

} // namespace stillpoint
