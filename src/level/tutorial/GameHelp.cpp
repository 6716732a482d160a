#include "level/tutorial/GameHelp.h"

#include <utility>

#include "core/TouchManager.h"
#include "engine/scene/Time.h"
#include "level/Names.h"
#include "level/Nearest.h"
#include "level/enemies/Enemy.h"
#include "level/player/Player.h"
#include "level/weapons/Weapon.h"
#include "menus/panels/GameMenu.h"

namespace stillpoint {
namespace {

/// A turn of the view takes half a second.
constexpr float kTurnSpeed = 2;

bool IsAnyEnemyDead() {
    // With no running enemies the answer is false, so an empty field does not count as a kill.
    return std::ranges::any_of(Scene::Get().Running<Enemy>(), &Enemy::IsDead);
}

} // namespace

void GameHelp::_Init() {
    if (std::exchange(_IsInit, true)) return;

    instance = this;
    mBackground = Owner().Find("Background");
    mHelp0 = Owner().Find("Help0");
    mHelp1 = Owner().Find("Help1");
    mHelp2 = Owner().Find("Help2");
    mHelp3 = Owner().Find("Help3");
    mHelp4 = Owner().Find("Help4");
    mHelp5 = Owner().Find("Help5");
    // Passes false so that a pause set by someone else survives this.
    Close(false);
}

void GameHelp::OnFrame() {
    // A step that ended now would clear the pause, and the level would run on behind the panel.
    if (GameMenu::instance->IsPausedBySettings()) return;

    switch (mState) {
        case kWaiting: break;
        case kIntro: return StepIntro();
        case kLook: return StepLook();
        case kMove: return StepMove();
        case kWalkToEnemy: return StepWalkToEnemy();
        case kAttack:
            // The tap closes the card but leaves the state, so play runs on here until an enemy
            // dies.
            if (!mHelp3->IsActive() && IsAnyEnemyDead()) StartHelp4();
            break;
        case kPickUp: return StepPickUp();
        case kThrow:
            // This state has two halves: the open card turns the view, and after the tap mTimer
            // delays the next step.
            if (mHelp5->IsActive()) return StepThrow();
            mTimer -= Time::Get().Delta();
            if (mTimer <= 0) StartHelp6();
            break;
        case kWalkToPistol: return StepWalkToPistol();
        case kLastTurn: return StepLastTurn();
    }
}

bool GameHelp::CountDown(float seconds) {
    mTimer -= seconds;
    // Exactly 0 has not run out yet.
    return mTimer < 0;
}

void GameHelp::Close(bool setPause) {
    for (const Ref<Object>& shown : {mBackground, mHelp0, mHelp1, mHelp2, mHelp3, mHelp4, mHelp5}) {
        shown->SetActive(false);
    }
    if (setPause) Player::instance->GamePause = false;
    TouchManager::instance.TouchReset();
}

// Closing also frees a finger that a control held when the last turn paused the game.
void GameHelp::Finish() {
    Close(true);
    // Cleared by hand, so the static questions answer false from here on, whenever the object
    // itself goes.
    instance = nullptr;
    Owner().Destroy();
}

Object* GameHelp::NearestLivingEnemy() {
    const auto isAlive = [](const Enemy& enemy) { return !enemy.IsDead(); };
    return FindNearest<Enemy>(tags::kEnemy, Player::instance->Owner().Position(), isAlive);
}

Object* GameHelp::NearestFreeWeapon(WeaponType type) {
    const auto fits = [type](const Weapon& weapon) { return weapon.Type == type && weapon.IsFree(); };
    return FindNearest<Weapon>(tags::kWeapon, Player::instance->Owner().Position(), fits);
}

// Aiming at this point turns the player without tilting the view: for a target at (3, 0, 4) and a
// player at height 1 it is (3, 1, 4).
Vec3 GameHelp::LevelWithPlayer(const Object& target) {
    return Flat(target.Position()) + kUp * Player::instance->Owner().Position().y;
}

void GameHelp::TakePlayerPose() {
    const Object& player = Player::instance->Owner();
    mTempObject->SetPosition(player.Position());
    mTempObject->SetLocalRotation(player.LocalRotation());
}

Vec3 GameHelp::GetLookAt(Vec3 position) {
    if (position != Vec3(0)) mTempObject->LookAt(position);
    const Vec3 angles = mTempObject->LocalEuler();
    mTempObject->SetLocalEuler({0, angles.y, 0});
    mTempObject->Find("HelpView")->SetLocalEuler({angles.x, 0, 0});
    return {std::clamp(SignedAngle(angles.x), -Player::kSteepestPitch, Player::kSteepestPitch), angles.y, 0};
}

void GameHelp::Face(Vec3 position) {
    const Vec3 angles = GetLookAt(position);
    // The angles hold pitch in x and yaw in y, while SetRotation takes yaw first.
    Player::instance->SetRotation(angles.y, angles.x);
}

void GameHelp::BeginTurn(Vec3 position) {
    mLookAt.emplace(*mTempObject, position, kTurnSpeed);
}

// Needs a BeginTurn before it. The frame that ends the turn leaves the player's view as it was;
// StepThrow follows up with Face.
bool GameHelp::Turn() {
    if (mLookAt->Move()) return true;
    const Vec3 angles = mTempObject->LocalEuler();
    Player::instance->SetRotation(angles.y, angles.x);
    return false;
}

} // namespace stillpoint
