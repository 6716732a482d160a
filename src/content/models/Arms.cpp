#include "content/models/Arms.h"

#include "content/animations/ArmMoves.h"
#include "content/models/HandShapes.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace stillpoint::models {
namespace {

/// Long enough that its end stays out of view at the full stretch of a punch.
constexpr float kSleeveLength = 0.85f;

/// The game turns "PlayerArm" by weapon, in one jump. The clips are posed for the view, so the rig turns back.
class ViewAligned : public Component {
public:
    void OnFrame() override { Owner().SetLocalRotation(Inverse(Owner().Parent()->LocalRotation())); }
};

/// A crescent about the origin that thins and fades from its head, at the top, round to the right.
void Streak(MeshBuilder& m) {
    constexpr int kSteps = 12;
    constexpr float kRadius = 0.72f;
    constexpr float kArc = 80;
    const auto fade = [](Vec3 at, Paint) {
        const float behind = Degrees(std::atan2(at.x, at.y)) / kArc;
        return Paint(
            Color{}.WithAlpha(0.55f * Clamp01(behind * 5) * Clamp01(1 - behind) * Clamp01((Length(at) - 0.5f) / 0.2f)));
    };
    const auto at = [](int step, float depth) {
        const float share = static_cast<float>(step) / kSteps;
        return AngleAxis(-kArc * share, kForward) * kUp * (kRadius - depth * (1 - share));
    };
    m.Repaint(fade, [&] {
        for (int i = 0; i < kSteps; ++i) m.Quad(at(i, 0), at(i + 1, 0), at(i + 1, 0.24f), at(i, 0.24f), {});
    });
}

Object& AddHand(Object& rig, const std::string& name, float side) {
    Object& hand = rig.AddChild(name);
    const auto add = [&](const std::string& part, const Modeller& shape) {
        hand.AddChild(part).Add<MeshRenderer>(Modelled("Arms/" + name + part, [=](MeshBuilder& m) {
            m.At({.Scale = {side, 1, 1}}, [&] { shape(m); });
        }));
    };
    add("Sleeve", [](MeshBuilder& m) { Sleeve(m, kSleeveLength); });
    add("Fist", Fist);
    if (side > 0) add("Open", OpenHand);
    return hand;
}

} // namespace

Arms AddArms(Object& view) {
    Arms arms{&view.AddChild("PlayerArm")};
    arms.Root->Add<FirstPerson>();
    Object& rig = arms.Root->AddChild("Rig");
    rig.Add<ViewAligned>();
    rig.AddChild("Streak", {0.08f, -0.48f, 1.05f})
        .Add<MeshRenderer>(Modelled("Arms/Streak", Streak), std::vector<Material>{Shading::Additive});
    AddHand(rig, "Left", -1);
    Object& right = AddHand(rig, "Right", 1);

    for (std::size_t type = 0; type < arms.HandPositions.size(); ++type) {
        Object& position = (type == 0 ? rig : right).AddChild("WeaponPosition" + std::to_string(type));
        // Guns point the way the knuckles do. Everything else stands up out of the fist.
        const bool isGun = type >= 2 && type <= 4;
        if (type > 0 && !isGun) position.SetLocalEuler({-76, 0, 0});
        arms.HandPositions[type] = &position;
    }

    Animator& animator = arms.Root->Add<Animator>();
    animator.Roots = {rig};
    animations::AddArmStates(animator);
    animator.Play("weapon_0_idle");
    return arms;
}

} // namespace stillpoint::models
