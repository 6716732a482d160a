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
