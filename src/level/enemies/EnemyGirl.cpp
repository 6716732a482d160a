/*
 * Runs a boss as a state machine timed in real seconds. OnFrame counts mTimer down, and when it is
 * used up RunCycleStep carries out the step in mStatus and calls Then with the next step and the
 * wait before it. Aim fixes the target and the direction of the ray, the fire step shows the ray,
 * and OnFrame casts along it for as long as its object is active. Hit takes off a point and calls
 * Die when none is left; from then on OnFrame does little more than turn the hit-point display.
 */
#include "level/enemies/EnemyGirl.h"

#include <utility>

#include "core/AudioManager.h"
#include "core/SceneLoadManager.h"
#include "engine/Format.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelObjects.h"
#include "level/Names.h"
#include "level/player/Player.h"
#include "tables/NumberText.h"

namespace stillpoint {
namespace {

// Real seconds of the cycle's steps.
constexpr float kTurnTime = 0.3f;
constexpr float kMusicTime = 4;
constexpr float kAlarmTime = 3;
constexpr float kAimTime = 2;
constexpr float kRayTime = 2;
constexpr float kRestTime = 1;

// With this count a full cycle lasts 0.3 + 4 + 0.3 + 3 + 5 * (2 + 2) + 1 = 28.6 seconds, apart
// from frame rounding.
constexpr int kRaysPerCycle = 5;
constexpr float kRayShownLength = 200;
constexpr float kRayReach = 300;
/// From the player's origin down to the feet.
constexpr float kMarkerDrop = 0.7f;

// The sound setting is read when a clip starts; a change does not touch one that is already
// playing.
void PlayIfSoundOn(AudioSource& source) {
    if (IsSoundOn()) source.Play();
}

} // namespace

void EnemyGirl::_Init() {
    if (std::exchange(_IsInit, true)) return;

    const SceneLoadManager& level = SceneLoadManager::instance;
    const auto parameter = [&](int index) { return ParseInt(level.ExtendedAttributes.at(index)); };
    // Modes other than Boss1 and Endless keep the default of 3 points.
    if (level.SceneMode == SceneModeEnum::Boss1) mMaxHp = parameter(0);
    if (level.SceneMode == SceneModeEnum::Endless) mMaxHp = Random::Get().Int(parameter(4), parameter(5) + 1);
    // mMaxHp must be final by now, since SetHp prints it and divides by it.
    SetHp(mMaxHp);

    mAnimator = Owner().Get<Animator>();
    PowerDown();
}

void EnemyGirl::SetHp(int hp) {
    mHp = hp;
    HpText->Value = fmt::format("{}/{}", mHp, mMaxHp);
    // The casts keep this from being an integer division, which would show 2 of 3 points as an
    // empty bar.
    HpBar->FillAmount = Clamp01(static_cast<float>(mHp) / static_cast<float>(mMaxHp));
}

void EnemyGirl::OnFrame() {
    Player& player = *Player::instance;
    if (!std::exchange(mIsAddCount, true)) ++player.EnemyCount;
    // The count and this turn come before the check below, so they also happen during a pause, and
    // the display keeps turning after death.
    Canvas->LookAt(player.Owner().Position());
    if (player.GamePause || mIsDead) return;

    // Cancels the slow motion: at a time scale of 0.25 the speed becomes 4, which keeps animation
    // and particles in step with the real-time timer.
    const float realSpeed = 1 / Time::Get().Scale();
    mAnimator->Speed = ParticleEffect->PlaybackSpeed = FrontSightParticleEffect->PlaybackSpeed = realSpeed;
    mTimer -= Time::Get().RealDelta();
    if (mTimer <= 0) RunCycleStep();

    // The marker stays at the place stored by Aim and does not follow the player, who can
    // therefore walk out of the ray's path.
    if (FrontSight->IsActive()) FrontSight->SetPosition(mTargetPosition - kUp * kMarkerDrop);
    const Object& ray = RayLineRenderer->Owner();
    // This repeats on every frame in which the ray meets the player, so one ray can call Hit many
    // times.
    if (ray.IsActive() && Physics::Get().Raycast(ray.Position(), ray.Forward(), kRayReach, {layers::kPlayer})) {
        player.Hit();
    }
}

void EnemyGirl::RunCycleStep() {
    switch (mStatus) {
        case kTurnAway:
            mAnimator->Play("backward");
            PlayIfSoundOn(*Rotate);
            return Then(kPlayMusic, kTurnTime);
        case kPlayMusic: PlayIfSoundOn(*Music); return Then(kTurnBack, kMusicTime);
        case kTurnBack:
            mAnimator->Play("forward");
            PlayIfSoundOn(*Rotate);
            return Then(kSoundAlarm, kTurnTime);
        case kSoundAlarm:
            ParticleEffect->Play();
            PlayIfSoundOn(*Alarm);
            mShootCount = 0;
            return Then(kAim, kAlarmTime);
        case kAim: Aim(); return Then(kFire, kAimTime);
        case kFire:
            RayLineRenderer->Owner().SetActive(true);
            PlayIfSoundOn(*RayAudioSource);
            // The count goes up first: shots 1 to 4 lead back to kAim and the fifth to kRest. The
            // ray stays on during the wait, until Aim or PowerDown hides it.
            return Then(++mShootCount < kRaysPerCycle ? kAim : kRest, kRayTime);
        case kRest: PowerDown(); return Then(kTurnAway, kRestTime);
    }
}

void EnemyGirl::Then(Status next, float seconds) {
    mStatus = next;
    mTimer = seconds;
}

void EnemyGirl::Aim() {
    Object& ray = RayLineRenderer->Owner();
    ray.SetActive(false);
    mTargetPosition = Player::instance->Owner().Position();
    ray.SetRotation(LookRotation(mTargetPosition - ParticleEffect->Owner().Position()));
    // The end points follow the ray's forward direction, so they have to be set after the
    // rotation.
    RayLineRenderer->SetPoint(0, ray.Position());
    RayLineRenderer->SetPoint(1, ray.Position() + ray.Forward() * kRayShownLength);
    FrontSight->SetActive(true);
}

void EnemyGirl::PowerDown() {
    RayLineRenderer->Owner().SetActive(false);
    StopAiming();
}

void EnemyGirl::StopAiming() {
    ParticleEffect->Stop();
    ParticleEffect->Clear();
    FrontSight->SetActive(false);
}

void EnemyGirl::Hit(Vec3 position, const std::string& weaponName) {
    if (mIsDead) return;

    SetHp(mHp - 1);
    CreateListed(HitEffect, position, Owner().Rotation());
    AudioManager::instance->PlaySound("boss_hit");
    if (mHp < 1) Die(weaponName);
}

void EnemyGirl::Die(const std::string& weaponName) {
    Player& player = *Player::instance;
    player.AddKillCoin();
    player.AddWeaponCoin(weaponName);
    mIsDead = true;
    // In her own level her death wins, whoever else is left.
    player.EnemyCount = SceneLoadManager::instance.SceneMode == SceneModeEnum::Boss1 ? 0 : player.EnemyCount - 1;
    ++player.KillCount;

    // A ray that is shown stays in sight; her frame step no longer lets it hurt.
    StopAiming();
    for (const Ref<AudioSource>& source : {Rotate, Music, Alarm, RayAudioSource}) source->Stop();
    HeadModel->SetActive(false);
    CreateListed(DeadEffect, ParticleEffect->Owner().Parent()->Position(), Owner().Rotation());
    AudioManager::instance->PlaySound("boom");
}

} // namespace stillpoint
