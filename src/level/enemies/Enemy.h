#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "level/enemies/EnemyType.h"
#include "level/weapons/WeaponType.h"

namespace stillpoint {

class Animator;
class AudioSource;
class CharacterController;
class NavAgent;
class Weapon;

/// An ordinary opponent: with a knife it runs at the player, with a gun it stands and fires bursts.
class Enemy : public Component {
public:
    void OnStart() override { _Init(); }
    void OnFrame() override;

    /// Kills the enemy, once. `obj` is the part that was hit, and breaks off with `isBreakDown`, away from
    /// `bulletPositon`. True for a head shot.
    bool Dead(const Object* obj, bool isBreakDown, Vec3 bulletPositon, const std::string& weaponName);
    /// One punch. The caller kills an enemy that has no hit points left.
    void Hit();
    int GetHP() const { return mHP; }
    bool IsDead() const { return mIsDead; }
    /// Scaled seconds since the last shot, or since the knife attack began.
    float AttackTime() const { return mTimer; }
    void Shoot();
    void SetOutline(bool show);

    // Set by the template

    EnemyType EType = EnemyType::NONE;
    /// WEAPON_1 or WEAPON_3.
    WeaponType Type = WeaponType::WEAPON_1;
    Ref<Object> WeaponHolder;
    /// The hit parts that can break off.
    Ref<Object> BodyHead, BodyLeftHand, BodyRightHand, BodyLeftLeg, BodyRightLeg;
    /// What is seen of them, and of the trunk.
    Ref<Object> BodyHeadModel, BodyLeftHandModel, BodyRightHandModel, BodyLeftLegModel, BodyRightLegModel;
    Ref<Object> BodyTrunkModel;
    /// The same parts, severed.
    Template BodyHeadPrefab, BodyLeftHandPrefab, BodyRightHandPrefab, BodyLeftLegPrefab, BodyRightLegPrefab;
    /// The knife's hit box; may be empty.
    Ref<Object> Weapon1Box;
    /// The box that the aim sees and bullets pass through.
    Ref<Object> EnemyBox;
    Ref<AudioSource> Footsteps;

private:
    void _Init();
    static void _SetRigidbody(const Object& t);
    void StepFrozen();
    void StepAlive();
    void FaceCamera();
    float DistanceToPlayer() const;
    /// True when the state had to be entered first.
    bool EnterState(const char* state);
    void SetBodyOutline(const Object* obj, bool show) const;

    void StepGun();
    void StepKnife();
    void Chase();
    void BeginKnifeAttack();
    void StepKnifeAttack();
    void StopAgent();
    void HideKnifeBox();

    void StepDead();
    void BreakOff(const Object& hit, Vec3 powerPosition);
    void CreateBodyPrefab(const Template& prefab, const Object& part, Vec3 powerPosition);
    void _DestroySelf() { Owner().Destroy(); }

    Ref<Animator> mAnimator;
    Ref<CharacterController> mCharacterController;
    Ref<NavAgent> mAgent;
    Ref<Weapon> mWeapon;
    bool mIsDead = false;
    bool mIsRemovalDue = false;
    bool mIsAddCount = false;
    bool mIsOutlineShow = true;
    /// Punches that it can still take.
    int mHP = 3;
    /// Seconds of aiming still to go.
    float mAimTime = 1;
    /// Seconds since the last shot, or since the knife attack began.
    float mTimer = 0;
    /// Shots of this burst, and knife strikes in all.
    int mCount = 0;
    int mAttackCount = 0;
    /// Where the agent was last sent.
    Vec3 mTargetPosition{0};
    bool _IsInit = false;
};

} // namespace stillpoint
