/*
 * Opens the tutorial's cards and judges when each has been obeyed. A card pauses the level and,
 * where a control is to be used, shows a copy laid over the real one. Its step, or a tap on the
 * copy, closes it and leads on. All cards share mTimer, mSelectObject and mTempObject, so each
 * start method must reset what its step reads, and does so only after OpenCard has said yes.
 */
#include "ads/GameEvent.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "level/LevelObjects.h"
#include "level/Names.h"
#include "level/hud/CameraControl.h"
#include "level/hud/HUDCanvas.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"
#include "level/weapons/WeaponManager.h"

namespace stillpoint {
namespace {

// Seconds.
constexpr float kIntroTime = 2;
constexpr float kShortestLook = 1;
constexpr float kLongestLook = 2;
constexpr float kMoveTime = 0.5f;
constexpr float kThrowTime = 0.2f;
/// How long the pick-up card waits for a weapon within reach, which may still be in the air.
constexpr float kPickUpPatience = 2;

constexpr float kLookDistance = 30;

void LayOver(Object& widget, const Object& control) {
    widget.Get<Widget>()->SetScreenPosition(control.Get<Widget>()->ScreenPosition());
}

void PointArrowAt(Object& card, const Object& control) {
    Object& arrow = *card.Find("Arrow");
    LayOver(arrow, control);
    // A copy added to the card would otherwise come after the arrow.
    arrow.MakeLastChild();
}

} // namespace

bool GameHelp::OpenCard(Object& card, State state) {
    // Refusing before anything changes lets callers stop early, so a repeated start neither resets
    // a timer nor adds a second copy.
    if (card.IsActive()) return false;
    mState = state;
    mBackground->SetActive(true);
    card.SetActive(true);
    Player::instance->GamePause = true;
    return true;
}

Object& GameHelp::CopyControl(const Object& control, Object& card) {
    Object& copy = Scene::Get().Copy(control, &card);
    // The throw button is hidden for some weapons, and the card cannot do without it.
    copy.SetActive(true);
    // Matched by screen position, because the copy hangs under a different parent than the
    // control.
    LayOver(copy, control);
    PointArrowAt(card, copy);
    return KeepListed(copy);
}

void GameHelp::CopyButton(const Button& button, Object& card, void (GameHelp::*onClick)()) {
    CopyControl(button.Owner(), card).Get<Button>()->OnClick.Add(this, onClick);
}

// Intro

void GameHelp::StartHelp0() {
    if (!OpenCard(*mHelp0, kIntro)) return;
    // Holds through the look and move cards and is lifted only by the tap on the attack card.
    mLockAttackButton = true;
    mTimer = kIntroTime;
}

void GameHelp::StepIntro() {
    if (!CountDown(Time::Get().Delta())) return;
    Close(true);
    StartHelp2();
}

// Look

void GameHelp::StartHelp2() {
    if (!OpenCard(*mHelp2, kLook)) return;
    mTimer = kShortestLook;
    mCameraMoveTimer = 0;
    mCameraMove = false;
}

void GameHelp::StepLook() {
    const float delta = Time::Get().Delta();
    // The pause keeps Play from turning the view, so the card does it itself.
    Player::instance->CameraMove();
    const bool enemyFound =
        CountDown(delta) && Player::instance->Sighted(kLookDistance, {layers::kEnemy, layers::kEnemyRaycastBox});

    if (CameraControl::instance->GetMove() != Vec3(0)) mCameraMove = true;
    // Once the player has looked, time counts even if the finger rests: a look begun at 3 seconds
    // closes the card soon after 5. From the first second on, a sighted enemy ends it earlier.
    // With neither, the card stays.
    if (mCameraMove) mCameraMoveTimer += delta;
    if (!enemyFound && mCameraMoveTimer <= kLongestLook) return;
    Close(true);
    StartHelp1();
}

// Move

void GameHelp::StartHelp1() {
    if (!OpenCard(*mHelp1, kMove)) return;
    // Kept for StepMove, which lays it over the real base again in each frame in case that moves.
    mTempObject = CopyControl(*JoyStickControl::instance->BackgroundPoint, *mHelp1);
    mTimer = kMoveTime;
    GameEvent::NoobMove();
}

// The timer advances only in frames with a wished direction, so short pushes add up to the half
// second. Real time is used because Play runs behind this card and may slow the scaled clock.
void GameHelp::StepMove() {
    LayOver(*mTempObject, *JoyStickControl::instance->BackgroundPoint);
    PointArrowAt(*mHelp1, *mTempObject);
    // The keys count as the stick does.
    if (Player::WishedDirection() == Vec3(0) || !CountDown(Time::Get().RealDelta())) return;
    Close(true);
    StartHelp99();
}

// Attack

void GameHelp::StartHelp3() {
    if (!OpenCard(*mHelp3, kAttack)) return;
    CopyButton(*JoyStickControl::instance->Button1, *mHelp3, &GameHelp::OnAttackTapped);
    GameEvent::NoobAttack();
}

void GameHelp::OnAttackTapped() {
    // Lifted before the attack, which is the first one the tutorial allows.
    mLockAttackButton = false;
    WeaponManager::instance->Attack();
    Close(true);
}

// Pick-up

void GameHelp::StartHelp4() {
    if (!OpenCard(*mHelp4, kPickUp)) return;
    HUDCanvas::instance->SetFrontSight(FrontSightType::PICKUP);
    JoyStickControl::instance->SetIcon(JoyStickIcon::PICK_UP);
    TakePlayerPose();
    mSelectObject = nullptr;
    mTimer = kPickUpPatience;
    // The punch that killed has the real button locked just now, and a copy would stay so.
    JoyStickControl::instance->Button1Lock->SetActive(false);
    CopyButton(*JoyStickControl::instance->Button1, *mHelp4, &GameHelp::OnPickUpTapped);
    GameEvent::NoobPickknife();
}

// Looks for a weapon until one is found, then faces it in each frame, so the view follows one
// still in flight. The patience is refilled while a free weapon is in sight; 2 seconds without one
// end the tutorial instead of leaving the level paused.
void GameHelp::StepPickUp() {
    if (!mSelectObject) mSelectObject = NearestFreeWeapon(WeaponType::WEAPON_1);
    if (mSelectObject) Face(mSelectObject->Position());

    if (WeaponManager::instance->SightedFreeWeapon()) {
        mTimer = kPickUpPatience;
    } else if (CountDown(Time::Get().Delta())) {
        Finish();
    }
}

void GameHelp::OnPickUpTapped() {
    // A failed pick-up leaves the card open, and the player can tap again.
    if (!WeaponManager::instance->Pickup()) return;
    Close(true);
    StartHelp5();
}

// Throw

void GameHelp::StartHelp5() {
    if (!OpenCard(*mHelp5, kThrow)) return;
    TakePlayerPose();
    mSelectObject = nullptr;
    CopyButton(*JoyStickControl::instance->Button2, *mHelp5, &GameHelp::OnThrowTapped);
    GameEvent::NoobThrowknife();
}

void GameHelp::StepThrow() {
    // The first frame with a living enemy only chooses it and begins the turn; later frames carry
    // it out. Face with a zero vector then levels the view and applies the final angles.
    if (mSelectObject) {
        if (Turn()) Face({});
        return;
    }
    mSelectObject = NearestLivingEnemy();
    if (mSelectObject) BeginTurn(LevelWithPlayer(*mSelectObject));
}

void GameHelp::OnThrowTapped() {
    WeaponManager::instance->Throw();
    Close(true);
    // Counted by OnFrame once the card is closed. It is scaled time, so standing still can stretch
    // it.
    mTimer = kThrowTime;
}

} // namespace stillpoint
