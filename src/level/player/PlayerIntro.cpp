/*
 * Opens a level with a look at the nearest enemy. _CameraMove runs as a sequence, one step a call:
 * begin, hold, fly back, end. GamePause marks that the intro has begun, the idle timer measures
 * the hold, and the eye's local position, zero when it is home on the head, tells when the flight
 * is over. Nothing advances while a start panel is up.
 */
#include "core/AudioManager.h"
#include "core/TouchManager.h"
#include "engine/scene/Time.h"
#include "level/Names.h"
#include "level/Nearest.h"
#include "level/enemies/Enemy.h"
#include "level/hud/HUDCanvas.h"
#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"

namespace stillpoint {
namespace {

/// The camera shows the nearest enemy's chest from this near, holds, and flies back.
constexpr float kChestHeight = 0.8f;
constexpr float kViewingDistance = 2;
constexpr float kHoldTime = 2;
constexpr float kReturnTime = 0.5f;

} // namespace

void Player::_CameraMove() {
    if (!mMainCameraMove || IsStartPanelShown()) return;

    const float delta = Time::Get().Delta();
    const Vec3 away = Eye().LocalPosition();
    if (!GamePause) {
        BeginIntro();
    } else if (mMainCameraIdleTimer > 0) {
        mMainCameraIdleTimer -= delta;
    } else if (away != Vec3(0)) {
        // The test against zero above is exact, so it relies on MoveTowards ending on its target
        // instead of stepping past it.
        Eye().SetLocalPosition(MoveTowards(away, {}, mMainCameraSpeed * delta));
    } else {
        EndIntro();
    }
}

void Player::BeginIntro() {
    HUDCanvas::instance->ShowStartGame(LevelTitle("Endless Mode"));
    // With no enemy to show, this leaves a hold of a single frame's time instead of the full two
    // seconds.
    mMainCameraIdleTimer += Time::Get().Delta();

    if (const Object* enemy = FindNearest<Enemy>(tags::kEnemy, Owner().Position(), [](const Enemy&) { return true; })) {
        const Vec3 chest = enemy->Position() + kUp * kChestHeight;
        Owner().LookAt(chest);
        CameraPosition->LookAt(chest);
        // Uses the direction that the two LookAt calls have just given the eye, so it must come
        // after them.
        Eye().SetPosition(chest - Flat(Eye().Forward()) * kViewingDistance);
        mHorizontalAngle = Owner().LocalEuler().y;
        mVerticalAngle = SignedAngle(CameraPosition->LocalEuler().x);
        mMainCameraIdleTimer = kHoldTime;
        // Measured once the eye is in place: a distance of 8 gives 16 units a second, so the
        // flight takes half a second from anywhere.
        mMainCameraSpeed = Distance(CameraPosition->Position(), Eye().Position()) / kReturnTime;
    }
    GamePause = true;
    HUDCanvas::instance->SetUIActive(false);
}

void Player::EndIntro() {
    GamePause = false;
    mMainCameraMove = false;
    // A finger that a control held when the intro began would stay locked for the whole level.
    TouchManager::instance.TouchReset();
    HUDCanvas::instance->SetUIActive(true);
    if (AudioManager::instance) AudioManager::instance->PlaySound("start");
    if (GameHelp::instance) GameHelp::instance->StartHelp0();
}

} // namespace stillpoint
