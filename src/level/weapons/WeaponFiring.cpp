/*
 * Turns a trigger pull into bullets, ammunition and feedback. Shoot checks reload and ammunition,
 * takes one round and lets FirePattern decide how many bullets leave, while ShootByEnemy goes
 * straight to CreateBullet and spends nothing. Both paths meet in CreateBullet, which fits the
 * shot to its side. mBulletAmount and MaxBulletAmount are shared with the pickup bonus and with
 * _Reload, which refills after a wait.
 */
#include <utility>

#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "engine/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "level/LevelObjects.h"
#include "level/hud/HUDCanvas.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/weapons/BulletMovement.h"
#include "level/weapons/Weapon.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

using enum WeaponType;

constexpr int kPellets = 9;
/// Degrees.
constexpr float kScatter = 5;
constexpr float kFanStep = 1.5f;
constexpr float kStackStep = 0.1f;
// With the default BulletSpeed of 20, an enemy's bullet flies at 10 units a second.
constexpr float kEnemyBulletSpeedFactor = 0.5f;
constexpr int kBuffBullets = 2;

constexpr Color kLoaded{0, 1, 0};
constexpr Color kEmpty{1, 0, 0};

/// The aim, turned by some degrees and without its roll.
Quat Turned(Quat aim, float pitch, float yaw) {
    const Vec3 angles = ToEuler(aim);
    return FromEuler({angles.x + pitch, angles.y + yaw, 0});
}

Quat Scattered(Quat aim) {
    const float pitch = Random::Get().Float(-kScatter, kScatter);
    const float yaw = Random::Get().Float(-kScatter, kScatter);
    return Turned(aim, pitch, yaw);
}

} // namespace

void Weapon::Shoot(Vec3 position, Quat rotation) {
    if (mIsReload) return;
    if (mBulletAmount < 1) {
        AudioManager::instance->PlaySound("no_bullets", Owner().Position());
        HUDCanvas::instance->ShowBulletTip(true);
        return;
    }

    // The count drops before the pattern is fired, so a gun's last round already brings up the
    // warning; other types run out without it.
    if (--mBulletAmount <= 0 && IsGun(Type)) ShowEmpty(true);
    FirePattern(position, rotation);
    if (ParticleEffect) ParticleEffect->Play();
    VibrateIfOn();
    ShowBulletText();
    if (const char* sound = ShotSound()) AudioManager::instance->PlaySound(sound, Owner().Position());
}

void Weapon::FirePattern(Vec3 position, Quat rotation) {
    if (Type == WEAPON_4) {
        // Nine pellets cost one round, and each draws its own scatter of up to 5 degrees in pitch
        // and yaw.
        for (int i = 0; i < kPellets; ++i) CreateBullet(position, Scattered(rotation));
        return;
    }

    CreateBullet(position, rotation);
    if (Type != WEAPON_7) return;

    // Each grade adds to the throw, in a pattern of the weapon's own.
    const int grade = GameGlobal::instance->GetWeaponGrade(Name);
    for (int k = 1; k <= grade; ++k) {
        const auto step = static_cast<float>(k);
        // Changes sides while it grows: steps 1, 2 and 3 give 1, -2 and 3, so Weapon7_5 pitches
        // its extra pieces by 1.5, -3 and 4.5 degrees.
        const float zigzag = k % 2 == 1 ? step : -step;
        if (Name == "Weapon7") {
            // Two more pieces for each grade: grade 2 throws five, at 0, 1.5, -1.5, 3 and -3
            // degrees of yaw.
            CreateBullet(position, Turned(rotation, 0, kFanStep * step));
            CreateBullet(position, Turned(rotation, 0, -kFanStep * step));
        } else if (Name == "Weapon7_5") {
            CreateBullet(position, Turned(rotation, kFanStep * zigzag, 0));
        } else if (Name == "Weapon7_6") {
            // The same zigzag as a stack: the pieces fly parallel, 0.1 above the first, then 0.2
            // below it.
            CreateBullet(position + kUp * kStackStep * zigzag, rotation);
        } else if (Name == "Weapon7_7") {
            CreateBullet(position, Scattered(rotation));
        }
    }
}

void Weapon::CreateBullet(Vec3 position, Quat rotation, bool isEnemy) {
    const float speed = isEnemy ? BulletSpeed * kEnemyBulletSpeedFactor : BulletSpeed;
    Object& bullet = CreateListed(BulletPrefab, position, rotation);
    bullet.Get<BulletMovement>()->Init(speed, ShotDistance, position, Name, isEnemy);
    // A running player catches up with a new shot before it has begun to fly.
    if (!isEnemy) Physics::Get().IgnoreCollision(*bullet.Get<Collider>(), *Player::instance->mCharacterController);
}

// Null for a silent shot.
const char* Weapon::ShotSound() const {
    if (Type == WEAPON_3) return "weapon_3_fire_1";
    if (Type == WEAPON_4 || (Type == WEAPON_2 && SubId == 0)) return "weapon_2_fire";
    return Type == WEAPON_2 && SubId == 1 ? "weapon_2_1_fire" : nullptr;
}

void Weapon::ShootByEnemy(Vec3 position, Quat rotation) {
    CreateBullet(position, rotation, true);
    if (ParticleEffect) ParticleEffect->Play();
    // ShotSound is never null for this type, so its result needs no check.
    if (Type == WEAPON_3) AudioManager::instance->PlaySound(ShotSound(), Owner().Position());
}

void Weapon::GrantPickupBonus() {
    // The bonus is given once to a weapon; dropping it and picking it up again adds nothing.
    if (std::exchange(mInitBulletAmount, true)) return;

    int bonus = Player::instance->PlayerBuff07 ? kBuffBullets : 0;
    if (GameData::WeaponUpgradeBulletAmount.contains(Name)) bonus += GameGlobal::instance->GetWeaponGrade(Name);
    // Raising the maximum too keeps the bonus after a reload: with the buff alone, 6 rounds become
    // 8, and reloads fill up to 8.
    MaxBulletAmount += bonus;
    mBulletAmount += bonus;
}

void Weapon::ShowBulletText() const {
    JoyStickControl::instance->SetBulletText(
        fmt::format("<color=#FFFF00>{}</color>/{}", mBulletAmount, MaxBulletAmount));
}

void Weapon::ShowEmpty(bool empty) {
    HUDCanvas::instance->SetFrontSightImageColor(empty ? kEmpty : kLoaded);
    HUDCanvas::instance->ShowBulletTip(empty);
}

void Weapon::Reload() {
    if (!mIsReload) _Reload();
}

Routine Weapon::_Reload() {
    // Set before the wait, so that Shoot refuses to fire and Reload starts no second wait.
    mIsReload = true;
    HUDCanvas::instance->Reload(ReloadTime);
    co_await Wait{ReloadTime};
    mIsReload = false;
    mBulletAmount = MaxBulletAmount;
    HUDCanvas::instance->SetFrontSightImageColor(kLoaded);
}

} // namespace stillpoint
