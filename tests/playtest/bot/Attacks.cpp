#include "playtest/bot/Attacks.h"

#include "level/player/Player.h"
#include "support/Pilot.h"

namespace stillpoint::bot {
namespace {

using enum Attack::Kinds;

constexpr float kEyeHeight = 0.85f;
constexpr Attack kBlow{Blow, Player::kReach - 0.15f};
constexpr Attack kThrow{Throw, 7, 10, 0.3f};
/// At the end of its flight and through a narrow gap: for a foe that nothing else reaches.
constexpr Attack kLongThrow{Throw, 9.8f, 10, 0.1f};
constexpr float kBulletBerth = 0.12f;
/// Beyond these a runner may turn aside before the shot arrives, and pellets spread too thin.
constexpr float kRangeAtRunners = 9;
constexpr float kShotgunRange = 11;

/// Where a foe on a perch is looked at from: rings around it, as shares of the attack's range.
constexpr float kRings[] = {0.15f, 0.3f, 0.5f, 0.7f, 0.9f};
constexpr int kPlacesOnRing = 12;

Attack ShotWith(const Weapon& weapon, const Foe& foe) {
    float range = weapon.Type == WeaponType::WEAPON_4 ? kShotgunRange : weapon.ShotDistance - 2;
    if (foe.Kind == Foe::Kinds::Knife) range = kRangeAtRunners;
    return {Attack::Kinds::Shot, range, weapon.BulletSpeed, kBulletBerth};
}

} // namespace

std::optional<Vec3> Attack::SpotFrom(Vec3 eye, const Foe& foe) const {
    if (Distance(eye, foe.Trunk) - foe.Radius > Range) return std::nullopt;
    return Kind == Blow ? foe.Trunk : OpenSpot(eye, foe, Berth);
}

std::vector<Attack> AttacksWith(const Weapon* weapon, const Foe& foe) {
    if (!weapon) return {kBlow};
    if (IsSpent(*weapon)) return {kThrow, kLongThrow};
    if (weapon->Type != WeaponType::WEAPON_1) return {ShotWith(*weapon, foe)};
    // A blade is worth giving up for a gunner's rifle.
    if (foe.Kind == Foe::Kinds::Gunner) return {kThrow, kBlow, kLongThrow};
    return {kBlow, kThrow};
}

bool IsSpent(const Weapon& weapon) {
    return IsGun(weapon.Type) && weapon.GetBulletAmount() <= 0;
}

Trip TripTo(const View& view, Vec3 point) {
    Trip trip{view.Eye};
    for (const Vec3& corner : PathTo(point)) {
        const Vec3 next = corner + kUp * kEyeHeight;
        trip = {next, trip.Length + Distance(trip.End, next)};
    }
    return trip;
}

std::optional<Trip> TripToAttack(const View& view, const Foe& foe, const Attack& attack) {
    const Trip straight = TripTo(view, foe.Feet + kUp * kEyeHeight);
    if (attack.SpotFrom(straight.End, foe)) return straight;

    std::optional<Trip> best;
    for (const float ring : kRings) {
        for (int i = 0; i < kPlacesOnRing; ++i) {
            const Vec3 outward = AngleAxis(360.0f * i / kPlacesOnRing, kUp) * kForward;
            const Vec3 place = Flat(foe.Feet) + outward * ring * attack.Range + kUp * straight.End.y;
            const Trip trip = TripTo(view, place);
            if ((!best || trip.Length < best->Length) && attack.SpotFrom(trip.End, foe)) best = trip;
        }
    }
    return best;
}

} // namespace stillpoint::bot
