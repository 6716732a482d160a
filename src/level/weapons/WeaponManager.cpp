/*
 * Keeps one slot for each type from WEAPON_1 to WEAPON_7 and swaps what the player holds. _Throw
 * empties a slot, SetPlayerWeapon fills one, and SwitchWeapon brings hands, animation, sight and
 * buttons in line with mWeaponType. A weapon thrown as an attack leaves the hand later, in
 * OnFrame, when the animation has run for a short time. mTimer is shared between a throw and a
 * swing, so a throw must put an end to the swing.
 */
#include "level/weapons/WeaponManager.h"

#include <utility>

#include "ads/GameEvent.h"
#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "level/LevelObjects.h"
#include "level/hud/HUDCanvas.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/player/PlayerAnimatorState.h"
#include "level/weapons/PlayerTrigger.h"
#include "level/weapons/Weapon.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

using enum WeaponType;

constexpr float kSwitchFade = 0.1f;
/// Seconds of scaled time.
constexpr float kPickupSpeedUp = 0.1f;
constexpr float kThrowSpeedUp = 0.5f;
// Counted by OnFrame from the call of Throw until the weapon leaves the hand.
constexpr float kThrowRelease = 0.2f;

constexpr float kThrowPower = 1;
constexpr float kDropPower = 0.5f;

/// Melee weapons and guns leave the hand by the throw button; the others are used up by attacking.
bool CanBeThrownAway(WeaponType type) {
    return type == WEAPON_1 || IsGun(type);
}

} // namespace

const WeaponManager::Grip& WeaponManager::GripOf(WeaponType type) {
    using Hands = WeaponManager;
    using State = PlayerAnimatorState;
    // Indexed by the type's number, so the rows must stay in the order of WeaponType. Fists have a
    // null slot, which GetWeapon must never follow.
    static constexpr Grip kGrips[kWeaponTypeCount] = {
        {&Hands::WeaponPosition0, nullptr, State::weapon_0_idle},
        {&Hands::WeaponPosition1, &Hands::mWeapon1, State::weapon_1_idle},
        {&Hands::WeaponPosition2, &Hands::mWeapon2, State::weapon_2_idle},
        {&Hands::WeaponPosition3, &Hands::mWeapon3, State::weapon_3_idle},
        {&Hands::WeaponPosition4, &Hands::mWeapon4, State::weapon_4_idle},
        {&Hands::WeaponPosition5, &Hands::mWeapon5, State::weapon_5_idle},
        {&Hands::WeaponPosition6, &Hands::mWeapon6, State::weapon_6_idle},
        {&Hands::WeaponPosition7, &Hands::mWeapon7, State::weapon_7_idle},
    };
    return kGrips[static_cast<int>(type)];
}

void WeaponManager::_Init() {
    if (std::exchange(_IsInit, true)) return;
    instance = this;
    CloseFistBox();
    Weapon1Box->SetActive(false);
}

void WeaponManager::OnFrame() {
    // A pause also holds the cooldown and a throw that is under way.
    if (Player::instance && Player::instance->GamePause) return;

    const float delta = Time::Get().Delta();
    if (mAttackSpeedUp > 0) mAttackSpeedUp -= delta;

    if (mIsThrowAttack) {
        mTimer += delta;
        // No attack step runs while a throw is pending.
        if (mTimer < kThrowRelease) return;
        _Throw(true, true);
        mTimer = 0;
        mIsThrowAttack = false;
    } else if (mIsAttack) {
        StepAttack(delta);
    }
}

void WeaponManager::SwitchWeapon(WeaponType type, bool switchAction) {
    if (type == WEAPON_0) {
        mWeapon0Status = 0;
    } else if (!GetWeapon(type)) {
        // An empty slot leaves the current weapon in hand.
        return;
    }
    // Without switchAction, a switch to fists leaves the running animation alone; other types
    // start their idle anyway.
    if (switchAction || type != WEAPON_0) Player::instance->AnimatorCrossFade(GripOf(type).IdleState, kSwitchFade);

    mIsAttack = false;
    mWeaponType = type;
    for (int i = 0; i < kWeaponTypeCount; ++i) HandPosition(WeaponType{i}).SetActive(WeaponType{i} == type);
    // The sight, the icon and the throw button depend on the type, so mWeaponType must be set by
    // now.
    HUDCanvas::instance->SetFrontSight(RestingSight());
    JoyStickControl::instance->SetIcon(AttackIcon());
    JoyStickControl::instance->Button2->Owner().SetActive(CanBeThrownAway(type));
}

