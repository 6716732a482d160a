/*
 * Carries a weapon between lying free and being held, and keeps its physics, layer, outline and
 * pick-up box in step with that. The parent decides the state: Pickup hangs a weapon other than
 * WEAPON_0 on a hand, and OnFrame then leaves out the steps of a free one. The slot in
 * WeaponManager must be filled before Pickup is called, because ChangeSettings recognises a held
 * weapon by it. In the endless mode a weapon left lying is destroyed after a time.
 */
#include "level/weapons/Weapon.h"

#include <optional>
#include <utility>

#include "core/AudioManager.h"
#include "core/SceneLoadManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tweens.h"
#include "level/Names.h"
#include "level/Outline.h"
#include "level/player/Player.h"
#include "level/weapons/WeaponManager.h"

namespace stillpoint {
namespace {

using enum WeaponType;

constexpr float kLostHeight = -10;
/// Scaled seconds until a free weapon's box is on again: time to get clear of the hand, or of whom it struck.
constexpr float kBoxOffTime = 0.1f;
/// Real seconds of the flight into the hand.
constexpr float kPickupTime = 0.25f;

/// Empty to leave the width as the template has it.
std::optional<float> OutlineWidth(WeaponType type, int subId) {
    // The tests run in order, so SubId matters for WEAPON_1 and WEAPON_2 alone: WEAPON_2 gets 0.5
    // with SubId 0, 0.01 with 1, and keeps the template's width with 2.
    if (type >= WEAPON_4) return 0.002f;
    if (type == WEAPON_3) return 0.1f;
    if (type == WEAPON_0 || (subId != 0 && subId != 1)) return std::nullopt;
    if (type == WEAPON_2) return subId == 0 ? 0.5f : 0.01f;
    return subId == 0 ? 0.1f : 0.007f;
}

} // namespace

void Weapon::_Init() {
    if (std::exchange(_IsInit, true)) return;

    TakeParts();
    ChangeSettings();
    Owner().Layer = IsFree() ? layers::kWeaponRaycastHit : layers::kWeapon;
    if (Material* outline = OutlineMaterial()) {
        if (const auto width = OutlineWidth(Type, SubId)) SetOutlineWidth(*outline, *width);
        ShowOutline(*outline, false);
    }
    if (const Object* pickUpBox = Owner().Find(kPickUpBoxName)) mPinkUpBoxCollider = pickUpBox->Get<BoxCollider>();
    mDeleteTimer = mDeleteTime;
}

void Weapon::TakeParts() {
    mInitPosition = Owner().Position();
    mBulletAmount = MaxBulletAmount;
    mRigidbody = Owner().Get<RigidBody>();
    mCollider = Owner().Get<Collider>();
    mBoxCollider = Owner().Get<BoxCollider>();
}

Material* Weapon::OutlineMaterial() const {
    return FindOutline(Model.Get(), MaterialIndex == 0 ? 1 : MaterialIndex);
}

void Weapon::SetOutline(bool show) {
    // StepFree calls this in each frame, so an unchanged state returns before the material is
    // looked up.
    if (std::exchange(mIsOutlineShow, show) == show) return;
    if (Material* outline = OutlineMaterial()) ShowOutline(*outline, show);
}

void Weapon::ChangeSettings() {
    if (!IsFree()) return;

    // During a pickup the weapon fills its slot but may have no parent yet, so it passes the check
    // above and still counts as in hand.
    const bool inHand = WeaponManager::instance && WeaponManager::instance->GetWeapon(Type) == this;
    mRigidbody->Detection = CollisionDetection::Discrete;
    mRigidbody->SetKinematic(inHand);
    mRigidbody->Smoothing = inHand ? Interpolation::None : Interpolation::Interpolate;
    mCollider->IsTrigger = inHand;
}

void Weapon::OnFrame() {
    if (IsFree()) StepFree();
    if (mPinkUpBoxCollider) mPinkUpBoxCollider->SetEnabled(IsFree());
    if (mThrowAttack) StepFlight();
    DeleteSelf();
}

void Weapon::StepFree() {
    SetOutline(Player::instance->LookWeapon == Owner());

    if (Owner().Position().y < kLostHeight) {
        Owner().SetPosition(mInitPosition);
        // Freezing takes all its speed and spin.
        mRigidbody->SetFrozen(true);
        mRigidbody->SetFrozen(false);
    }

    if (mBoxCollider->IsEnabled()) return;
    mTimer += Time::Get().Delta();
    if (mTimer > kBoxOffTime) {
        mBoxCollider->SetEnabled(true);
        mTimer = 0;
    }
}

void Weapon::DeleteSelf() {
    if (SceneLoadManager::instance.SceneMode != SceneModeEnum::Endless) return;

    // Holding the weapon restarts the count: one picked up with 5 seconds left has the full 20
    // when it is dropped again.
    mDeleteTimer = IsFree() ? mDeleteTimer - Time::Get().RealDelta() : mDeleteTime;
    if (mDeleteTimer <= 0) Owner().Destroy();
}

void Weapon::InitPlayerWeapon() {
    // Taken here as well as in _Init, since the lines below need the parts even if OnStart has not
    // run yet.
    TakeParts();
    mRigidbody->SetKinematic(true);
    mRigidbody->Smoothing = Interpolation::None;
    mCollider->IsTrigger = true;
    if (Type != WEAPON_0) Owner().SetParent(&WeaponManager::instance->HandPosition(Type));
}

void Weapon::Pickup() {
    _StopThrowAttack();
    // Must come before the new parent, since ChangeSettings does nothing for a weapon that has
    // one.
    ChangeSettings();
    if (Type != WEAPON_0) {
        Owner().SetParent(&WeaponManager::instance->HandPosition(Type));
        AudioManager::instance->PlaySound(IsGun(Type) ? "pick_up_weapon_23" : "pick_up_weapon_1");
    }
    Tweens::Get().MoveLocal(Owner(), {}, {kPickupTime, Ease::OutBack, {}});
    Tweens::Get().RotateLocal(Owner(), {}, {kPickupTime, Ease::Out, {}});

    ShowEmpty(mBulletAmount <= 0 && Type != WEAPON_1);
    // StepFree switches it on again once the weapon has been free for a moment.
    mBoxCollider->SetEnabled(false);
    Owner().Layer = layers::kWeapon;
    SetOutline(false);
    GrantPickupBonus();
    ShowBulletText();
}

} // namespace stillpoint
