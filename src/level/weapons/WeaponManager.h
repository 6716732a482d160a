#pragma once

#include <array>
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
    Object& HandPosition(WeaponType type) const { return *WeaponPosition[Index(type)]; }

    // Set by the scene

    /// The layers that the pick-up ray sees.
    LayerMask WeaponLayer;
    /// Where each type is held. That of the fists carries their hit box.
    std::array<Ref<Object>, kWeaponTypeCount> WeaponPosition;
    /// The hit box of a melee swing.
    Ref<Object> Weapon1Box;

private:
    static int Index(WeaponType type) { return static_cast<int>(type); }

    void _Init();
    Weapon* Held() const { return GetWeapon(mWeaponType); }
    static const char* IdleState(WeaponType type);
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

    std::array<Ref<Weapon>, kWeaponTypeCount> mWeapon;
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
