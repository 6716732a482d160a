/*
 * Decides what the crosshair is on and what the attack button means because of it.
 * PlayerRaycastHit casts along the camera's view, stores the enemy or free weapon it finds, and
 * passes a sight to the HUD and an icon to the stick control. OnAttackButton later asks that icon,
 * not the world, whether to pick up or attack, so a press does what the button showed.
 */
#include "core/AudioManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "level/Names.h"
#include "level/hud/HUDCanvas.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"
#include "level/weapons/WeaponManager.h"

namespace stillpoint {
namespace {

constexpr float kShootingAim = 20;

} // namespace

Object& Player::Eye() const {
    return MainCamera->Owner();
}

Vec3 Player::SpawnPosition() const {
    return Eye().Position() + Eye().Forward() * 0.5f - Eye().Up() * 0.02f;
}

Object* Player::Sighted(float length, LayerMask mask) const {
    const auto hit = Physics::Get().Raycast(Eye().Position(), Eye().Forward(), length, mask);
    return hit ? hit->Target : nullptr;
}

Object* Player::SightedTarget(WeaponType held) const {
    // Types above WEAPON_1 aim up to 20 units away. The kBoom layer is in the mask so that such an
    // object hides an enemy behind it: the nearest hit counts, and this one gives no target.
    if (held > WeaponType::WEAPON_1) {
        Object* hit = Sighted(kShootingAim, {layers::kEnemy, layers::kBoom});
        return hit && hit->Layer == layers::kEnemy ? hit : nullptr;
    }

    Object* hit = Sighted(kReach, {layers::kEnemy, layers::kBoom, layers::kDestructible, layers::kEnemyRaycastBox});
    if (!hit) return nullptr;
    const bool enemy = hit->Layer == layers::kEnemy || hit->Layer == layers::kEnemyRaycastBox;
    // Bare hands can meet enemies, WEAPON_1 barrels as well. When something else on these layers
    // is hit first, there is no target, even with an enemy behind it.
    return enemy || (held == WeaponType::WEAPON_1 && hit->Tag == tags::kBarrel) ? hit : nullptr;
}

void Player::PlayerRaycastHit() {
    const WeaponManager& hands = *WeaponManager::instance;
    const WeaponType held = hands.NowWeapon();
    FrontSightType sight = hands.RestingSight();
    JoyStickIcon icon = hands.AttackIcon();

    if (Object* target = SightedTarget(held)) {
        // The ray may hit a child of the enemy, so its root is what is stored.
        LookEnemy = GetTopParent(*target);
        if (held == WeaponType::WEAPON_0) sight = FrontSightType::ATTACK;
        if (held == WeaponType::WEAPON_1) sight = FrontSightType::KNIFE;
    } else if (Object* weapon = held == WeaponType::WEAPON_0 ? hands.SightedFreeWeapon() : nullptr) {
        // Reached with empty hands and no target in reach, so an enemy goes before a weapon on
        // offer.
        LookWeapon = weapon;
        sight = FrontSightType::PICKUP;
        icon = JoyStickIcon::PICK_UP;
    } else {
        LookWeapon = LookEnemy = nullptr;
    }
    HUDCanvas::instance->SetFrontSight(sight);
    JoyStickControl::instance->SetIcon(icon);
}

void Player::OnAttackButton() {
    if (GameHelp::instance && GameHelp::instance->IsHelpLockAttackButton()) return;

    if (JoyStickControl::instance->IsPickUp()) {
        WeaponManager::instance->Pickup();
        AudioManager::instance->PlaySound("pick_up_1");
    } else {
        WeaponManager::instance->Attack();
    }
}

} // namespace stillpoint
