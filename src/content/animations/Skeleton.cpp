/*
 * Turns a Stance into joint frames, and stances over time into clips. Solve places the trunk first
 * and hangs the limbs from it with Reach, all in the figure's space. BakeStances then restates
 * each joint relative to its parent for Bake, and Through feeds it stances interpolated between
 * keys.
 */
#include "content/animations/Skeleton.h"

namespace stillpoint::animations {
namespace {

// From the hips, on the right.
constexpr Vec3 kNeck{0, 0.42f, 0};
constexpr Vec3 kShoulder{0.215f, 0.335f, 0};
constexpr Vec3 kHipJoint{0.095f, 0, 0};

} // namespace

std::array<Frame, JointCount> Solve(const Stance& stance) {
    std::array<Frame, JointCount> joints;
    const Frame trunk = joints[Trunk] = {stance.Hips, FromEuler(stance.Lean)};
    joints[Head] = {trunk * kNeck, FromEuler(stance.Gaze)};

    const auto side = [&](float sign, Joint arm, Vec3 hand, Joint thigh, Vec3 sole, float toes) {
        const Vec3 mirror{sign, 1, 1};
        const Vec3 elbowward = trunk.Rotation * Vec3(0.8f * sign, -0.6f, -0.5f);
        // Reach's two frames land in `arm` and the joint after it, so the Joint enum must keep
        // each limb's joints side by side and in order.
        std::ranges::copy(Reach(trunk * (kShoulder * mirror), trunk * hand, kArmBone, elbowward, false), &joints[arm]);
        const Vec3 kneeward = trunk.Rotation * Vec3(0.2f * sign, 0.15f, 1);
        // Unlike the hands, the soles aren't carried by the trunk, so the feet stay planted while
        // the hips move or lean.
        std::ranges::copy(Reach(trunk * (kHipJoint * mirror), sole + kUp * kAnkleHeight, kLegBone, kneeward, true),
                          &joints[thigh]);
        joints[thigh + 2] = {joints[thigh + 1] * (-kUp * kLegBone), FromEuler({toes, 8 * sign, 0})};
    };
    side(-1, LeftArm, stance.LeftHand, LeftThigh, stance.LeftFoot, stance.Toes.x);
    side(1, RightArm, stance.RightHand, RightThigh, stance.RightFoot, stance.Toes.y);
    joints[Holder] = {joints[RightForearm] * (-kUp * kArmBone), FromEuler(stance.Weapon)};

    // Travel comes last, so it shifts the solved figure without changing any bend.
    for (Frame& joint : joints) joint.Position += stance.Travel;
    return joints;
}

Clip Through(const Stances& keys) {
    return BakeStances(keys.back().Time, [&](float time) { return PoseAt(keys, time); });
}

Clip BakeStances(float seconds, const std::function<Stance(float)>& stance) {
    return Bake(seconds, [&](float time) {
        const std::array<Frame, JointCount> joints = Solve(stance(time));
        std::vector<JointPose> poses{{kJoints[Trunk].Path, joints[Trunk]}};
        for (int i = Trunk + 1; i < JointCount; ++i)
            poses.push_back({kJoints[i].Path, joints[i].Within(joints[kJoints[i].Parent])});
        return poses;
    });
}

} // namespace stillpoint::animations
