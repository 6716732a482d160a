#pragma once

#include <optional>

#include "level/tutorial/LookAt.h"

namespace stillpoint {

class Button;
enum class WeaponType;

/// The tutorial of the first level. It sits on the root of "Prefabs/HelpCanvas" and finds its direct children
/// "Background" and "Help0" to "Help5" (intro, move, look, attack, pick-up, throw) by name. The cards that get a copy
/// of a control, "Help1", "Help3", "Help4" and "Help5", each have a child "Arrow" whose origin is put on the copy's.
class GameHelp : public Component {
public:
    /// Empty in every other level, and once the tutorial is over.
    static inline Ref<GameHelp> instance;

    void OnStart() override { _Init(); }
    void OnFrame() override;

    /// The stick and walking work through the pause.
    bool IsHelpMovePlayer() const { return mHelp1->IsActive(); }
    /// The look control works through the pause.
    bool IsHelpMoveCamera() const { return mHelp2->IsActive(); }
    /// The player is being walked somewhere: time runs at full speed and living enemies stand frozen.
    bool IsSpeedUp() const { return (mState == kWalkToEnemy || mState == kWalkToPistol) && mHelpSpeedUp; }
    bool IsHelpLockAttackButton() const { return mLockAttackButton; }

    // The same questions for callers that run in every level: false without a tutorial.
    static bool IsMoveCardShown() { return instance && instance->IsHelpMovePlayer(); }
    static bool IsLookCardShown() { return instance && instance->IsHelpMoveCamera(); }
    static bool IsWalking() { return instance && instance->IsSpeedUp(); }

    // The steps, in the order in which they follow each other.
    void StartHelp0();
    void StartHelp2();
    void StartHelp1();
    void StartHelp99();
    void StartHelp3();
    void StartHelp4();
    void StartHelp5();
    void StartHelp6();

    /// Hides the cards and frees the fingers; with `setPause` play goes on.
    void Close(bool setPause);

private:
    enum State {
        kWaiting = 0,
        kIntro = 1,
        kLook = 3,
        kMove = 2,
        kWalkToEnemy = 99,
        kAttack = 4,
        kPickUp = 5,
        kThrow = 6,
        kWalkToPistol = 7,
        kLastTurn = 8,
    };

    void _Init();
    /// False when the card is open already.
    bool OpenCard(Object& card, State state);
    Object& CopyControl(const Object& control, Object& card);
    void CopyButton(const Button& button, Object& card, void (GameHelp::*onClick)());
    void OnAttackTapped();
    void OnPickUpTapped();
    void OnThrowTapped();

    void StepIntro();
    void StepLook();
    void StepMove();
    void StepPickUp();
    void StepThrow();

    void BeginWalk(State state, Object* target);
    /// Ends the tutorial, and gives true, when the walk has nowhere to go or gets no further.
    bool GiveUpLostWalk();
    void EndWalk();
    void StepWalkToEnemy();
    void StepWalkToPistol();
    void StepLastTurn();
    /// Hands the level to the player, from any step.
    void Finish();

    /// Takes seconds off mTimer; true once it has run out.
    bool CountDown(float seconds);
    static Object* NearestLivingEnemy();
    static Object* NearestFreeWeapon(WeaponType type);
    /// The target's position at the player's own height.
    static Vec3 LevelWithPlayer(const Object& target);
    void TakePlayerPose();
    /// Turns "HelpTemp" to a point, or for the zero vector only levels it. Gives (pitch, yaw, 0).
    Vec3 GetLookAt(Vec3 position);
    void Face(Vec3 position);
    void BeginTurn(Vec3 position);
    /// Advances mLookAt and the view with it; true once the turn is over.
    bool Turn();

    Ref<Object> mBackground;
    Ref<Object> mHelp0, mHelp1, mHelp2, mHelp3, mHelp4, mHelp5;
    State mState = kWaiting;
    float mTimer = 0;
    float mCameraMoveTimer = 0;
    bool mCameraMove = false;
    bool mLockAttackButton = false;
    /// The enemy or weapon that the step is about.
    Ref<Object> mSelectObject;
    /// The copy of the stick's base, and from the first walk on "HelpTemp", the stand-in that is turned for the player.
    Ref<Object> mTempObject;
    std::optional<LookAt> mLookAt;
    bool mHelpSpeedUp = false;
    /// Where a walk last made headway.
    Vec3 mWalkMark{0};
    bool _IsInit = false;
};

} // namespace stillpoint
