/*
 * Assembles a music-box dancer on a pedestal, with her ray, her aiming marker and her two
 * animation states. Two turns add up: Turntable swings the whole platform toward the player, while
 * the clips from Turn spin the dancer on it, so yaw 0 or 360 shows her face and 180 her back.
 * AddBoss wires these together and returns the parts that other code drives. The figure is scaled
 * as a whole, but the marker hangs from the root and keeps its modelled size.
 */
#include "content/models/Boss.h"

#include "content/models/DancerShapes.h"
#include "content/models/Emitters.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace stillpoint::models {
namespace {

constexpr Color kRayColor = Rgb(0xff2a6d);
/// Of the modelled size: she has to be made out from the far end of the square.
constexpr float kStature = 1.4f;
constexpr float kTurnTime = 0.3f;
// Shared by the ring, the wall and the motes, so that they stay in line.
constexpr float kMarkerRadius = 0.75f;

/// Keeps the dancer's front toward the player. It rests while she aims and fires, since the ray turns with it.
class Turntable : public Component {
public:
    // OnFrame uses both references without testing them, so they must be set before its first run.
    Ref<Object> Head;
    Ref<Object> Marker;

    void OnFrame() override {
        constexpr float kBriskness = 3;
        const Camera* camera = Camera::Main();
        if (!camera || Marker->IsActive() || !Head->IsActive()) return;
        const Quat facing = LookRotation(Flat(camera->Owner().Position() - Owner().Position()));
        // In real time, so slowed game time does not slow her. At 60 frames a second a frame
        // covers 3 / 60 = 0.05 of the turn that is left.
        Owner().SetRotation(Blend(Owner().Rotation(), facing, kBriskness * Time::Get().RealDelta()));
    }
};

void Marker(MeshBuilder& m) {
    constexpr Paint kLine = Glowing(kRayColor);
    // Lifted off the floor and flattened to 0.3 of its height: the outer ring's tube of 0.05 ends
    // up 0.015 to either side of y 0.05.
    m.At({{0, 0.05f, 0}, {}, {1, 0.3f, 1}}, [&] {
        m.Torus({}, kMarkerRadius, 0.05f, kLine, 24, 4);
        m.Torus({}, kMarkerRadius * 0.35f, 0.035f, kLine, 16, 4);
        // The wedges point inward, from a base at 1, outside the ring, to a tip at 0.4.
        m.Around(kUp, 4, [&] { m.ExtrudeUp({}, {{0, 0.4f}, {0.13f, 1}, {-0.13f, 1}}, 0.08f, Glowing(Rgb(0xffe3ec))); });
    });
}

/// A wall of light round the marker, which warns a player who stands on it and so cannot see it.
void MarkerWall(MeshBuilder& m) {
    constexpr int kSides = 24;
    constexpr float kHeight = 0.85f;
    const Vec3 from = kForward * kMarkerRadius;
    const Vec3 to = AngleAxis(360.0f / kSides, kUp) * from;
    // The fade replaces the empty paint of the quads: alpha is 0.6 at the floor, 0.3 at half
    // height and 0 at the top edge.
    m.Repaint([](Vec3 at, Paint) { return Paint(kRayColor.WithAlpha(0.6f * (1 - at.y / kHeight))); },
              [&] { m.Around(kUp, kSides, [&] { m.Quad(from, to, to + kUp * kHeight, from + kUp * kHeight, {}); }); });
}

/// She plays on for as long as her back is turned, bobbing to the tune; facing the player she stands dead still.
Clip Turn(float from, float to, bool dances) {
    constexpr float kBeat = 0.5f;
    constexpr int kBeats = 8;
    Keyframes<Vec3> yaw{{0, {0, from, 0}}, {kTurnTime, {0, to, 0}, Ease::OutBack}};
    // The track sets the dancer's whole local position, so the pedestal's height belongs in every
    // key, or she would sink into it.
    Keyframes<Vec3> lift{{kTurnTime, {0, kPedestalHeight, 0}}};
    for (int beat = 1; dances && beat <= kBeats; ++beat) {
        const float time = kTurnTime + kBeat * beat;
        // Odd beats sway one way and even ones the other; the last is 0, so the clip ends exactly
        // at `to`, where the other clip picks up. With `to` at 180, beat 1 at 0.8 seconds turns
        // her to 204 with a lean of 3.
        const float sway = beat == kBeats ? 0 : beat % 2 ? 1 : -1;
        yaw.push_back({time, {0, to + 24 * sway, 3 * sway}});
        // The top of the hop comes half a beat early, so that she lands on the beat.
        lift.push_back({time - kBeat / 2, {0, kPedestalHeight + 0.05f, 0}});
        lift.push_back({time, {0, kPedestalHeight, 0}});
    }
    // The last yaw key sets the length: 0.3 + 8 * 0.5 = 4.3 seconds with the dance, 0.3 without.
    return Clip(yaw.back().Time)
        .Angles("Turntable/Dancer", yaw)
        .Position("Turntable/Dancer", lift)
        .Angles("Key", {{0, {}}, {yaw.back().Time, {dances ? 720 : 180, 0, 0}, Ease::Linear}});
}

std::vector<Emitter> LensEmitters() {
    // The sparks' negative speed draws them inward. From 1.1 away they cover between 2.4 * 0.36 =
    // 0.86 and 2.6 * 0.4 = 1.04, so they die just short of the lens.
    return {
        {.Rate = 14,
         .Life = {0.3f, 0.4f},
         .Attached = true,
         .Size = {0.55f, 0.85f},
         .Growth = 1.8f,
         .Colors = {kRayColor.WithAlpha(0.6f)}},
        {.Look = ParticleLook::Spark,
         .Rate = 36,
         .Life = {0.36f, 0.4f},
         .Speed = {-2.6f, -2.4f},
         .Cone = 110,
         .Radius = 1.1f,
         .Attached = true,
         .Size = {0.04f, 0.07f},
         .StreakTime = 0.1f,
         .Colors = {kRayColor, Rgb(0xffc2d6)},
         .FadeFrom = 0.8f},
    };
}

ParticleSystem& AddMarkerEffect(Object& marker) {
    Object& motes = marker.AddChild("Motes");
    // Points the emitter's forward axis up, away from the floor.
    motes.SetLocalEuler({-90, 0, 0});
    return motes.Add<ParticleSystem>(Emitter{.Look = ParticleLook::Spark,
                                             .Rate = 30,
                                             .Life = {0.6f, 0.9f},
                                             .Cone = 90,
                                             .Radius = kMarkerRadius,
                                             .Gravity = -2.5f,
                                             .Size = {0.015f, 0.03f},
                                             .StreakTime = 0.12f,
                                             .Colors = {kRayColor}},
                                     true);
}

} // namespace

