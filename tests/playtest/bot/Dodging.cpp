#include "playtest/bot/Dodging.h"

namespace stillpoint::bot {
namespace {

constexpr int kDirections = 16;
/// Seconds that the bot looks ahead.
constexpr float kHorizon = 0.6f;

constexpr float kBodyRadius = 0.3f;
constexpr float kHalfHeight = 0.8f;
/// Just above the highest step that can be climbed, from the body's middle.
constexpr float kShinDrop = 0.35f;

// The distances at which each danger begins, with a margin.
constexpr float kBulletBerth = 0.65f;
constexpr float kKnifeBerth = 3.1f;
constexpr float kRayBerth = 1.0f;

/// A bullet fired from nearer than this arrives too soon to be dodged on sight.
constexpr float kPointBlank = 4.5f;
constexpr float kBulletSpeed = 10;
/// What turning right round weighs against one certain hit.
constexpr float kDetourCost = 0.06f;

/// A straight walk that ends at the first obstacle.
struct Walk {
    Vec3 Start;
    Vec3 Velocity;
    float Seconds = 0;

    Vec3 At(float time) const { return Start + Velocity * std::min(time, Seconds); }
};

/// 1 at no distance, and nothing from `berth` on.
float Closeness(float distance, float berth) {
    return std::max(1 - distance / berth, 0.0f);
}

float DangerOf(const Shot& shot, const Walk& walk) {
    const auto dangerFrom = [&](float begin, float seconds, Vec3 velocity) {
        const Vec3 offset = shot.Position + shot.Velocity * begin - walk.At(begin);
        const Vec3 closing = shot.Velocity - velocity;
        // One that has passed is no reason to do anything.
        if (Dot(offset, closing) >= 0) return 0.0f;
        const float time = TimeOfNearest(Flat(offset), Flat(closing), seconds);
        const Vec3 miss = offset + closing * time;
        if (std::abs(miss.y) > kHalfHeight) return 0.0f;
        return Closeness(Length(Flat(miss)), kBulletBerth) * (1.5f - (begin + time) / kHorizon);
    };
    return std::max(dangerFrom(0, walk.Seconds, walk.Velocity), dangerFrom(walk.Seconds, kHorizon - walk.Seconds, {}));
}

float DangerOf(const Foe& foe, const Walk& walk) {
    if (foe.StrikesIn && *foe.StrikesIn < kHorizon) {
        // It follows at a unit a second while it winds up.
        const float time = std::max(*foe.StrikesIn, 0.05f);
        return 2 * Closeness(Length(Flat(walk.At(time) - foe.Feet)) - time, kKnifeBerth);
    }
    if (foe.IsFiring && Distance(foe.Trunk, walk.Start) < kPointBlank) {
        return DangerOf(Shot{foe.Trunk, Normalized(walk.Start - foe.Trunk) * kBulletSpeed}, walk) / 2;
    }
    return 0;
}

float DangerOf(const Ray& ray, const Walk& walk) {
    float danger = 0;
    for (const float time : {0.05f, 0.15f, 0.25f, 0.35f}) {
        const Vec3 offset = walk.At(time) - ray.Origin;
        const Vec3 miss = offset - ray.Direction * std::max(Dot(offset, ray.Direction), 0.0f);
        danger += Closeness(Length(Flat(miss)) + std::max(std::abs(miss.y) - kHalfHeight, 0.0f), kRayBerth);
    }
    return danger;
}

float DangerOf(const View& view, const Walk& walk) {
    float danger = view.BossRay ? DangerOf(*view.BossRay, walk) : 0;
    for (const Shot& shot : view.EnemyShots) danger += DangerOf(shot, walk);
    for (const Foe& foe : view.Foes) danger += DangerOf(foe, walk);
    return danger;
}

Walk WalkAlong(const View& view, Vec3 direction) {
    return {view.Position, direction * kWalkSpeed, RoomToWalk(view, direction, kWalkSpeed * kHorizon) / kWalkSpeed};
}

} // namespace

Vec3 Dodge(const View& view, Vec3 wish) {
    wish = Normalized(Flat(wish));
    const Walk wished = wish == Vec3(0) ? Walk{view.Position} : WalkAlong(view, wish);
    float leastCost = DangerOf(view, wished);
    Vec3 best = wish;

    const Vec3 ahead = wish == Vec3(0) ? kForward : wish;
    for (int i = 0; i < kDirections; ++i) {
        const Vec3 direction = AngleAxis(360.0f * i / kDirections, kUp) * ahead;
        const float detour = kDetourCost * Distance(direction, wish) / 2;
        if (detour >= leastCost) continue;
        const float cost = detour + DangerOf(view, WalkAlong(view, direction));
        if (cost >= leastCost) continue;
        leastCost = cost;
        best = direction;
    }
    return best;
}

float RoomToWalk(const View& view, Vec3 direction, float most) {
    const Vec3 shin = view.Position - kUp * kShinDrop;
    const Vec3 side = Cross(kUp, direction) * (0.8f * kBodyRadius);
    float room = most + kBodyRadius;
    for (const Vec3& start : {shin + side, shin - side}) room = FreeLength(start, direction, room);
    for (const Foe& foe : view.Foes) {
        const Vec3 offset = Flat(view.Position - foe.Feet);
        const float along = TimeOfNearest(offset, direction, room);
        const bool blocks = along > 0 && Length(offset + direction * along) < foe.Radius + kBodyRadius;
        if (blocks) room = along - foe.Radius;
    }
    return std::max(room - kBodyRadius, 0.0f);
}

} // namespace stillpoint::bot
