/*
 * Keeps the player's hit points, buffs and coins. Hit takes a point unless the last hit is too
 * recent, and SetHearts sets the count directly; both pass the new number to the HUD at once.
 * SetBuff stores a flag for other methods to read, as AnimatorCrossFade does with PlayerBuff05,
 * and for some buffs also adds a heart or hands over a weapon. Whether the player has died is not
 * decided here.
 */
#include "ads/GameEvent.h"
#include "core/SceneLoadManager.h"
#include "engine/Log.h"
#include "engine/scene/Random.h"
#include "level/hud/HUDCanvas.h"
#include "level/player/Player.h"
#include "level/player/ShakeCamera.h"

namespace stillpoint {
namespace {

/// Seconds of scaled time in which a second hit is ignored. Standing still stretches it to about 17 real seconds.
constexpr float kInvulnerableTime = 0.5f;
constexpr int kCoinsPerKill = 50;
constexpr int kRandomWeaponChoices = 3;

// The Main and Branch modes have separate events for the same buff. In another mode neither
// function is called.
void ReportBuff(void (*inMainLevel)(), void (*inBranchLevel)()) {
    const PlayModeEnum mode = SceneLoadManager::instance.PlayMode;
    if (mode == PlayModeEnum::Main) inMainLevel();
    if (mode == PlayModeEnum::Branch) inBranchLevel();
}

} // namespace

void Player::SetHearts(int hp, bool buffHeart) {
    mHP = hp;
    HUDCanvas::instance->SetBuffHeart(buffHeart);
    HUDCanvas::instance->SetHeart(hp);
}

void Player::Hit() {
    if (mGodTimer > 0) return;
    mGodTimer = kInvulnerableTime;
    // The count is lowered first, so the HUD shows what is left. A hit ignored above changes
    // neither the count nor the timer.
    HUDCanvas::instance->SetHeart(--mHP);
    Eye().Get<ShakeCamera>()->SetEnabled(true);
}

void Player::SetBuff(int index, bool active) {
    Log("set buff:{}", index);
    const auto give = [this](int prefab) {
        // at() throws if the scene has set too few weapons. The weapon appears at the player's own
        // position.
        GiveWeapon(Scene::Get().Instantiate(WeaponPrefabs.at(prefab), Owner().Position()));
    };
    switch (index) {
        case kExtraLife:
            PlayerBuff01 = active;
            // Turning the buff on raises 3 points to 4. Turning it off hides the extra heart but
            // takes no point away.
            SetHearts(active ? mHP + 1 : mHP, active);
            ReportBuff(GameEvent::MainBuffLife, GameEvent::BuffLife);
            break;
        case kRandomWeapon:
            PlayerBuff02 = active;
            if (active) give(Random::Get().Int(0, kRandomWeaponChoices));
            break;
        case kPowerfulThrowing:
            PlayerBuff03 = active;
            ReportBuff(GameEvent::MainBuffPowerThrow, GameEvent::BuffPowerThrow);
            break;
        case kFasterSpeed:
            PlayerBuff04 = active;
            ReportBuff(GameEvent::MainBuffSpeed, GameEvent::BuffSpeed);
            break;
        case kFasterShoot:
            PlayerBuff05 = active;
            ReportBuff(GameEvent::MainBuffFasterShoot, GameEvent::BuffFasterShoot);
            break;
        case kKatana:
            PlayerBuff06 = active;
            if (active) give(0);
            break;
        case kExtraBullets:
            PlayerBuff07 = active;
            ReportBuff(GameEvent::MainBuffGun, GameEvent::BuffGun);
            break;
    }
}

void Player::AddKillCoin() {
    KillCoin += kCoinsPerKill;
}

void Player::AddWeaponCoin(const std::string& name) {
    const auto found = GameData::WeaponCoin.find(name);
    // A name that is not in the table adds nothing.
    if (found != GameData::WeaponCoin.end()) WeaponCoin += found->second;
}

} // namespace stillpoint
