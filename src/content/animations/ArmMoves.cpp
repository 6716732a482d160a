#include "content/animations/ArmMoves.h"

#include "content/animations/Posing.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Catalogue.h"

namespace stillpoint::animations {
namespace {

/// Unturned, a fist has its thumb on top and its knuckles ahead.
struct Hand {
    Vec3 Position;
    Vec3 Angles;
    /// The way from the wrist to the elbow.
    Vec3 ToElbow{0.35f, -0.55f, -1};
    /// Degrees about the grip, before Angles.
    float Twist = 0;
};

struct Hands {
    Hand Right;
    /// Below the view unless it has something to do.
    Hand Left{{-0.34f, -0.62f, 0.42f}, {-20, 10, -30}, {-0.35f, -0.55f, -1}};
};

using Poses = Keyframes<Hands>;

Hand Mirrored(const Hand& hand) {
    const Vec3 flip{-1, 1, 1};
    return {hand.Position * flip, hand.Angles * -flip, hand.ToElbow * flip, -hand.Twist};
}

Hands Shifted(Hands hands, Vec3 by) {
    hands.Right.Position += by;
    hands.Left.Position += by;
    return hands;
}

/// The right hand is open between the two times of `open`.
Clip Through(const Poses& keys, Vec2 open = {}) {
    Clip clip = Bake(keys.back().Time, [&](float time) {
        const Hands hands = PoseAt(keys, time);
        const auto grip = [](const Hand& hand) {
            return Frame{hand.Position, FromEuler(hand.Angles) * AngleAxis(hand.Twist, kUp)};
        };
        const auto sleeve = [&](const Hand& hand, float side) {
            return Frame{{0.018f * side, -0.004f, -0.075f}, LookRotation(Inverse(grip(hand).Rotation) * -hand.ToElbow)};
        };
        return std::vector<JointPose>{{"Right", grip(hands.Right)},
                                      {"Right/Sleeve", sleeve(hands.Right, 1)},
                                      {"Left", grip(hands.Left)},
                                      {"Left/Sleeve", sleeve(hands.Left, -1)}};
    });
    return clip.Active("Streak", {{0, false}})
        .Active("Right/Open", {{0, false}, {open.x, true}, {open.y, false}})
        .Active("Right/Fist", {{0, true}, {open.x, false}, {open.y, true}});
}

// Time only runs while the player walks, so an idle is the sway of two steps. It is short because a change of weapon
// fades over a share of it, and has to be over before time stops again.
Clip Sway(const Hands& hands) {
    const Vec3 left{-0.006f, -0.008f, 0}, right{0.006f, -0.008f, 0};
    return Through({{0, hands},
                    {0.22f, Shifted(hands, left)},
                    {0.45f, hands},
                    {0.67f, Shifted(hands, right)},
                    {0.9f, hands}})
        .Loop();
}

// Fists

/// Rolled so that the player sees the back of the glove and the knuckles over it.
constexpr Hand kGuard{{0.185f, -0.285f, 0.74f}, {-50, -30, 92}, {0.42f, -0.75f, -0.8f}};

Hands Fists() {
    return {kGuard, Mirrored({kGuard.Position + Vec3(0, 0.01f, 0.05f), kGuard.Angles, kGuard.ToElbow})};
}

Clip Punch(bool left) {
    const Hand out{{0.08f, -0.11f, 0.88f}, {-32, -24, 82}, {0.5f, -0.62f, -0.8f}};
    const Hand back{{0.27f, -0.33f, 0.66f}, kGuard.Angles, kGuard.ToElbow};
    const Hands landed = left ? Hands{back, Mirrored(out)} : Hands{out, Mirrored(back)};
    return Through(
        {{0, Fists()}, {0.07f, landed, Ease::Out}, {0.13f, Shifted(landed, {0, 0, -0.03f})}, {0.34f, Fists()}});
}

// Melee

constexpr Hands kBladeReady{{.Position = {0.26f, -0.3f, 0.78f}, .Angles = {8, 0, -6}, .Twist = -38}};

// The blade sweeps across the view with its flat to the player, a streak behind it.
Clip Slash(bool backhand) {
    const Hand raised{{0.44f, -0.14f, 0.72f}, {5, 0, -38}, {0.2f, -0.8f, -0.7f}, -55};
    const Hand across{{0.08f, -0.25f, 0.78f}, {28, 0, 42}, {0.8f, -0.5f, -0.8f}, -65};
    const Hand low{{-0.2f, -0.42f, 0.7f}, {25, 0, 105}, {1, -0.3f, -0.6f}, -50};
    const Hand drawn{{-0.16f, -0.24f, 0.7f}, {5, 0, 68}, {0.9f, -0.7f, -0.5f}, 20};
    const Hand returning{{0.1f, -0.25f, 0.8f}, {25, 0, -5}, {0.1f, -0.6f, -0.9f}, 55};
    const Hand wide{{0.46f, -0.36f, 0.74f}, {25, 0, -82}, {-0.2f, -0.6f, -0.9f}, 45};
    const Poses keys{{0, kBladeReady},
                     {0.035f, {backhand ? drawn : raised}, Ease::Out},
                     {0.1f, {backhand ? returning : across}, Ease::Linear},
                     {0.18f, {backhand ? wide : low}, Ease::Out},
                     {0.36f, kBladeReady}};
    const float side = backhand ? -1 : 1;
    return Through(keys)
        .Active("Streak", {{0, false}, {0.06f, true}, {0.2f, false}})
        .Scale("Streak", {{0.12f, {side, 1, 1}}, {0.2f, {1.15f * side, 1.15f, 1}}})
        .Angles("Streak", {{0.06f, {0, 0, -25 * side}}, {0.2f, {0, 0, 75 * side}, Ease::Out}});
}

// Guns

/// `kick` runs from 0 to 1, the height of the recoil.
Hands Pistol(float kick = 0) {
    return {{Vec3(0.2f, -0.27f, 0.68f) + Vec3(0.005f, 0.03f, -0.07f) * kick, {-3 - 22 * kick, -11, 0}}};
}

/// The left hand cups the gun `foreGrip` ahead of the right.
Hands LongGun(float kick = 0, float foreGrip = 0.3f) {
    const Hand right{Vec3(0.26f, -0.29f, 0.66f) + Vec3(0, 0.008f, -0.06f) * kick, {-3 - 6 * kick, -13, 0}};
    const Vec3 support = right.Position + FromEuler(right.Angles) * Vec3(0, 0.06f, foreGrip);
    return {right, {support, {-40, 75, 90}, {-0.7f, -0.6f, -0.75f}}};
}

Clip Recoil() {
    return Through({{0, Pistol()}, {0.04f, Pistol(1), Ease::Out}, {0.24f, Pistol()}});
}

Clip Burst() {
    Poses keys{{0, LongGun()}};
    for (const float shot : {0.1f, 0.21f, 0.32f})
        keys.insert(keys.end(), {{shot, LongGun()}, {shot + 0.03f, LongGun(0.7f), Ease::Out}});
    keys.push_back({0.44f, LongGun()});
    return Through(keys);
}

Clip FireAndPump() {
    return Through({{0, LongGun()},
                    {0.05f, LongGun(2), Ease::Out},
                    {0.2f, LongGun(0.4f)},
                    {0.32f, LongGun(0.7f, 0.2f)},
                    {0.48f, LongGun()}});
}

// Throws

constexpr Hands kPieceReady{{{0.27f, -0.3f, 0.78f}, {-4, -16, 8}}};
constexpr Hand kRelease{{0.15f, -0.15f, 0.78f}, {-18, -20, 45}, {0.55f, -0.65f, -0.8f}};
constexpr Hand kSpent{{0.14f, -0.3f, 0.72f}, {8, -25, 60}, {0.5f, -0.4f, -1}};

// The weapon leaves the hand at 0.2 s.
Clip Hurl() {
    const Hand raised{{0.4f, -0.1f, 0.6f}, {-36, -10, -10}, {0.25f, -1, -0.3f}};
    return Through({{0, kBladeReady},
                    {0.11f, {raised}, Ease::Out},
                    {0.2f, {kRelease}, Ease::In},
                    {0.4f, {kSpent}},
                    {1.2f, Fists()}},
                   {0.2f, 0.6f});
}

// A piece leaves the hand at once, so these are all follow-through.
Clip Flick() {
    return Through({{0, kPieceReady}, {0.05f, {kRelease}, Ease::Out}, {0.16f, {kSpent}}, {0.3f, Fists()}},
                   {0.01f, 0.2f});
}

Clip FlickAndDraw() {
    const Hand atBelt{{0.3f, -0.66f, 0.56f}, {30, -20, 20}};
    return Through(
        {{0, kPieceReady}, {0.04f, {kRelease}, Ease::Out}, {0.13f, {atBelt}}, {0.28f, kPieceReady, Ease::Out}});
}

} // namespace

void AddArmStates(Animator& animator) {
    const auto add = [&](int type, const std::string& action, std::function<Clip()> make, int nextType = -1) {
        const auto name = [](int of, const std::string& doing) { return "weapon_" + std::to_string(of) + "_" + doing; };
        const auto clip = Catalogue::Get().Shared<Clip>("Animations/Arms/" + name(type, action), std::move(make));
        animator.AddState({name(type, action), clip, nextType < 0 ? "" : name(nextType, "idle")});
    };
    const Hands ready[] = {Fists(), kBladeReady, Pistol(), LongGun(), LongGun(), kPieceReady, kPieceReady, kPieceReady};
    for (int type = 0; const Hands& hands : ready) add(type++, "idle", [hands] { return Sway(hands); });

    add(0, "attack_1", std::bind_front(Punch, false), 0);
    add(0, "attack_2", std::bind_front(Punch, true), 0);
    add(1, "attack_1", std::bind_front(Slash, false), 1);
    add(1, "attack_2", std::bind_front(Slash, true), 1);
    add(1, "throw", Hurl, 0);
    add(2, "shoot", Recoil, 2);
    add(3, "shoot", Burst, 3);
    add(4, "shoot", FireAndPump, 4);
    for (const int type : {5, 6, 7}) add(type, "throw", Flick, 0);
    add(7, "throw_1", FlickAndDraw, 7);
}

} // namespace stillpoint::animations
