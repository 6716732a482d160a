/*
 * Gathers the state of a fight into a View, and holds the geometry for judging lines of fire.
 * Perceive reads the scene anew at each call, bullets first, since SizeUp needs the player's own
 * shots to tell which foe is doomed. The View holds plain pointers to bodies and weapons, so it
 * must not outlive them. The player and the weapon manager must exist before the call.
 */
#include "playtest/bot/Perception.h"

#include "content/templates/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "level/Names.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyAnimatorState.h"
#include "level/enemies/EnemyGirl.h"
#include "level/player/Player.h"
#include "level/weapons/BulletMovement.h"
#include "level/weapons/WeaponManager.h"
#include "support/Pilot.h"

namespace stillpoint::bot {
namespace {

/// The seconds of a knife attack between which it hurts.
constexpr float kStrikeFrom = 1.55f;
constexpr float kStrikeUntil = 1.7f;
constexpr float kEnemyRadius = 0.25f;
constexpr float kBossRadius = 1.3f;
constexpr float kLongestFlight = 1.5f;

// Takes the foe as standing still and gives the shot the difference of the two velocities, then
// measures the gap where they are nearest. A shot that flies away is nearest now, so only its
// present distance counts.
bool WillHit(const Shot& shot, const Foe& foe) {
    const Vec3 closing = shot.Velocity - foe.Velocity;
    return std::ranges::any_of(std::array{foe.Trunk, foe.Head}, [&](Vec3 spot) {
        const Vec3 offset = shot.Position - spot;
        return Length(offset + closing * TimeOfNearest(offset, closing, kLongestFlight)) < kEnemyRadius;
    });
}

Foe SizeUp(const Enemy& enemy, const std::vector<Shot>& ownShots) {
    Object& body = enemy.Owner();
    const Animator& moves = *body.Get<Animator>();
    Foe foe{
        .Body = &body,
        .Kind = enemy.Type == WeaponType::WEAPON_1 ? Foe::Kinds::Knife : Foe::Kinds::Gunner,
        .Feet = body.Position(),
        .Trunk = AimPointOf(body),
        .Head = enemy.BodyHead->Position(),
        .Velocity = body.Get<NavAgent>()->Velocity,
        .Radius = kEnemyRadius,
        .IsFiring = moves.IsInState(EnemyAnimatorState::shoot),
    };
    // An attack time of 1.2 leaves 0.35 seconds to go, and 1.6 leaves 0; from 1.7 on, StrikesIn
    // stays empty.
    if (moves.IsInState(EnemyAnimatorState::knife_attack) && enemy.AttackTime() < kStrikeUntil) {
        foe.StrikesIn = std::max(kStrikeFrom - enemy.AttackTime(), 0.0f);
    }
    foe.IsDoomed = std::ranges::any_of(ownShots, [&](const Shot& shot) { return WillHit(shot, foe); });
    return foe;
}

// The boss gets no velocity, so TripFor treats her as a foe that stays put, and IsDoomed stays
// false whatever shots fly at her.
void SeeBoss(const EnemyGirl& boss, View& view) {
    Object& body = boss.Owner();
    view.Foes.push_back({
        .Body = &body,
        .Kind = Foe::Kinds::Boss,
        .Feet = body.Position(),
        .Trunk = body.Position() + kUp * kBossRadius,
        .Head = AimPointOf(body),
        .Radius = kBossRadius,
    });
    const Object& ray = boss.RayLineRenderer->Owner();
    if (boss.FrontSight->IsActive()) view.BossRay = {ray.Position(), ray.Forward()};
}

bool IsClear(Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    // The exact comparison works because FreeLength returns `most` itself when it hits nothing.
    return FreeLength(from, to - from, length) == length;
}

} // namespace

const Foe* View::FoeOf(const Object* body) const {
    // The result points into Foes and lasts no longer than the view.
    const auto foe = std::ranges::find(Foes, body, &Foe::Body);
    return foe == Foes.end() ? nullptr : &*foe;
}

View Perceive() {
    Scene& scene = Scene::Get();
    const Player& player = *Player::instance;
    const WeaponManager& hands = *WeaponManager::instance;
    View view{
        .Position = player.Owner().Position(),
        .Eye = player.Eye().Position(),
        .Gaze = player.Eye().Forward(),
        .Held = hands.GetWeapon(hands.NowWeapon()),
    };

    std::vector<Shot> ownShots;
    for (const BulletMovement* bullet : scene.Running<BulletMovement>()) {
        (bullet->IsEnemy() ? view.EnemyShots : ownShots).push_back({bullet->Owner().Position(), bullet->Velocity()});
    }
    for (const Enemy* enemy : scene.Running<Enemy>()) {
        if (!enemy->IsDead()) view.Foes.push_back(SizeUp(*enemy, ownShots));
    }
    for (const EnemyGirl* boss : scene.Running<EnemyGirl>()) {
        if (!boss->IsDead()) SeeBoss(*boss, view);
    }
    for (const Weapon* weapon : scene.Running<Weapon>()) {
        // The layer leaves out one that is still flying at its target.
        if (weapon->IsFree() && weapon->Owner().Layer == layers::kWeaponRaycastHit) view.FreeWeapons.push_back(weapon);
    }
    return view;
}

float FreeLength(Vec3 from, Vec3 direction, float most) {
    const auto hit = Physics::Get().Raycast(from, direction, most,
                                            {layers::kScenery, layers::kBounds, layers::kDestructible, layers::kBoom});
    return hit ? hit->Distance : most;
}

std::optional<Vec3> OpenSpot(Vec3 eye, const Foe& foe, float berth) {
    const Vec3 side = Normalized(Cross(kUp, foe.Trunk - eye)) * berth;
    // The trunk comes first; the head is tried only if the way to the trunk is blocked.
    for (const Vec3& spot : {foe.Trunk, foe.Head}) {
        // The path's edges end short of the foe, which may stand against a wall.
        const Vec3 end = MoveTowards(spot, eye, foe.Radius + berth);
        const auto isClearAt = [&](Vec3 shift) { return IsClear(eye + shift, end + shift); };
        if (std::ranges::all_of(std::array{Vec3(0), -kUp * berth, side, -side}, isClearAt)) return spot;
    }
    return std::nullopt;
}

float TimeOfNearest(Vec3 offset, Vec3 velocity, float most) {
    const float speedSquared = Dot(velocity, velocity);
    // Hard against a wall, what is left of a walk can come out below 0.
    if (speedSquared <= 0 || most <= 0) return 0;
    // A thing 3 away that comes straight on at 10 gives 30 / 100 = 0.3 seconds; one that moves
    // away gives less than 0 and is held at 0. The guard above keeps out a division by 0 and an
    // upper bound below the lower one, which std::clamp does not allow.
    return std::clamp(-Dot(offset, velocity) / speedSquared, 0.0f, most);
}

} // namespace stillpoint::bot
