#pragma once

#include <array>
#include <cstring>

#include "engine/animation/Clip.h"

// Figures are animated by a few whole poses, from which the clips' keys are worked out.
namespace stillpoint::animations {

/// The pose between two keys. A Pose is a struct of nothing but floats and vectors.
template <class Pose>
Pose PoseAt(const Keyframes<Pose>& keys, float seconds) {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<Pose>::Time);
    if (next == keys.begin()) return next->Value;
    const auto last = next - 1;
    if (next == keys.end()) return last->Value;
    const float progress = Eased(next->Arrival, (seconds - last->Time) / (next->Time - last->Time));
    std::array<float, sizeof(Pose) / sizeof(float)> numbers, goal;
    std::memcpy(numbers.data(), &last->Value, sizeof(Pose));
    std::memcpy(goal.data(), &next->Value, sizeof(Pose));
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = Lerp(numbers[i], goal[i], progress);
    Pose pose;
    std::memcpy(static_cast<void*>(&pose), numbers.data(), sizeof(Pose));
    return pose;
}

struct Frame {
    Vec3 Position{0};
    Quat Rotation;

    Vec3 operator*(Vec3 point) const { return Position + Rotation * point; }
    /// This frame as `parent` sees it.
    Frame Within(const Frame& parent) const {
        const Quat back = Inverse(parent.Rotation);
        return {back * (Position - parent.Position), back * Rotation};
    }
};

struct JointPose {
    std::string_view Path;
    Frame Local;
};

/// Samples `joints`, which gives the same joints in the same order at every time, finely enough for slow motion.
Clip Bake(float seconds, const std::function<std::vector<JointPose>(float time)>& joints);

/// Two bones of equal length from `root` toward `goal`, with the joint between them bent toward `bend`. Each bone
/// hangs along its -y, with its z toward the bend for a knee and away from it for an elbow.
std::array<Frame, 2> Reach(Vec3 root, Vec3 goal, float boneLength, Vec3 bend, bool bendsForward);

} // namespace stillpoint::animations
