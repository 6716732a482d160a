#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "level/hud/FrontSightType.h"
#include "level/hud/JoyStickIcon.h"
#include "level/weapons/WeaponType.h"

namespace stillpoint {

class Weapon;

/// The player's hands: what they hold, and the attacks, pick-ups and throws that they make.
class WeaponManager : public Component {
public:
    static inline Ref<WeaponManager> instance;
    static constexpr const char* kFistsName = "Weapon0";

    void OnStart() override { _Init(); }
    void OnFrame() override;

    /// Does nothing for a type whose slot is empty. Without `switchAction` the fists let the arm finish its move.
    void SwitchWeapon(WeaponType type, bool switchAction);
    /// Takes a weapon into hand, and drops the one that was there.
    void SetPlayerWeapon(Weapon& weapon);
    /// Takes the free weapon under the crosshair; false when there is none.
    bool Pickup();
    void Throw();
    void Reload();
    bool CanAttack() const;
    void Attack();

    /// Null for the fists and for an empty slot.
    Weapon* GetWeapon(WeaponType type) const;
    WeaponType NowWeapon() const { return mWeaponType; }
    /// The item key of what is in hand; empty for an empty slot.
    std::string NowWeaponName() const;
    /// Time runs at full speed meanwhile, so that an action plays out although the player stands still.
    bool IsAttackSpeedUp() const { return mAttackSpeedUp > 0; }
    /// What Pickup would take, or null.
    Object* SightedFreeWeapon() const;
    /// The crosshair and the attack button's icon while nothing is aimed at.
    FrontSightType RestingSight() const;
    JoyStickIcon AttackIcon() const;
    Object& HandPosition(WeaponType type) const;

    // Set by the scene

    /// The layers that the pick-up ray sees.
    LayerMask WeaponLayer;
    /// Where each type is held. That of the fists carries their hit box.
    Ref<Object> WeaponPosition0, WeaponPosition1, WeaponPosition2, WeaponPosition3;
    Ref<Object> WeaponPosition4, WeaponPosition5, WeaponPosition6, WeaponPosition7;
    /// The hit box of a melee swing.
    Ref<Object> Weapon1Box;

private:
    /// What belongs to one type. The fists have no slot.
    struct Grip {
        Ref<Object> WeaponManager::*Position;
        Ref<Weapon> WeaponManager::*Slot;
        const char* IdleState;
    };

    static const Grip& GripOf(WeaponType type);
    Ref<Weapon>& SlotOf(WeaponType type) { return this->*GripOf(type).Slot; }

    void _Init();
    Weapon* Held() const { return GetWeapon(mWeaponType); }
    /// The throwing weapon is an upgraded one that outlasts a throw.
    bool IsReusable() const;
    void CloseFistBox();
    void _Throw(bool emptyHanded, bool isAttack);

    void Punch();
    void Swing();
    void Fire();
    const char* FireState() const;
    void StepAttack(float delta);
    void ShootHeld();

    Ref<Weapon> mWeapon1, mWeapon2, mWeapon3, mWeapon4, mWeapon5, mWeapon6, mWeapon7;
    WeaponType mWeaponType = WeaponType::WEAPON_0;
    /// Punches since the fists were taken up, and swings since the weapon was.
    int mWeapon0Status = 0;
    int mAttackCount = 0;
    bool mIsAttack = false;
    /// A throw waits for the moment of release.
    bool mIsThrowAttack = false;
    /// Scaled seconds into the attack or throw.
    float mTimer = 0;
    /// Shots of the rifle's burst so far.
    int mCount = 0;
    float mAttackSpeedUp = 0;
    bool _IsInit = false;
};

} // namespace stillpoint
