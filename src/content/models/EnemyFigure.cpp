/*
 * Builds a complete enemy, and the loose limbs that come off it, from one table of body parts. An
 * enemy has two trees of joints with the same names: the visible one carries meshes and the bare
 * one carries the hit boxes, and a single Animator moves both. Small components keep the wind-up
 * key, the outlines of secondary pieces and the shade on the ground in step with the trunk. A
 * severed part is made from the same joints and table, merged into one mesh centred on its hit
 * box.
 */
#include "content/models/EnemyFigure.h"

#include "content/animations/EnemyDeaths.h"
#include "content/animations/EnemyMoves.h"
#include "content/models/AutomatonShapes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/math/Dice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace stillpoint::models {
namespace {

using namespace animations;

/// Degrees a second.
constexpr float kKeySpeed = 300;

struct PartPlan {
    const char* Name;
    /// The part's model is this joint's and all that hangs from it, up to Last.
    Joint First;
    // The joints between First and Last are walked by number, so those of one limb must follow one
    // another in Joint.
    Joint Last;
    /// The hit box moves with this joint.
    Joint Carrier;
    // Measured from the Carrier, not from First.
    Vec3 Center;
    Vec3 Size;
};

// In the order of BodyPart. A limb has one generous box, about its lower half.
constexpr PartPlan kParts[] = {
    {"Head", Head, Head, Head, {0, 0.2f, 0}, {0.38f, 0.42f, 0.36f}},
    {"LeftHand", LeftArm, LeftForearm, LeftForearm, {0, -0.08f, 0}, {0.17f, 0.34f, 0.17f}},
    {"RightHand", RightArm, RightForearm, RightForearm, {0, -0.08f, 0}, {0.17f, 0.34f, 0.17f}},
    {"LeftLeg", LeftThigh, LeftFoot, LeftShin, {0, -0.07f, 0}, {0.2f, 0.4f, 0.2f}},
    {"RightLeg", RightThigh, RightFoot, RightShin, {0, -0.07f, 0}, {0.2f, 0.4f, 0.2f}},
    {"Trunk", Trunk, Trunk, Trunk, {0, 0.15f, 0}, {0.48f, 0.52f, 0.32f}},
};

/// Turns the key for as long as the automaton moves, and passes the trunk's outline on to the pieces that the game
/// does not know of.
class Clockwork : public Component {
public:
    Ref<Animator> Motion;
    Ref<Object> Key;
    Ref<MeshRenderer> TrunkRenderer;
    std::vector<Ref<MeshRenderer>> LesserPieces;

