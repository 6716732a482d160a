/*
 * Samples a moving figure into a clip's keys and solves a two-bone limb by geometry alone. Bake
 * takes the paths and first positions from time 0 and matches later samples to them by index, so a
 * change in the joints' order would mix up the tracks.
 */
#include "content/animations/Posing.h"

namespace stillpoint::animations {
namespace {

constexpr float kKeysPerSecond = 60;
/// A joint that strays no farther from its first position needs only one key for it.
constexpr float kStill = 1e-4f;

} // namespace

Clip Bake(float seconds, const std::function<std::vector<JointPose>(float)>& joints) {
    const std::vector<JointPose> first = joints(0);
    std::vector<Keyframes<Vec3>> positions(first.size());
    std::vector<Keyframes<Quat>> rotations(first.size());
    const int steps = static_cast<int>(std::ceil(seconds * kKeysPerSecond));
    for (int step = 0; step <= steps; ++step) {
        // Dividing the length evenly puts the last key at the very end: 0.51 seconds gives 31
        // steps of about 0.0165.
        const float time = seconds * step / steps;
        const std::vector<JointPose> posed = joints(time);
        for (std::size_t i = 0; i < posed.size(); ++i) {
            positions[i].push_back({time, posed[i].Local.Position, Ease::Linear});
            rotations[i].push_back({time, posed[i].Local.Rotation, Ease::Linear});
        }
    }

    Clip clip(seconds);
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto strays = [&](const auto& key) { return Distance(key.Value, first[i].Local.Position) > kStill; };
        if (std::ranges::none_of(positions[i], strays)) positions[i].resize(1);
        clip.Position(std::string(first[i].Path), positions[i]).Rotation(std::string(first[i].Path), rotations[i]);
    }
    return clip;
}

std::array<Frame, 2> Reach(Vec3 root, Vec3 goal, float boneLength, Vec3 bend, bool bendsForward) {
    const Vec3 along = Normalized(goal - root);
    // The cap keeps the square root below from going negative. A goal out of reach gives a
    // straight limb that stops short: with bones of 0.195 and a goal 0.5 away, it ends 0.39 from
    // the root.
    const float half = std::min(Distance(root, goal) / 2, boneLength);
    const Vec3 out = Normalized(bend - along * Dot(bend, along));
    const Vec3 middle = root + along * half + out * std::sqrt(boneLength * boneLength - half * half);
    const Vec3 hinge = Cross(out, along) * (bendsForward ? 1.0f : -1.0f);
    const auto bone = [&](Vec3 from, Vec3 to) {
        const Vec3 up = Normalized(from - to);
        return Frame{from, FromAxes(hinge, up, Cross(hinge, up))};
    };
    return {bone(root, middle), bone(middle, root + along * (2 * half))};
}

} // namespace stillpoint::animations
