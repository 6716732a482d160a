#pragma once

#include "content/animations/Posing.h"

// The joints that all automata share.
namespace stillpoint::animations {

constexpr float kLegBone = 0.215f;
constexpr float kArmBone = 0.195f;
constexpr float kAnkleHeight = 0.07f;

enum Joint {
    Trunk,
    Head,
    LeftArm,
    LeftForearm,
    RightArm,
    RightForearm,
    Holder,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    JointCount
};

struct JointLink {
    std::string_view Path;
    /// Comes before its children. The trunk names itself.
    Joint Parent;

    std::string_view Name() const { return Path.substr(Path.rfind('/') + 1); }
};

constexpr std::array<JointLink, JointCount> kJoints{{
    {"Hips", Trunk},
    {"Hips/Neck", Trunk},
    {"Hips/LeftArm", Trunk},
    {"Hips/LeftArm/Forearm", LeftArm},
    {"Hips/RightArm", Trunk},
    {"Hips/RightArm/Forearm", RightArm},
    {"Hips/RightArm/Forearm/WeaponHolder", RightForearm},
    {"Hips/LeftThigh", Trunk},
    {"Hips/LeftThigh/Shin", LeftThigh},
    {"Hips/LeftThigh/Shin/Foot", LeftShin},
    {"Hips/RightThigh", Trunk},
    {"Hips/RightThigh/Shin", RightThigh},
    {"Hips/RightThigh/Shin/Foot", RightShin},
}};

/// A whole pose, standing at ease by default. Angles are the figure's own, not those of a parent joint.
struct Stance {
    /// Moves everything.
    Vec3 Travel{0};
    Vec3 Hips{0, 0.48f, 0};
    Vec3 Lean{0};
    Vec3 Gaze{0};
    /// From the hips, turning with the trunk.
    Vec3 LeftHand{-0.29f, 0.02f, 0.06f};
    Vec3 RightHand{0.29f, 0.02f, 0.06f};
    Vec3 Weapon{0};
    /// Where the soles are.
    Vec3 LeftFoot{-0.12f, 0, 0};
    Vec3 RightFoot{0.12f, 0, 0};
    /// The pitch of the left and the right foot.
    Vec2 Toes{0};
};

/// Every joint in the figure's space.
std::array<Frame, JointCount> Solve(const Stance& stance);

using Stances = Keyframes<Stance>;

/// Ends at the last key.
Clip Through(const Stances& keys);
Clip BakeStances(float seconds, const std::function<Stance(float time)>& stance);

} // namespace stillpoint::animations