bool WeaponManager::Pickup() {
    Object* sighted = SightedFreeWeapon();
    Weapon* weapon = sighted ? sighted->Get<Weapon>() : nullptr;
    if (!weapon) return false;

    mAttackSpeedUp = kPickupSpeedUp;
    // The old weapon drops with half the power of an attack. Types that cannot be thrown away keep
    // their slot.
    _Throw(false, false);
    mIsAttack = false;
    if (IsFirstLevel() && weapon->Type == WEAPON_2) GameEvent::NoobPickgun();
    SetPlayerWeapon(*weapon);
    return true;
}

void WeaponManager::SetPlayerWeapon(Weapon& weapon) {
    // Back to fists first, while mWeaponType still names the old weapon, so that the right slot is
    // emptied.
    if (mWeaponType != WEAPON_0) _Throw(true, false);

    if (weapon.Type != WEAPON_0) {
        // Filled before weapon.Pickup, which looks in the slot to tell whether the weapon is in
        // hand.
        SlotOf(weapon.Type) = weapon;
        CloseFistBox();
    }
    // A swing strikes with Weapon1Box, so a held melee weapon's own box is off until it is thrown.
    if (const Weapon* melee = GetWeapon(WEAPON_1); melee && weapon.Type <= WEAPON_1) {
        auto& trigger = *melee->Owner().Get<PlayerTrigger>();
        trigger.Active = weapon.Type == WEAPON_1;
        trigger.CloseBox();
    }
    Weapon1Box->SetActive(false);
    weapon.Pickup();
    SwitchWeapon(weapon.Type, true);
    mAttackCount = 0;
}

void WeaponManager::Throw() {
    if (mIsThrowAttack || mWeaponType == WEAPON_0) return;

    mIsThrowAttack = true;
    mTimer = 0;
    mAttackSpeedUp = kThrowSpeedUp;
    // The throw takes over the timer that would have ended a swing.
    Weapon1Box->SetActive(false);
    Player::instance->AnimatorCrossFade(PlayerAnimatorState::weapon_1_throw, 0);
    AudioManager::instance->PlaySound("weapon_throw", Owner().Position());
}

void WeaponManager::_Throw(bool emptyHanded, bool isAttack) {
    if (mWeaponType == WEAPON_0) return;

    if (Weapon* weapon = Held(); weapon && CanBeThrownAway(mWeaponType)) {
        weapon->Throw(isAttack ? kThrowPower : kDropPower, isAttack);
        SlotOf(mWeaponType) = nullptr;
    }
    // SwitchWeapon changes mWeaponType, so the old weapon must have left its slot before this.
    if (emptyHanded) SwitchWeapon(WEAPON_0, true);
}

void WeaponManager::Reload() {
    if (IsGun(mWeaponType) && Held()) Held()->Reload();
}

void WeaponManager::CloseFistBox() {
    WeaponPosition0->Get<PlayerTrigger>()->CloseBox();
}

Weapon* WeaponManager::GetWeapon(WeaponType type) const {
    // WEAPON_0 is kept out because its slot in the table is a null member pointer.
    return type >= WEAPON_1 && type <= WEAPON_7 ? (this->*GripOf(type).Slot).Get() : nullptr;
}

Object& WeaponManager::HandPosition(WeaponType type) const {
    return *(this->*GripOf(type).Position);
}

std::string WeaponManager::NowWeaponName() const {
    if (mWeaponType == WEAPON_0) return kFistsName;
    return Held() ? Held()->Name : "";
}

Object* WeaponManager::SightedFreeWeapon() const {
    Object* hit = Player::instance->Sighted(Player::instance->PickupDistance, WeaponLayer);
    // A weapon with a parent is not free, so it cannot be taken.
    return hit && !hit->Parent() ? hit : nullptr;
}

bool WeaponManager::IsReusable() const {
    const Weapon* weapon = GetWeapon(WEAPON_7);
    // A grade of 0 does not count, even for a weapon in the table.
    return weapon && GameData::WeaponUpgradeBulletAmount.contains(weapon->Name) &&
           GameGlobal::instance->GetWeaponGrade(weapon->Name) != 0;
}

FrontSightType WeaponManager::RestingSight() const {
    return mWeaponType <= WEAPON_1 ? FrontSightType::NORMAL : FrontSightType::FIRE;
}

JoyStickIcon WeaponManager::AttackIcon() const {
    if (mWeaponType == WEAPON_0) return JoyStickIcon::FIST;
    // WEAPON_7 shows the bullet icon while IsReusable holds, and the knife otherwise.
    const bool counted = IsGun(mWeaponType) || (mWeaponType == WEAPON_7 && IsReusable());
    return counted ? JoyStickIcon::BULLET : JoyStickIcon::KNIFE;
}

} // namespace stillpoint
