/*
 * Poses an enemy in key stances and bakes them into the clips of its gun, knife, hit and death
 * states. Aiming and OnGuard give the stances that clips share at their ends, so that one can
 * follow another without a jump. AddEnemyStates brings it together, pairing each clip with a state
 * name and, for some, the state that comes next.
 */
#include "content/animations/EnemyMoves.h"

#include "content/animations/EnemyDeaths.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Object.h"

namespace stillpoint::animations {
namespace {

Stance Moved(Stance stance, Vec3 travel) {
    stance.Travel = travel;
    return stance;
}

// Gun

/// `kick` runs from 0, level, to 1, thrown up by a shot.
Stance Aiming(float kick = 0) {
    // A full kick tips the lean from 4 to -5 and sets the hips back 0.025. The feet do not depend
    // on it, so they stay planted through a burst.
    return {.Hips = {0, 0.455f, -0.025f * kick},
            .Lean = {4 - 9 * kick, 24, 0},
            .Gaze = {3 - 8 * kick, 0, -7},
            .LeftHand = {-0.03f, 0.235f + 0.02f * kick, 0.33f},
            .RightHand = {0.11f, 0.2f, 0.23f},
            .Weapon = {-8 * kick, -3, 0},
            .LeftFoot = {-0.15f, 0, 0.11f},
            .RightFoot = {0.16f, 0, -0.1f}};
}

// The last shot of a burst falls just as this begins. The gun sinks, and coming level again warns of the next.
Clip Aim() {
    // Starts from the level stance so that the feet, which are not changed below, do not slide
    // while the gun sinks.
    Stance lowered = Aiming();
    lowered.Hips.y = 0.47f;
    lowered.Lean = {6, 10, 0};
    lowered.Gaze = {-2, 0, 6};
    lowered.LeftHand = {-0.07f, 0.09f, 0.26f};
    lowered.RightHand = {0.16f, 0.13f, 0.19f};
    lowered.Weapon = {24, -52, 0};
    return Through({{0, Aiming()},
                    {0.04f, Aiming(1), Ease::Out},
                    {0.33f, lowered},
                    {0.45f, lowered},
                    {0.85f, Aiming(), Ease::OutBack},
                    {1, Aiming()}});
}

Clip Shoot() {
    Stances keys{{0, Aiming()}};
    // The level key at each shot brings the gun down first. Without it the gun would stay thrown
    // up from 0.25 s, the top of the first kick, to 0.47 s, the top of the second.
    for (const float shot : {0.21f, 0.43f})
        keys.insert(keys.end(), {{shot, Aiming()}, {shot + 0.04f, Aiming(1), Ease::Out}});
    keys.push_back({0.62f, Aiming()});
    return Through(keys);
}

// Knife

Stance Running(float phase, float stride) {
    // The share of a cycle each foot spends on the ground. The feet are half a cycle apart, so a
    // share under 0.5 leaves moments with both in the air.
    constexpr float kGroundShare = 0.34f;
    const float reach = stride * kGroundShare / 2;
    // The sole's (z, y) and its pitch.
    const auto step = [&](float offset) {
        const float at = std::fmod(phase + offset, 1.0f);
        // On the ground the foot goes back one stride per cycle, from reach to -reach, which
        // cancels the body's advance. The swing then starts at -reach and ends at reach, so the
        // path has no break.
        if (at < kGroundShare) return Vec3(reach - stride * at, 0, 0);
        const float swing = (at - kGroundShare) / (1 - kGroundShare);
        const float lift = std::sin(kPi * swing);
        return Vec3(-reach * std::cos(kPi * swing), 0.19f * lift, 38 * std::sin(2 * kPi * swing) * lift);
    };
    const Vec3 left = step(0.1f), right = step(0.6f);
    const float sway = std::cos(2 * kPi * phase);
    // The hips are lowest, at 0.388, at phases 0.07 and 0.57, when the left and then the right
    // foot is halfway through its time on the ground. The left hand is back while the left foot is
    // ahead: at phase 0 its z is -0.13, and half a cycle later 0.23.
    return {.Hips = {0, 0.41f - 0.022f * std::cos(4 * kPi * (phase - 0.07f)), 0.01f},
            .Lean = {11, 10 * sway, 3 * sway},
            .Gaze = {-2, 0, -4 * sway},
            .LeftHand = {-0.3f, 0.14f - 0.05f * sway, 0.05f - 0.18f * sway},
            .RightHand = {0.36f, 0.4f + 0.04f * sway, 0.16f + 0.04f * sway},
            .Weapon = {-66 - 8 * sway, 35, 50},
            .LeftFoot = {-0.1f, left.y, left.x},
            .RightFoot = {0.1f, right.y, right.x},
            .Toes = {left.z, right.z}};
}

// The stride follows from the speed so that the feet do not skate: at speed 5 it is 2.3, and a
// foot covers 0.782 of ground in 0.156 s, which is 5 again. Phases 0 and 1 give the same stance,
// so the loop has no seam.
Clip Run(float speed) {
    constexpr float kCycle = 0.46f;
    return BakeStances(kCycle, [=](float time) { return Running(time / kCycle, speed * kCycle); }).Loop();
}

// A dip lowers the hips and bends the body forward with them: 0.08 takes the hips from 0.45 to
// 0.37 and the lean from 5 to 9.8.
Stance OnGuard(float dip = 0) {
    Stance stance = Brandishing();
    stance.Hips.y -= dip;
    stance.Lean.x += 60 * dip;
    return stance;
}

/// Cuts a leap short, so that it ends before a player who has come closer and not behind them.
void KeepFromCamera(Object& hips, float clearance) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Measured from the parent, which the leap's own offset does not move. With the camera 2 away
    // and a clearance of 0.8 the room is 1.2, so a z of 1.6 becomes 1.2. A camera nearer than the
    // clearance gives 0, and a z already behind that is left alone.
    const float room = Length(Flat(camera->Owner().Position() - hips.Parent()->Position())) - clearance;
    const Vec3 at = hips.LocalPosition();
    hips.SetLocalPosition({at.x, at.y, std::min(at.z, std::max(room, 0.0f))});
}

// Two hops while it finds its distance, a crouch, and a leap that lands the blade 2.3 ahead as the hit box opens.
Clip KnifeAttack() {
    constexpr float kLeap = 1.55f;
    // The feet are those of OnGuard, so they stay put from the last landing until the leap.
    const Stance crouch{.Hips = {0, 0.26f, -0.08f},
                        .Lean = {30, 22, 0},
                        .Gaze = {-8, 0, 0},
                        .LeftHand = {-0.27f, 0.2f, 0.32f},
                        .RightHand = {0.42f, 0.52f, -0.14f},
                        .Weapon = {-50, 110, 0},
                        .LeftFoot = OnGuard().LeftFoot,
                        .RightFoot = OnGuard().RightFoot};
    Stance coiled = crouch;
    coiled.Hips.y = 0.22f;
    coiled.Lean = {36, 30, 0};
    const Stance flight{.Travel = {0, 0.32f, kLeap * 0.55f},
                        .Lean = {-6, 18, 0},
                        .Gaze = {14, 0, 0},
                        .LeftHand = {-0.46f, 0.36f, 0.24f},
                        .RightHand = {0.44f, 0.58f, 0.08f},
                        .Weapon = {-48, 110, 0},
                        .LeftFoot = {-0.14f, 0.24f, 0.18f},
                        .RightFoot = {0.14f, 0.16f, -0.26f},
                        .Toes = {-10, 55}};
    const Stance strike{.Travel = {0, 0.04f, kLeap},
                        .Hips = {0, 0.42f, 0.05f},
                        .Lean = {20, -24, 0},
                        .Gaze = {-4, 0, 0},
                        .LeftHand = {-0.42f, 0.22f, -0.16f},
                        .RightHand = {0.34f, 0.42f, 0.32f},
                        .Weapon = {-22, -8, 50},
                        .LeftFoot = {-0.14f, 0, -0.16f},
                        .RightFoot = {0.14f, 0, 0.24f}};
    // Keeps the whole leap but drops to the ground, so the body sinks over the spot where the
    // strike landed.
    Stance followThrough = Moved(strike, {0, 0, kLeap});
    followThrough.Hips.y = 0.32f;
    followThrough.Lean = {30, -38, 0};
    followThrough.RightHand = {0.06f, 0.22f, 0.32f};
    followThrough.Weapon = {22, -55, 50};
    // Halfway home and in the air. The last key has no Travel, so the clip ends where it began.
    Stance rebound = Moved(OnGuard(0.08f), {0, 0.3f, kLeap / 2});
    rebound.Lean.x = -10;
    const Vec3 hop{0, 0.12f, 0};
    // Easing out on the way up and in on the way down makes each hop slow at its top, as a thrown
    // body does.
    return Through({{0, OnGuard(0.05f)},
                    {0.2f, Moved(OnGuard(), hop), Ease::Out},
                    {0.38f, OnGuard(0.07f), Ease::In},
                    {0.58f, Moved(OnGuard(), hop), Ease::Out},
                    {0.76f, OnGuard(0.07f), Ease::In},
                    {1, crouch, Ease::Out},
                    {1.2f, coiled},
                    {1.41f, flight, Ease::Linear},
                    {1.56f, strike, Ease::Linear},
                    {1.68f, followThrough, Ease::Out},
                    {1.84f, rebound, Ease::In},
                    {2, OnGuard(0.05f), Ease::Linear}})
        .Value(std::string(kJoints[Trunk].Path), KeepFromCamera, {{0, 0.8f}});
}

// Blows

Clip Stagger(const Stance& upright) {
    // Hips and foot are moved relative to the given stance, so the same blow suits the gun and the
    // knife. The clip also ends in that stance, ready for the state that follows.
    Stance reeling = upright;
    reeling.Hips += Vec3(0, -0.04f, -0.13f);
    reeling.Lean = {-26, -12, 6};
    reeling.Gaze = {-38, 24, 14};
    reeling.LeftHand = {-0.5f, 0.46f, 0.14f};
    reeling.RightHand = {0.48f, 0.4f, 0.16f};
    reeling.Weapon = {-55, 40, 0};
    reeling.LeftFoot += Vec3(0, 0.13f, 0.08f);
    reeling.Toes.x = -35;
    Stance dazed = upright;
    dazed.Hips.y -= 0.06f;
    dazed.Lean = {14, 8, -6};
    dazed.Gaze = {16, -20, -16};
    return Through({{0, upright}, {0.08f, reeling, Ease::Out}, {0.2f, reeling}, {0.45f, dazed}, {0.7f, upright}});
}

} // namespace

