/*
 * Builds the meshes of a wind-up figure joint by joint, each in its own joint's frame, with the
 * limbs hanging down -y from the origin. JointMesh picks the shape for a joint and names the mesh
 * after costume and part, so a left and a right limb get one name and one shape. PosedAutomaton
 * appends these same meshes, the key and a weapon to one builder, at the frames that Solve gives
 * for a stance.
 */
#include "content/models/AutomatonShapes.h"

namespace stillpoint::models {
namespace {

using namespace animations;

void TrunkShape(MeshBuilder& m, const Costume& costume) {
    if (costume.IsBoxy) {
        m.TaperedBox({0, 0.07f, 0}, {0.3f, 0.25f}, {0.38f, 0.28f}, 0.33f, costume.Coat, 0.03f);
        m.BevelBox({0, 0.02f, 0}, {0.27f, 0.11f, 0.2f}, 0.025f, kIron);
    } else {
        // The squash to 0.8 in depth makes the round profiles oval. The coat starts at y 0.07,
        // where the trousers end, so the two heights must change together.
        m.At({.Scale = {1, 1, 0.8f}}, [&] {
            m.Lathe({}, {{0.09f, -0.06f}, {0.17f, -0.01f}, {0.16f, 0.07f}}, costume.Trousers);
            m.Lathe({}, {{0.158f, 0.07f}, {0.187f, 0.31f}, {0.16f, 0.38f}, {0.06f, 0.41f}}, costume.Coat);
        });
    }
    // The neck is a spring, which shows once the head is off.
    Spring(m, {0, 0.39f, 0}, 0.036f, 0.16f, 0.012f, kSteel, 3);
    costume.Trimmings(m);
}

// Has to stay symmetric in x, since both arms use it; the same goes for the other limbs.
void ArmShape(MeshBuilder& m, const Costume& costume) {
    m.Sphere({}, 0.07f, costume.Sleeves, 6);
    m.Cone({0, -kArmBone + 0.02f, 0}, 0.042f, 0.054f, kArmBone - 0.03f, costume.Sleeves, 6);
}

void ForearmShape(MeshBuilder& m, const Costume& costume) {
    m.Tube({-0.046f, 0, 0}, {0.046f, 0, 0}, 0.04f, kBrass, 6);
    m.Cone({0, -0.14f, 0}, 0.056f, 0.038f, 0.125f, costume.Sleeves, 6);
    m.Sphere({0, -kArmBone, 0}, 0.064f, costume.Hands, 6);
    m.Box({0, -kArmBone + 0.015f, 0.055f}, {0.036f, 0.05f, 0.04f}, costume.Hands);
}

void ThighShape(MeshBuilder& m, const Costume& costume) {
    m.Lathe({}, {{0.05f, -kLegBone + 0.02f}, {0.08f, -0.04f}, {0.05f, 0.04f}}, costume.Trousers, 7);
}

void ShinShape(MeshBuilder& m, const Costume& costume) {
    m.Tube({-0.055f, 0, 0}, {0.055f, 0, 0}, 0.048f, kBrass, 6);
    m.Cone({0, -0.1f, 0}, 0.042f, 0.046f, 0.09f, costume.Trousers, 6);
    m.Cone({0, -kLegBone, 0}, 0.048f, 0.064f, 0.125f, costume.Boots, 6);
}

void FootShape(MeshBuilder& m, const Costume& costume) {
    // The outline is (z, y) measured from the sole: the heel reaches back 0.065 and the toe
    // forward 0.155.
    m.ExtrudeSide({0, -kAnkleHeight, 0}, {{-0.065f, 0}, {0.15f, 0}, {0.155f, 0.05f}, {0.11f, 0.08f}, {-0.06f, 0.095f}},
                  0.125f, costume.Boots, 0.018f);
}

} // namespace

SharedMesh JointMesh(const Costume& costume, Joint joint) {
    // The builder holds `costume` by reference, so the costume must live for as long as the
    // builder may run.
    const auto shared = [&](const char* part, void (*shape)(MeshBuilder&, const Costume&)) {
        return Modelled(std::string(costume.Name) + "/" + part,
                        [&costume, shape](MeshBuilder& m) { shape(m, costume); });
    };
    switch (joint) {
        case Trunk: return shared("Trunk", TrunkShape);
        case Head: return shared("Head", [](MeshBuilder& m, const Costume& worn) { worn.Head(m); });
        case LeftArm:
        case RightArm: return shared("Arm", ArmShape);
        case LeftForearm:
        case RightForearm: return shared("Forearm", ForearmShape);
        case LeftThigh:
        case RightThigh: return shared("Thigh", ThighShape);
        case LeftShin:
        case RightShin: return shared("Shin", ShinShape);
        case LeftFoot:
        case RightFoot: return shared("Foot", FootShape);
        default: return nullptr;
    }
}

// Wider than the shoulders, since an automaton always turns its front to the player.
SharedMesh KeyMesh() {
    return Modelled("AutomatonKey", [](MeshBuilder& m) { WindUpKey(m, 0.48f, 0.15f, kBrass); });
}

SharedMesh FootShadeMesh() {
    return Modelled("FootShade", [](MeshBuilder& m) {
        constexpr int kSides = 10;
        constexpr float kRadius = 0.46f;
        // Ignores the paint it is given. Alpha falls from 0.55 in the middle to 0.275 at 0.23 and
        // 0 at the rim.
        const auto fade = [](Vec3 point, Paint) {
            return Paint(Rgb(0x141830, 0.55f * Clamp01(1 - Length(point) / kRadius)));
        };
        const Vec3 rim = kForward * kRadius;
        m.Repaint(fade, [&] {
            m.Around(kUp, kSides, [&] { m.Triangle({}, rim, AngleAxis(360.0f / kSides, kUp) * rim, Color()); });
        });
    });
}

void PosedAutomaton(MeshBuilder& m, const Costume& costume, const Stance& stance, const Mesh& weapon) {
    const std::array<Frame, JointCount> joints = Solve(stance);
    for (int i = 0; i < JointCount; ++i) {
        // Popped before the next joint, so the frames do not nest: each must be relative to the
        // whole figure, not to a parent joint.
        m.Push(Compose(joints[i].Position, joints[i].Rotation, Vec3(1)));
        // The holder has to be told apart first, because JointMesh returns null for it.
        m.Append(i == Holder ? weapon : *JointMesh(costume, static_cast<Joint>(i)));
        // Must come before the Pop, as kKeyhole is measured in the trunk's frame.
        if (i == Trunk) m.Append(*KeyMesh(), {kKeyhole, {0, 0, -30}});
        m.Pop();
    }
}

} // namespace stillpoint::models