BossFigure AddBoss(Object& root) {
    Object& figure = root.AddChild("Figure");
    figure.SetLocalScale(Vec3(kStature));
    figure.AddChild("Pedestal").Add<MeshRenderer>(Modelled("Boss/Pedestal", Pedestal));
    Object& key = figure.AddChild("Key", {kPedestalRadius - 0.1f, kPedestalHeight * 0.55f, 0});
    key.Add<MeshRenderer>(Modelled("Boss/Key", [](MeshBuilder& m) {
        // Lays the key's shaft along x, the axis about which the "Key" track turns it.
        m.At({.Angles = {0, -90, 0}}, [&] { WindUpKey(m, 0.36f, 0.35f, kBrass); });
    }));
    Object& turntable = figure.AddChild("Turntable");
    turntable.SetLocalEuler({0, 180, 0});
    turntable.AddChild("Lid").Add<MeshRenderer>(Modelled("Boss/Lid", MusicBoxLid));
    // The clips find their targets by the paths "Turntable/Dancer" and "Key" below the figure, so
    // these names must match those in Turn.
    Object& dancer = turntable.AddChild("Dancer", {0, kPedestalHeight, 0});
    dancer.Add<MeshRenderer>(Modelled("Boss/Body", DancerBody));

    BossFigure boss;
    boss.HeadModel = &dancer.AddChild("HeadModel", kDancerHead);
    boss.HeadModel->Add<MeshRenderer>(Modelled("Boss/Head", DancerHead));

    // These stand where the head is while she faces forward, which is the only time she fires.
    Object& crown = turntable.AddChild("Crown", kUp * kPedestalHeight + kDancerHead);
    boss.LensEffect = &AddEmitters(crown.AddChild("Lens", kDancerLens), LensEmitters(), false);
    boss.Ray = &crown.AddChild("Ray", kDancerLens).Add<LineRenderer>();
    boss.Ray->StartWidth = boss.Ray->EndWidth = 0.26f;
    boss.Ray->StartColor = boss.Ray->EndColor = kRayColor;

    boss.Marker = &root.AddChild("FrontSight");
    boss.Marker->Add<MeshRenderer>(Modelled("Boss/Marker", Marker)).CastsShadow = false;
    boss.Marker->AddChild("Wall").Add<MeshRenderer>(Modelled("Boss/MarkerWall", MarkerWall),
                                                    std::vector<Material>{Shading::Additive});
    boss.MarkerEffect = &AddMarkerEffect(*boss.Marker);

    Turntable& turning = turntable.Add<Turntable>();
    turning.Head = boss.HeadModel;
    turning.Marker = boss.Marker;

    // Heights inside the figure are unscaled, while the bounds are the root's, hence the factor
    // kStature.
    const float top = (crown.LocalPosition().y + kDancerLens.y + 0.25f) * kStature;
    const float radius = kPedestalRadius * kStature * 0.9f;
    boss.Bounds = {{-radius, 0, -radius}, {radius, top, radius}};
    boss.DisplayPosition = {0, top + 0.75f, 0};
    Animator& animator = root.Add<Animator>();
    animator.Roots = {figure};
    // The second clip goes on to 360 rather than back to 0, so she keeps turning the same way; 360
    // is the same pose as the 0 where "backward" starts.
    animator.AddState("backward", Turn(0, 180, true)).AddState("forward", Turn(180, 360, false));
    return boss;
}

} // namespace stillpoint::models
