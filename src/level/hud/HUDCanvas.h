#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "level/hud/FrontSightType.h"

namespace stillpoint {

class Animator;
class Button;
class Image;
class Text;

/// A level's heads-up display. It sits on the canvas object, whose scale turns design units into pixels and whose
/// animator plays the panels' transitions.
class HUDCanvas : public Component {
public:
    static inline Ref<HUDCanvas> instance;

    void OnStart() override { _Init(); }
    void OnFrame() override;

    /// Shows or hides the controls and the display. The mode's description shows either way.
    void SetUIActive(bool active);
    void SetFrontSight(FrontSightType type);
    /// Flashes the kill marker.
    void HitEnemy();
    /// The banner of a head shot.
    void ShowKill1();
    /// The banner of any other kill.
    void ShowKill2();
    void ShowStartGame(const std::string& str);
    void SetLevel(const std::string& level);
    void SetHeart(int quantity);
    void SetBuffHeart(bool show);
    void ShowBulletTip(bool show);
    /// In whole seconds.
    void SetCountdownModeTimerText(float time);
    /// With milliseconds.
    void SetCountdownModeTimerTextEx(float time);
    void ShowBlackScreen();
    void CloseBlackScreen();

    // The weapons report these, but the crosshairs have no tint and no reload ring.
    void SetFrontSightImageColor(Color /*color*/) {}
    void Reload(float /*time*/) {}

    // Set by the scene

    Ref<Button> Pause;
    /// Groups that hide with the HUD.
    Ref<Object> Heart;
    Ref<Object> Level;
    Ref<Object> FrontSight;
    Ref<Object> HeartEffect;
    Ref<Object> CountdownModeTimer;
    Ref<Object> BlackScreen;
    Ref<Object> CountdownDesc;
    Ref<Object> Boss1Desc;
    std::vector<Ref<Image>> HeartImages;
    Ref<Object> BuffHeart;
    /// The out-of-ammunition tip. Like a crosshair, it may carry an animation that plays when it is shown.
    Ref<Image> BulletTipImage;
    Ref<Object> FrontSightNormal;
    Ref<Object> FrontSightFire;
    /// The kill marker.
    Ref<Object> FrontSightHit;
    Ref<Object> FrontSightPickUp;
    Ref<Object> FrontSightAttack;
    Ref<Object> FrontSightAttackKnife;
    /// Banners: each carries an animation, and is hidden when that has played.
    Ref<Object> StartGame;
    Ref<Text> StartGameText;
    Ref<Object> Kill1;
    Ref<Object> Kill2;
    Ref<Text> LevelText;
    Ref<Text> CountdownModeTimerText;

    /// Taken from the HUD's own object at its start.
    Ref<Animator> mAnimator;

private:
    void _Init();
    void ShowFrontSight(Object& obj, bool active);
    static std::string FormatTime(int time);
    /// A text that is long enough stays whole.
    static std::string LeftZeroPad(const std::string& str, int length);
    static std::string RightZeroPad(const std::string& str, int length);

    float mHitTimer = 0;
    Ref<Object> mFrontSight;
    bool _IsInit = false;
};

} // namespace stillpoint
