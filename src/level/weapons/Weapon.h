#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "level/weapons/WeaponType.h"

namespace stillpoint {

class BoxCollider;
class Collider;
class Material;
class ParticleSystem;
class PlayerTrigger;
class RigidBody;

/// A weapon, whether it lies in the level, flies or is held. It is free while it has no parent.
class Weapon : public Component {
public:
    void OnStart() override { _Init(); }
    void OnFrame() override;

    // Changing hands (Weapon.cpp, WeaponThrow.cpp)

    /// Makes a new weapon a held one, ahead of WeaponManager::SetPlayerWeapon.
    void InitPlayerWeapon();
    /// Flies into the player's hand; the weapon is in its slot already.
    void Pickup();
    /// A flight that kills with `isAttack`, and otherwise a gentle drop.
    void Throw(float power, bool isAttack);
    /// Falls from a dying enemy's hand, toward the player.
    void Release();
    bool IsFree() const { return !Owner().Parent(); }
    void SetOutline(bool show);

    // Firing (WeaponFiring.cpp)

    void Shoot(Vec3 position, Quat rotation);
    /// Takes no ammunition.
    void ShootByEnemy(Vec3 position, Quat rotation);
    void Reload();
    bool IsNeedReload() const { return !mIsReload && mBulletAmount <= 0; }
    int GetBulletAmount() const { return mBulletAmount; }

    // Set by the template

    /// The item key.
    std::string Name;
    WeaponType Type = WeaponType::WEAPON_0;
    /// Which material of Model is the outline; 0 means 1.
    int MaterialIndex = 0;
    Ref<Object> Model;
    /// The variant within the type, for sounds and the outline's width.
    int SubId = 0;
    Template BulletPrefab;
    /// The muzzle flash; may be empty.
    Ref<ParticleSystem> ParticleEffect;
    float ShotDistance = 20;
    /// Units a second.
    float BulletSpeed = 20;
    float ReloadTime = 3;
    int MaxBulletAmount = 6;

    /// Solid while the weapon lies, and the hit box of its flight.
    Ref<BoxCollider> mBoxCollider;
    /// The child with the roomy box that the pick-up ray finds.
    static constexpr const char* kPickUpBoxName = "PickUpBox";

private:
    void _Init();
    void TakeParts();
    Material* OutlineMaterial() const;
    void ChangeSettings();
    void StepFree();
    void DeleteSelf();

    void Launch(float power);
    void Drop(float power);
    void StepFlight();
    void _StopThrowAttack();
    void HopTowardPlayer();

    void FirePattern(Vec3 position, Quat rotation);
    void CreateBullet(Vec3 position, Quat rotation, bool isEnemy = false);
    const char* ShotSound() const;
    void GrantPickupBonus();
    void ShowBulletText() const;
    /// Warns of an empty weapon, or takes the warning away.
    static void ShowEmpty(bool empty);
    Routine _Reload();

    /// Bullets, or pieces of a throwing weapon.
    int mBulletAmount = 0;
    bool mIsReload = false;
    bool mInitBulletAmount = false;
    Ref<RigidBody> mRigidbody;
    Ref<Collider> mCollider;
    /// The roomy box that the pick-up ray finds.
    Ref<BoxCollider> mPinkUpBoxCollider;
    /// Scaled seconds for which the free weapon's box has been off.
    float mTimer = 0;
    bool mThrowAttack = false;
    float mThrowAttackTimer = 0;
    Ref<PlayerTrigger> mPlayerTrigger;
    /// Where the weapon comes back when it falls out of the level.
    Vec3 mInitPosition{0};
    bool mIsOutlineShow = false;
    /// Real seconds for which a weapon may lie in the endless mode.
    float mDeleteTime = 20;
    float mDeleteTimer = 0;
    bool _IsInit = false;
};

} // namespace stillpoint
