#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace stillpoint {

class Animator;
class AudioSource;
class Image;
class LineRenderer;
class ParticleSystem;
class Text;

/// The boss. She stands on her spot and runs a fixed cycle of music, alarm and five rays, on real time.
class EnemyGirl : public Component {
public:
    void OnStart() override { _Init(); }
    void OnFrame() override;

    /// Takes one hit point, whatever the weapon.
    void Hit(Vec3 position, const std::string& weaponName);
    bool IsDead() const { return mIsDead; }

    // Set by the template

    Ref<AudioSource> Music;
    Ref<AudioSource> Alarm;
    Ref<AudioSource> Rotate;
    Ref<AudioSource> RayAudioSource;
    /// The glow of the lens, where the rays are aimed from.
    Ref<ParticleSystem> ParticleEffect;
    Ref<ParticleSystem> FrontSightParticleEffect;
    /// Marks the ground where the next ray will strike.
    Ref<Object> FrontSight;
    /// The hit-point display.
    Ref<Object> Canvas;
    Template HitEffect;
    Template DeadEffect;
    Ref<Object> HeadModel;
    Ref<Image> HpBar;
    Ref<Text> HpText;
    /// The ray hurts while its object is shown.
    Ref<LineRenderer> RayLineRenderer;

private:
    enum Status { kTurnAway, kPlayMusic, kTurnBack, kSoundAlarm, kAim, kFire, kRest };

    void _Init();
    void SetHp(int hp);
    void RunCycleStep();
    void Then(Status next, float seconds);
    void Aim();
    /// Puts out the ray, the lens and the marker.
    void PowerDown();
    /// Puts out the lens and the marker.
    void StopAiming();
    void Die(const std::string& weaponName);

    Ref<Animator> mAnimator;
    /// The step that runs when mTimer's real seconds are over.
    Status mStatus = kTurnAway;
    float mTimer = 0;
    int mShootCount = 0;
    int mHp = 3;
    int mMaxHp = 3;
    bool mIsDead = false;
    bool mIsAddCount = false;
    Vec3 mTargetPosition{0};
    bool _IsInit = false;
};

} // namespace stillpoint
