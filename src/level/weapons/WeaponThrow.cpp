/*
 * Moves a weapon out of the player's hand, either as an attack or as a plain drop. Throw stops any
 * running tween and then calls Launch, or draws the weapon back and leaves the rest to Drop. After
 * Launch, StepFlight spins the weapon and watches mPlayerTrigger until it hits or time runs out.
 * _StopThrowAttack then undoes the flight settings, and HopTowardPlayer pushes the weapon back.
 * Release takes the same hop without a flight.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tweens.h"
#include "level/Names.h"
#include "level/hud/HUDCanvas.h"
#include "level/player/Player.h"
#include "level/weapons/PlayerTrigger.h"
#include "level/weapons/Weapon.h"

namespace stillpoint {
namespace {

using enum WeaponType;

/// The forward impulse of a throw at full power.
constexpr float kThrowImpulse = 10;
constexpr float kDropTwist = 20;
constexpr float kMeleeTilt = 15;
/// Real seconds for which a dropped weapon is drawn back first.
constexpr float kDropWindUp = 0.01f;
/// Scaled seconds.
constexpr float kFlightTime = 1;
constexpr float kPowerfulFlightTime = 1.5f;

/// Degrees a second about the weapon's own axes.
Vec3 FlightSpin(WeaponType type) {
    switch (type) {
        case WEAPON_1: return {0, 1000, 0};
        case WEAPON_2: return {1000, 0, 0};
        case WEAPON_3:
        case WEAPON_4: return {1000, -500, 500};
        default: return {};
    }
}

/// A melee weapon carries its own; a gun gets one at its first throw.
PlayerTrigger* FlightTrigger(Object& weapon, WeaponType type) {
    auto* trigger = weapon.Get<PlayerTrigger>();
    if (!IsGun(type)) return type == WEAPON_1 ? trigger : nullptr;

    // _StopThrowAttack only disables a gun's trigger, so a later throw finds it here and turns it
    // on again instead of adding a second.
    if (!trigger) trigger = &weapon.Add<PlayerTrigger>();
    trigger->SetEnabled(true);
    trigger->Type = type;
    return trigger;
}

void Disarm(Object& weapon) {
    if (auto* trigger = weapon.Get<PlayerTrigger>()) trigger->Active = trigger->Enemy = false;
}

} // namespace

void Weapon::Throw(float power, bool isAttack) {
    HUDCanvas::instance->ShowBulletTip(false);
    HUDCanvas::instance->SetFrontSightImageColor({1, 0, 0});
    mThrowAttackTimer = 0;
    mThrowAttack = isAttack;
    // The flight into the hand may still be running, and would carry a free weapon to the world's origin.
    Tweens::Get().Stop(Owner());

    if (isAttack) {
        Launch(power);
    } else {
        const auto drop = [self = Ref<Weapon>(this), power] { self->Drop(power); };
        Tweens::Get().Move(Owner(), Owner().Position() - Owner().Forward(), {kDropWindUp, Ease::Out, drop});
    }
}

void Weapon::Launch(float power) {
    const Object& eye = Player::instance->Eye();
    Owner().SetParent(nullptr);
    Owner().SetPosition(Player::instance->SpawnPosition());
    Owner().SetRotation(eye.Rotation());
    if (mPlayerTrigger) mPlayerTrigger->Hit = false;

    // The body has to leave kinematic mode before the impulse, which would otherwise not move it.
    // Without gravity it flies straight; at power 0.5 the impulse is 5.
    mRigidbody->SetKinematic(false);
    mRigidbody->Smoothing = Interpolation::Extrapolate;
    mRigidbody->Detection = CollisionDetection::ContinuousDynamic;
    mRigidbody->UseGravity = false;
    mRigidbody->AddImpulse(eye.Forward() * kThrowImpulse * power);
    if (Type == WEAPON_1) Owner().Rotate({kMeleeTilt, 0, 0});
}

void Weapon::Drop(float power) {
    const Object& eye = Player::instance->Eye();
    Owner().SetParent(nullptr);
    Owner().SetPosition(eye.Position() + eye.Right() * 0.1f);
    ChangeSettings();
    Disarm(Owner());
    mRigidbody->AddImpulse(eye.Forward() * kThrowImpulse * power);
    mRigidbody->AddTorqueImpulse(Owner().Right() + Owner().Up() * kDropTwist * power);
}

void Weapon::StepFlight() {
    const float delta = Time::Get().Delta();
    if (!mPlayerTrigger) mPlayerTrigger = FlightTrigger(Owner(), Type);
    Owner().Rotate(FlightSpin(Type) * delta);
    // Types for which FlightTrigger gives null, such as WEAPON_7, leave here before the timer
    // moves.
    if (!mPlayerTrigger) return;

    mPlayerTrigger->Active = true;
    mPlayerTrigger->Enemy = false;
    mBoxCollider->IsTrigger = true;
    mThrowAttackTimer += delta;
    const float limit = Player::instance->PlayerBuff03 ? kPowerfulFlightTime : kFlightTime;
    // A hit ends the flight at once; otherwise it lasts until the timer passes 1 second, or 1.5
    // with PlayerBuff03.
    if (!mPlayerTrigger->Hit && mThrowAttackTimer <= limit) return;

    // This comes before the hop, so that gravity is back on and the box collider solid when the
    // impulse arrives.
    _StopThrowAttack();
    mInitPosition = Flat(Owner().Position()) + kUp * Player::instance->Owner().Position().y;
    HopTowardPlayer();
}

void Weapon::_StopThrowAttack() {
    if (!mPlayerTrigger) return;

    mPlayerTrigger->Active = false;
    mPlayerTrigger->Hit = false;
    if (IsGun(Type)) mPlayerTrigger->SetEnabled(false);
    // A second call now returns at the top, and the next flight starts with a fresh lookup.
    mPlayerTrigger = nullptr;
    mBoxCollider->IsTrigger = false;
    mRigidbody->UseGravity = true;
    mThrowAttack = false;
}

void Weapon::Release() {
    Owner().SetParent(nullptr);
    Owner().SetLocalScale(Vec3(1));
    mRigidbody->SetKinematic(false);
    mRigidbody->Smoothing = Interpolation::Interpolate;
    mCollider->IsTrigger = false;
    mBoxCollider->SetEnabled(true);
    Disarm(Owner());
    mInitPosition = Owner().Position();
    HopTowardPlayer();
}

void Weapon::HopTowardPlayer() {
    // The vector is not normalised, so a weapon farther away gets a harder push. From 3 units
    // ahead at eye height it is 3 back and 1 up, about 3.2 in all.
    mRigidbody->AddImpulse(Player::instance->Eye().Position() - Owner().Position() + kUp);
    Owner().Layer = layers::kWeaponRaycastHit;
}

} // namespace stillpoint
