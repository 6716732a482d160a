/*
 * Turns contacts of a box collider into blows. OpenBox starts a blow, and OnContact sorts it by
 * whose box it is and by the tag of what was touched; a strike on an enemy closes the box again.
 * Effects, damage and the weapon's name are passed on from there, with the name taken from a
 * Weapon above the box or else from WeaponManager.
 */
#include "level/weapons/PlayerTrigger.h"

#include "core/GameGlobal.h"
#include "engine/physics/Collider.h"
#include "level/LevelObjects.h"
#include "level/Names.h"
#include "level/enemies/Boom.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyGirl.h"
#include "level/player/Player.h"
#include "level/weapons/Weapon.h"
#include "level/weapons/WeaponManager.h"

namespace stillpoint {
namespace {

/// Shows the selected defeat effect, or else this one, upright on what was struck and facing the camera.
void ShowHitEffect(const Template& build, const Object& struck) {
    const Vec3 position = struck.Position();
    Object* effect = GameGlobal::instance->CreateSelectedEffect(position);
    if (!effect) effect = &CreateListed(build, position);
    effect->SetPosition(position);
    effect->LookAt(position + Flat(Player::instance->Eye().Position() - position));
}

} // namespace

void PlayerTrigger::OpenBox() {
    // Switching the box off first makes it start anew when it was still open.
    CloseBox();
    Owner().Get<BoxCollider>()->SetEnabled(true);
}

void PlayerTrigger::CloseBox() {
    Owner().Get<BoxCollider>()->SetEnabled(false);
}

void PlayerTrigger::OnFrame() {
    if (!Active) Hit = false;
}

void PlayerTrigger::OnContact(Collider& other) {
    // Hit follows any contact while active, even one that the tags below ignore.
    Hit = Active;
    if (!Active) return;

    Object& touched = other.Owner();
    if (Enemy) {
        if (touched.Tag != tags::kPlayer) return;
        Player::instance->Hit();
        // One knife swing hurts the player once.
        if (Type == WeaponType::WEAPON_1) CloseBox();
    } else if (touched.Tag == tags::kEnemy) {
        if (auto* enemy = touched.GetInParents<stillpoint::Enemy>()) StrikeEnemy(*enemy, touched);
    } else if (touched.Tag == tags::kBarrel) {
        if (Type == WeaponType::WEAPON_1) Boom::instance->Trigger(touched);
    } else if (touched.Tag == tags::kBoss) {
        StrikeBoss(touched);
    }
}

void PlayerTrigger::StrikeEnemy(stillpoint::Enemy& enemy, Object& part) {
    // Closed before the check for death, so a dead body uses up the blow too.
    CloseBox();
    VibrateIfOn();
    if (enemy.IsDead()) return;

    const Player& player = *Player::instance;
    if (Type != WeaponType::WEAPON_0) {
        ShowHitEffect(player.Weapon1HitPrefab, part);
        enemy.Dead(&part, true, part.Position(), WeaponName());
        return;
    }
    enemy.Hit();
    // Health is read after the blow, so the punch that takes the last of it also kills.
    if (enemy.GetHP() < 1) enemy.Dead(&part, true, part.Position(), WeaponName());
    ShowHitEffect(enemy.GetHP() == 0 ? player.Weapon02HitPrefab : player.Weapon01HitPrefab, part);
}

void PlayerTrigger::StrikeBoss(Object& part) {
    const Player& player = *Player::instance;
    ShowHitEffect(Type == WeaponType::WEAPON_0 ? player.Weapon01HitPrefab : player.Weapon1HitPrefab, part);
    // The boss is told the middle of the box, not the origin of the object that carries it.
    const Vec3 boxMiddle = Owner().ToWorld(Owner().Get<BoxCollider>()->Center);
    if (auto* boss = part.GetInParents<EnemyGirl>()) boss->Hit(boxMiddle, WeaponName());
}

std::string PlayerTrigger::WeaponName() const {
    const auto* thrown = Owner().GetInParents<Weapon>();
    return thrown ? thrown->Name : WeaponManager::instance->NowWeaponName();
}

} // namespace stillpoint
