#include "engine/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Time.h"
#include "level/hud/HUDCanvas.h"
#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"
#include "level/weapons/WeaponType.h"

namespace stillpoint {
namespace {

/// From the ground to the player's origin, and from there to the eye.
constexpr float kOriginHeight = 0.7f;
constexpr float kEyeHeight = 0.15f;

/// The walks end nearer than this to their targets.
constexpr float kEnemyDistance = 2.5f;
constexpr float kPistolDistance = 1;

/// A walk that does not cover this distance in this many seconds is given up.
constexpr float kHeadway = 0.3f;
constexpr float kWalkPatience = 1.5f;

Object& Body() {
    return Player::instance->Owner();
}

bool IsNearer(const Object& target, float distance) {
    return Distance(target.Position(), Body().Position()) < distance;
}

} // namespace

void GameHelp::StartHelp99() {
    mTempObject = Scene::Get().Create("HelpTemp");
    TakePlayerPose();
    Object& view = mTempObject->AddChild("HelpView", kUp * kEyeHeight);
    view.SetLocalRotation(Player::instance->CameraPosition->LocalRotation());

    auto& agent = Body().Add<NavAgent>();
    agent.BaseOffset = kOriginHeight;
    agent.TurnSpeed = 0; // The tutorial turns the view itself.
    BeginWalk(kWalkToEnemy, NearestLivingEnemy());
    Log("help 99");
}

void GameHelp::StepWalkToEnemy() {
    if (GiveUpLostWalk()) return;

    mTempObject->SetPosition(Body().Position());
    const Vec3 target = LevelWithPlayer(*mSelectObject);
    if (IsNearer(*mSelectObject, kEnemyDistance)) {
        EndWalk();
        Face(target);
        // The attack card copies the button, which must not offer a weapon that the view passed on the way.
        Player::instance->PlayerRaycastHit();
        Close(true);
        StartHelp3();
        return;
    }
    // A fresh turn in every frame closes a share of what is left, which eases the view in.
    BeginTurn(target);
    if (Turn()) Face(target);
}

void GameHelp::StartHelp6() {
    if (mState == kThrow) BeginWalk(kWalkToPistol, NearestFreeWeapon(WeaponType::WEAPON_2));
}

void GameHelp::StepWalkToPistol() {
    if (GiveUpLostWalk() || !IsNearer(*mSelectObject, kPistolDistance)) return;

    mState = kLastTurn;
    EndWalk();
    mTempObject->SetPosition(Body().Position());
    BeginTurn(mSelectObject->Position());
    Player::instance->GamePause = true;
}

void GameHelp::StepLastTurn() {
    // Again, since closing the settings clears it.
    Player::instance->GamePause = true;
    if (!Turn()) return;
    Face({});
    Finish();
}

void GameHelp::BeginWalk(State state, Object* target) {
    mState = state;
    mSelectObject = target;
    mHelpSpeedUp = true;
    mWalkMark = Body().Position();
    mTimer = kWalkPatience;
    Player::instance->mCharacterController->SetEnabled(false);
    HUDCanvas::instance->SetUIActive(false);

    auto& agent = *Body().Get<NavAgent>();
    agent.SetEnabled(true);
    agent.SetDestination(target ? target->Position() : mWalkMark);
}

bool GameHelp::GiveUpLostWalk() {
    if (Distance(Body().Position(), mWalkMark) > kHeadway) {
        mWalkMark = Body().Position();
        mTimer = kWalkPatience;
    }
    if (mSelectObject && !CountDown(Time::Get().Delta())) return false;

    EndWalk();
    Finish();
    return true;
}

void GameHelp::EndWalk() {
    Body().Get<NavAgent>()->SetEnabled(false);
    Player::instance->mCharacterController->SetEnabled(true);
    HUDCanvas::instance->SetUIActive(true);
}

} // namespace stillpoint