    // The place is the seed: automata that are set down together must not run in step.
    void OnStart() override {
        const Vec3 place = Owner().Position() * 100.0f;
        // Works in hundredths of a unit: x 1.5 and z 2 give 150 * 100,000 + 200. The same place
        // thus always gives the same start, and the object must be in position before this runs.
        Dice dice(static_cast<std::uint64_t>(std::llround(place.x) * 100'000 + std::llround(place.z)));
        Key->Rotate(kForward * dice.Float(0, 360));
        if (Motion->IsInState("knife_run")) Motion->Skip(dice.Value());
    }

    void OnFrame() override {
        // Follows the animator's speed, so a slowed automaton has a slowed key. At speed 1 a full
        // turn takes 1.2 seconds.
        if (!Motion->CurrentState().starts_with("dead"))
            Key->Rotate(kForward * (kKeySpeed * Motion->Speed * Time::Get().Delta()));
        // Relies on the outline being the last material of every piece, as AddEnemyFigure
        // arranges.
        const Material& outline = TrunkRenderer->Materials.back();
        // Copies only when the width changes, to spare the work on other frames. The whole
        // material is handed on, so a change of another property alone waits until the width
        // changes too.
        if (const float width = outline.GetFloat("_Outline"); width != mOutlineWidth) {
            mOutlineWidth = width;
            for (const Ref<MeshRenderer>& piece : LesserPieces) piece->Materials.back() = outline;
        }
    }

private:
    float mOutlineWidth = 0;
};

/// Stays on the ground under the trunk. Out of the sun a figure casts no shadow, and would seem to hover without this.
class FootShade : public Component {
public:
    explicit FootShade(Object& trunk) : mTrunk(trunk) {}

    void OnFrame() override {
        constexpr float kClearance = 0.02f;
        // Trunk and shade have the same parent, so their local positions can be compared directly.
        // The clearance keeps the shade from coinciding with the ground.
        Owner().SetLocalPosition(Flat(mTrunk->LocalPosition()) + kUp * kClearance);
        Owner().SetLocalScale(mTrunk->LocalScale());
    }

private:
    Ref<Object> mTrunk;
};

using Joints = std::array<Object*, JointCount>;

Joints AddJoints(Object& parent, bool withExtremities) {
    Joints joints{};
    // Each joint hangs from one made earlier in the loop, so parents must come before their
    // children in kJoints.
    for (int i = 0; i < JointCount; ++i) {
        // Skipped joints stay null in the result. Nothing may hang from them, and no part may name
        // one as its Carrier.
        if (!withExtremities && (i == Holder || i == LeftFoot || i == RightFoot)) continue;
        joints[i] = &(i == Trunk ? parent : *joints[kJoints[i].Parent]).AddChild(std::string(kJoints[i].Name()));
    }
    return joints;
}

} // namespace

EnemyFigure AddEnemyFigure(Object& root, std::string_view name, int outlineIndex) {
    const Costume& costume = CostumeOf(name);
    Object& body = root.AddChild("Figure");
    Object& armature = root.AddChild("Armature");
    const Joints visible = AddJoints(body, true);
    const Joints hidden = AddJoints(armature, false);

    // Fills the places before the outline with default materials: an index of 2 gives three
    // materials, the outline last. The index must not be negative.
    std::vector<Material> materials(outlineIndex);
    materials.emplace_back(Shading::Outline);
    Clockwork& clockwork = body.Add<Clockwork>();
    EnemyFigure figure{.WeaponHolder = visible[Holder]};
    for (std::size_t i = 0; const PartPlan& part : kParts) {
        // The box hangs from the bare tree, so hiding a visible limb does not disturb it.
        figure.Parts[i++] = {visible[part.First], &hidden[part.Carrier]->AddChild(part.Name, part.Center), part.Size};
        for (int joint = part.First; joint <= part.Last; ++joint) {
            auto& renderer =
                visible[joint]->Add<MeshRenderer>(JointMesh(costume, static_cast<Joint>(joint)), materials);
            // The first joint's object is handed out in Parts; the others, such as a forearm or
            // foot, are reached only through Clockwork, which passes the outline on to them.
            if (joint != part.First) clockwork.LesserPieces.emplace_back(renderer);
        }
    }
    // Must follow the loop, which is what gives the trunk its renderer.
    clockwork.TrunkRenderer = visible[Trunk]->Get<MeshRenderer>();
    clockwork.Key = visible[Trunk]->AddChild("Key", kKeyhole);
    clockwork.Key->SetLocalEuler({0, 0, -30});
    clockwork.LesserPieces.emplace_back(clockwork.Key->Add<MeshRenderer>(KeyMesh(), materials));

    Object& shade = body.AddChild("Shade");
    shade.Add<MeshRenderer>(FootShadeMesh(), std::vector{Material(Shading::Transparent)});
    shade.Add<FootShade>(*visible[Trunk]);

    Animator& animator = root.Add<Animator>();
    clockwork.Motion = animator;
    animator.Roots = {body, armature};
    AddEnemyStates(animator, kEnemyRunSpeed);
    // The prefix also covers the longer knife names, such as EnemyKnifeBlue; everyone else starts
    // by aiming. The states have to be added before one can be played.
    animator.Play(name.starts_with("EnemyKnife") ? "knife_run" : "aim");
    return figure;
}

Extent AddSeveredPart(Object& root, std::string_view name, BodyPart part) {
    const PartPlan& plan = kParts[static_cast<std::size_t>(part)];
    const Costume& costume = CostumeOf(name);
    // Capturing by reference holds up here, as both the table and the wardrobe last as long as the
    // program. The mesh's name joins costume and part, as in "EnemyKnife/SeveredHead", because
    // both shape it.
    const SharedMesh mesh = Modelled(std::string(name) + "/Severed" + plan.Name, [&plan, &costume](MeshBuilder& m) {
        const std::array<Frame, JointCount> joints = Solve({});
        for (int joint = plan.First; joint <= plan.Last; ++joint) {
            const Frame frame = joints[joint].Within(joints[plan.Carrier]);
            // Places each joint relative to the Carrier and takes off the box's centre, so the
            // mesh's origin is the middle of the hit box it replaces.
            m.Push(Compose(frame.Position - plan.Center, frame.Rotation, Vec3(1)));
            m.Append(*JointMesh(costume, static_cast<Joint>(joint)));
            // One spring at the torn end only. On a head it starts below the joint, at -0.08, and
            // on a limb above it, reaching 0.14.
            if (joint == plan.First) Spring(m, {0, joint == Head ? -0.08f : 0.02f, 0}, 0.03f, 0.12f, 0.01f, kSteel, 3);
            m.Pop();
        }
    });
    Object& model = root.AddChild("Model");
    model.Add<MeshRenderer>(mesh);
    // The shrinking is played on the child, which leaves the root's own scale alone. The clip
    // lasts until the last key, so there must be at least one.
    model.Add<ClipPlayer>().AddClip("Dwindle", Clip(Dwindling().back().Time).Size("", Dwindling())).Play();
    // The bounds of the mesh at full size, unaffected by the shrinking.
    return mesh->Bounds;
}

} // namespace stillpoint::models
