/*
 * Shows the level's display and changes it when game code asks. The methods that show a banner
 * activate its object and start its clip, and OnFrame switches the banner off once the clip has
 * ended, so callers need not hide it. OnFrame also runs down the short hit marker that HitEnemy
 * starts. Clips that pass through InRealTime keep their normal pace in slow motion, and heart
 * changes go on to PlayerHit so that both displays agree.
 */
#include "level/hud/HUDCanvas.h"

#include <utility>

#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "engine/Format.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/hud/Hearts.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/player/PlayerHit.h"
#include "menus/panels/GameMenu.h"

namespace stillpoint {
namespace {

/// Seconds of scaled time.
constexpr float kKillMarkerTime = 0.1f;

/// The animation on an object, if any, set to make up for the slow motion.
ClipPlayer* InRealTime(const Object& object) {
    auto* animation = object.Get<ClipPlayer>();
    // At a time scale of 0.2 the clip runs at speed 5, which comes out as normal speed.
    if (animation) animation->Speed = 1 / Time::Get().Scale();
    return animation;
}

void ShowAndPlay(Object& object) {
    // The object is activated before its clip is started, since a clip on an inactive object would
    // normally not play.
    object.SetActive(true);
    if (ClipPlayer* animation = InRealTime(object)) animation->Play();
}

void PauseGame() {
    Player::instance->GamePause = true;
    GameMenu::instance->ShowSettingMenu();
    AudioManager::instance->PlaySound("button");
}

} // namespace

void HUDCanvas::_Init() {
    if (std::exchange(_IsInit, true)) return;
    instance = this;
    Pause->OnClick.Add(PauseGame);
    mAnimator = Owner().Get<Animator>();
}

void HUDCanvas::OnFrame() {
    // The marker is set before the timer is reduced, so a hit shows for at least one frame, even
    // one longer than 0.1 seconds.
    FrontSightHit->SetActive(mHitTimer > 0);
    if (mHitTimer > 0) mHitTimer -= Time::Get().Delta();

    for (const Ref<Object>& banner : {StartGame, Kill1, Kill2}) {
        // Setting the speed again on each frame lets a running clip follow a change of the time
        // scale.
        const ClipPlayer* animation = InRealTime(*banner);
        // A banner without a clip is never hidden here.
        if (animation && !animation->IsPlaying()) banner->SetActive(false);
    }
}

void HUDCanvas::SetUIActive(bool active) {
    JoyStickControl::instance->Owner().SetActive(active);
    Pause->Owner().SetActive(active);
    for (const Ref<Object>& group : {Heart, Level, FrontSight, HeartEffect}) group->SetActive(active);

    const SceneModeEnum mode = Player::instance->NowSceneMode;
    CountdownModeTimer->SetActive(active && (mode == SceneModeEnum::Countdown || mode == SceneModeEnum::Endless));
    // Hidden first, so that a description which plays when it is shown does so again.
    CountdownDesc->SetActive(false);
    Boss1Desc->SetActive(false);
    if (mode == SceneModeEnum::Countdown) CountdownDesc->SetActive(true);
    if (mode == SceneModeEnum::Boss1) Boss1Desc->SetActive(true);
}

void HUDCanvas::SetFrontSight(FrontSightType type) {
    ShowFrontSight(*FrontSightNormal, type == FrontSightType::NORMAL);
    ShowFrontSight(*FrontSightFire, type == FrontSightType::FIRE);
    ShowFrontSight(*FrontSightPickUp, type == FrontSightType::PICKUP);
    ShowFrontSight(*FrontSightAttack, type == FrontSightType::ATTACK);
    ShowFrontSight(*FrontSightAttackKnife, type == FrontSightType::KNIFE);
}

void HUDCanvas::ShowFrontSight(Object& obj, bool active) {
    obj.SetActive(active);
    // The clip starts when the crosshair changes. Asking for the same type on each frame leaves it
    // running instead of starting it over.
    if (!active || mFrontSight == obj) return;
    mFrontSight = obj;
    ShowAndPlay(obj);
}

void HUDCanvas::HitEnemy() {
    mHitTimer = kKillMarkerTime;
}

void HUDCanvas::ShowKill1() {
    ShowAndPlay(*Kill1);
}

void HUDCanvas::ShowKill2() {
    ShowAndPlay(*Kill2);
}

void HUDCanvas::ShowStartGame(const std::string& str) {
    // While a message is on show, a new one is dropped: neither its text nor its clip is used.
    if (StartGame->IsActive()) return;
    StartGameText->Value = str;
    ShowAndPlay(*StartGame);
}

void HUDCanvas::SetLevel(const std::string& level) {
    LevelText->Value = level;
}

void HUDCanvas::SetHeart(int quantity) {
    ShowHearts(HeartImages, quantity);
    PlayerHit::instance->SetHeart(quantity);
}

void HUDCanvas::SetBuffHeart(bool show) {
    BuffHeart->SetActive(show);
    PlayerHit::instance->SetBuffHeart(show);
}

void HUDCanvas::ShowBulletTip(bool show) {
    Object& tip = BulletTipImage->Owner();
    tip.SetActive(show);
    // The tip is not among the banners of OnFrame: it stays until it is called with false, and its
    // clip is not adjusted for slow motion.
    if (auto* animation = tip.Get<ClipPlayer>(); animation && show) animation->Play();
}

void HUDCanvas::SetCountdownModeTimerText(float time) {
    // The cast drops the fraction, so 59.9 shows as 59 seconds, and a time below zero shows as 0.
    CountdownModeTimerText->Value = FormatTime(static_cast<int>(std::max(time, 0.0f)));
}

void HUDCanvas::SetCountdownModeTimerTextEx(float time) {
    // For 61.25 seconds this gives 61250, so FormatTime gets 61 and ":250" follows. A rest of 62
    // is padded to "062", as it would otherwise read like 620.
    const auto milliseconds = static_cast<std::int64_t>(std::max(time, 0.0f) * 1000);
    CountdownModeTimerText->Value =
        FormatTime(static_cast<int>(milliseconds / 1000)) + ":" + LeftZeroPad(std::to_string(milliseconds % 1000), 3);
}

std::string HUDCanvas::FormatTime(int time) {
    return GameGlobal::FormatTime(time);
}

std::string HUDCanvas::LeftZeroPad(const std::string& str, int length) {
    // Zeros fill the left side, so "7" at length 3 becomes "007"; a string that is already long
    // enough is not cut.
    return fmt::format("{:0>{}}", str, length);
}

std::string HUDCanvas::RightZeroPad(const std::string& str, int length) {
    // Here the zeros go on the right: "7" at length 3 becomes "700".
    return fmt::format("{:0<{}}", str, length);
}

void HUDCanvas::ShowBlackScreen() {
    BlackScreen->SetActive(true);
}

void HUDCanvas::CloseBlackScreen() {
    BlackScreen->SetActive(false);
}

} // namespace stillpoint
