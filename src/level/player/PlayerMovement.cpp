/*
 * Turns keys, stick and look drag into motion and ties the speed of time to whether the player
 * walks. Play levels the body, turns the view, and only then walks, so a step follows the heading
 * of the same frame. The wish to move, not the distance covered, then sets the time scale and the
 * sounds. Both view angles are stored in SetRotation, which tutorial code also uses to turn the
 * player.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Time.h"
#include "level/LevelObjects.h"
#include "level/hud/CameraControl.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"
#include "level/weapons/WeaponManager.h"

namespace stillpoint {
namespace {

/// The time scale of a player who stands still.
constexpr float kStillScale = 0.03f;
/// The share of the way to its goal that the time scale goes in one frame: time stops at once and picks up slowly.
constexpr float kSlowingRate = 0.5f;
constexpr float kQuickeningRate = 0.05f;

constexpr float kFasterSpeedFactor = 1.2f;

// Shorter vectors pass unchanged, so a half-pushed stick walks at half speed, while the keys'
// diagonal (1, 0, 1) becomes about (0.71, 0, 0.71). Zero is never normalized.
Vec3 AtMostUnit(Vec3 v) {
    return Dot(v, v) > 1 ? Normalized(v) : v;
}

} // namespace

Vec3 Player::WishedDirection() {
    const Vec2 keys{Input::Get().RawAxis(Axis::Horizontal), Input::Get().RawAxis(Axis::Vertical)};
    // Any pressed key overrides the stick; the two are not added.
    const Vec2 wish = keys != Vec2(0) ? keys : Vec2(JoyStickControl::instance->GetMove());
    return AtMostUnit({wish.x, 0, wish.y});
}

void Player::Play() {
    const Vec3 angles = Owner().LocalEuler();
    if (angles.x != 0 || angles.z != 0) Owner().SetLocalEuler({0, angles.y, 0});

    PlayerRaycastHit();
    CameraMove();

    const Vec3 direction = WishedDirection();
    const bool idle = direction == Vec3(0);
    Walk(direction);
    UpdateTimeScale(idle);
    UpdateSounds(idle);
}

void Player::Walk(Vec3 direction) {
    CharacterController& body = *mCharacterController;
    if (!body.IsEnabled()) return;

    const float delta = Time::Get().Delta();
    const float speed = PlayerBuff04 ? PlayerSpeed * kFasterSpeedFactor : PlayerSpeed;
    body.Move(Owner().Rotation() * direction * speed * delta);
    // Gravity acts as a steady speed, since nothing accumulates between frames. The fall is left
    // out only when the last move touched nothing but ground.
    if (!body.LastCollisions().OnlyBelow()) body.Move(-Owner().Up() * Gravity * delta);
}

void Player::UpdateTimeScale(bool idle) {
    Time& time = Time::Get();
    if (WeaponManager::instance->IsAttackSpeedUp() || GameHelp::IsWalking()) {
        time.SetScale(1);
    } else {
        // Applied per frame: stopping at scale 1 gives 0.515, then 0.2725; starting at 0.03 gives
        // 0.0785.
        time.SetScale(idle ? Lerp(time.Scale(), kStillScale, kSlowingRate) : Lerp(time.Scale(), 1.0f, kQuickeningRate));
    }
}

void Player::UpdateSounds(bool idle) {
    if (!IsSoundOn()) {
        StopSounds();
    } else if (idle) {
        Footsteps->Stop();
        // The flag keeps a gasp that has run out from starting again while the player still
        // stands.
        if (!Gasp->IsPlaying() && !mIsGaspPlay) {
            Gasp->Play();
            mIsGaspPlay = true;
        }
    } else {
        if (!Footsteps->IsPlaying()) Footsteps->Play();
        if (Gasp->IsPlaying()) {
            Gasp->Stop();
            mIsGaspPlay = false;
        }
    }
}

void Player::StopSounds() {
    Footsteps->Stop();
    Gasp->Stop();
    mIsGaspPlay = false;
}

void Player::CameraMove() {
    const Vec3 drag = AtMostUnit(CameraControl::instance->GetMove());
    const float rate = CameraControl::instance->GetRate();
    // Tested from the largest threshold down; a rate exactly on a threshold gets the slower
    // factor.
    const float factor = rate > TouchMoveDistance_3   ? CameraMoveSpeed_3
                         : rate > TouchMoveDistance_2 ? CameraMoveSpeed_2
                                                      : CameraMoveSpeed_1;
    CameraSpeed = rate * factor;

    // One correction is enough for steps under a full turn: 355 plus 10 becomes 5.
    float yaw = mHorizontalAngle + CameraSpeed * drag.x;
    if (yaw > 360) {
        yaw -= 360;
    } else if (yaw < 0) {
        yaw += 360;
    }
    SetRotation(yaw, std::clamp(mVerticalAngle - CameraSpeed * drag.y, -kSteepestPitch, kSteepestPitch));
}

// Yaw turns the body and so the walking direction; pitch turns only CameraPosition, which keeps
// walking level. The next CameraMove builds on the stored angles, so a turn that bypasses this
// method would be lost.
void Player::SetRotation(float horizontalAngle, float verticalAngle) {
    mHorizontalAngle = horizontalAngle;
    // A raised view reads back as nearly 360, which the next look step would clamp to the floor.
    mVerticalAngle = SignedAngle(verticalAngle);

    const Vec3 body = Owner().LocalEuler();
    Owner().SetLocalEuler({body.x, mHorizontalAngle, body.z});
    CameraPosition->SetLocalEuler({mVerticalAngle, 0, 0});
}

} // namespace stillpoint