Stance Brandishing() {
    return {.Hips = {0, 0.45f, 0},
            .Lean = {5, 10, 0},
            .Gaze = {0, 0, 5},
            .LeftHand = {-0.34f, 0.17f, 0.18f},
            .RightHand = {0.4f, 0.36f, 0.16f},
            .Weapon = {-68, 50, 35},
            .LeftFoot = {-0.16f, 0, 0.08f},
            .RightFoot = {0.16f, 0, -0.07f}};
}

// Hips, lean and feet are left at the defaults of Stance.
Stance Shouldering() {
    return {.Gaze = {0, 0, -5},
            .LeftHand = {-0.26f, 0.08f, 0.08f},
            .RightHand = {0.36f, 0.24f, 0.17f},
            .Weapon = {-72, 70, 0}};
}

void AddEnemyStates(Animator& animator, float runSpeed) {
    const auto add = [&](const std::string& name, std::function<Clip()> make, const std::string& next = {}) {
        constexpr float kExitFade = 0.12f;
        animator.AddState(
            {name, Catalogue::Get().Shared<Clip>("Animations/Enemy/" + name, std::move(make)), next, kExitFade});
    };
    add("aim", Aim);
    add("shoot", Shoot);
    // Recovers into "aim", whose first key is the same Aiming() stance.
    add("hit", std::bind_front(Stagger, Aiming()), "aim");
    add("knife_run", [runSpeed] { return Run(runSpeed); });
    add("knife_attack", KnifeAttack, "knife_run");
    add("knife_hit", std::bind_front(Stagger, OnGuard()), "knife_run");
    // The deaths name no next state; their clips hold the last stance until the enemy is removed.
    add("dead_1", FallBack);
    add("dead_3", Crumple);
}

} // namespace stillpoint::animations
