/*
 * Brings the player and the level into their starting state, once. Reset first places the body and
 * the eye and connects the controls, then sets full hearts and no pause as defaults that
 * OpenStartPanels may override. StartSceneMode then reads the mode's parameters by position and
 * starts its timers or first enemies, which the per-frame rules take over. The chosen weapon comes
 * last, because an opened trial panel withholds it.
 */
#include <utility>

#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "core/TouchManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "level/LevelObjects.h"
#include "level/hud/HUDCanvas.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/weapons/Weapon.h"
#include "level/weapons/WeaponManager.h"
#include "menus/panels/GameMenu.h"
#include "tables/NumberText.h"

namespace stillpoint {

void Player::_Init() {
    // The flag is set before Reset runs, so a second call returns at once, even one made during
    // the first.
    if (std::exchange(_IsInit, true)) return;
    instance = this;
    Reset();
}

void Player::Reset() {
    // Started at once, because everything below needs it.
    if (!GameGlobal::instance) GameGlobal::Create().StartNow();

    TakeRolePose();
    // With its own offset and turn cleared, the eye sits exactly on CameraPosition and follows the
    // pitch set there.
    Eye().SetParent(CameraPosition.Get(), Keep::Local);
    Eye().SetLocalPosition({});
    Eye().SetLocalRotation({});
    mCharacterController = Owner().Get<CharacterController>();
    mVerticalAngle = 0;
    // Taken from the body, so the first look step starts from the pose the level gave instead of
    // snapping to 0.
    mHorizontalAngle = Owner().LocalEuler().y;
    mAnimator = Owner().Find("View/PlayerArm")->Get<Animator>();

    WeaponManager::instance->SwitchWeapon(WeaponType::WEAPON_0, true);
    HUDCanvas::instance->ShowBulletTip(false);
    JoyStickControl::instance->Button1->OnClick.Add(OnAttackButton);
    JoyStickControl::instance->Button2->OnClick.Add([] { WeaponManager::instance->Throw(); });

    // Must come before OpenStartPanels, whose pause it would otherwise cancel; likewise the full
    // hearts below, which a branch level replaces.
    GamePause = false;
    KillCoin = WeaponCoin = 0;
    SetHearts(kFullHP, false);
    HUDCanvas::instance->SetLevel(LevelTitle("Survival Time"));
    const bool trialOpened = OpenStartPanels();

    TouchManager::instance.TouchReset();
    mMainCameraMove = true;
    StopSounds();
    Gasp->Loop = false;

    StartSceneMode();
    const std::string& selected = GameGlobal::instance->SelectedWeapon;
    if (!trialOpened && selected != WeaponManager::kFistsName) SetInitialWeapon(selected);
}

std::string Player::LevelTitle(const char* endlessTitle) {
    const SceneLoadManager& level = SceneLoadManager::instance;
    if (level.PlayMode == PlayModeEnum::Endless) return endlessTitle;
    if (level.PlayMode == PlayModeEnum::Branch) return "HELL " + std::to_string(level.BranchLevel);
    // Main levels are shown one lower than they are stored: 1 is START, 2 is LEVEL 1.
    return level.MainLevel > 1 ? "LEVEL " + std::to_string(level.MainLevel - 1) : "START";
}

// Gives true only for the trial panel. The buff panel pauses the level as well but does not keep
// the selected weapon from the player.
bool Player::OpenStartPanels() {
    const SceneLoadManager& level = SceneLoadManager::instance;
    const bool main = level.PlayMode == PlayModeEnum::Main;
    const bool branch = level.PlayMode == PlayModeEnum::Branch;

    // A missing entry reads as 0 and so brings the tutorial.
    if (IsFirstLevel() && Store::Get().GetInt("GameHelp", 0) == 0) {
        if (Object* help = Scene::Get().Instantiate("Prefabs/HelpCanvas")) KeepListed(*help);
    }
    // One heart above full counts as the extra heart, the same pairing that Continue uses for its
    // buff.
    if (branch) SetHearts(level.BranchPlayerHP, level.BranchPlayerHP == kFullHP + 1);

    const bool buff = (main && level.MainLevel >= 2) || (branch && level.BranchSubLevel >= 1);
    // Both the unlock and its name must be present, which is what lets the call below dereference
    // them.
    const bool trial = main && level.MainTrailUnlock && level.MainTrailUnlock->TrailName;
    if (buff) GameMenu::instance->ShowBuffMenu();
    if (trial) GameMenu::instance->ShowTrialMenu(*level.MainTrailUnlock->TrailName, level.MainTrailUnlock->TrailFree);
    if (buff || trial) {
        GamePause = true;
        // OnFrame returns early while a start panel is open and would not restore the scale
        // itself.
        Time::Get().SetScale(1);
    }
    return trial;
}

void Player::StartSceneMode() {
    // Each parameter is fetched with at(), so a level with too few of them throws here instead of
    // reading past the end.
    const std::vector<std::string>& parameters = SceneLoadManager::instance.ExtendedAttributes;
    NowSceneMode = SceneLoadManager::instance.SceneMode;
    switch (NowSceneMode) {
        case SceneModeEnum::Normal:
        case SceneModeEnum::Boss1: InitGameObject(true); break;
        case SceneModeEnum::Countdown:
            InitGameObject(true);
            mCountdownTimer = ParseFloat(parameters.at(0));
            break;
        case SceneModeEnum::Increase:
            InitGameObject(false);
            mIncreaseEnemyCount = ParseInt(parameters.at(0));
            mCountdownTimer = mIncreaseCountdownTime;
            // The first wave comes now; the timer set above runs towards the second.
            IncreaseSceneEnemy(mIncreaseEnemyCount, true);
            break;
        case SceneModeEnum::Endless:
            // The boss reads parameters 4 and 5. The drop and boss timers begin at 0, so both come at once.
            mEndlessEnemyCount = ParseInt(parameters.at(0));
            // The first wave need not wait for this period: an empty field sets the timer to 0 in
            // SpawnEndlessWave.
            mEndlessEnemyTimer = mEndlessEnemyTime = ParseFloat(parameters.at(1));
            mEndlessWeaponCount = ParseInt(parameters.at(2));
            mEndlessWeaponTime = ParseFloat(parameters.at(3));
            mEndlessBossTime = ParseFloat(parameters.at(6));
            break;
    }
}

void Player::SetInitialWeapon(const std::string& weaponName) {
    // If the prefab gives no object, the player keeps the weapon set in Reset.
    if (Object* weapon = Scene::Get().Instantiate("Prefabs/" + weaponName, Owner().Position())) GiveWeapon(*weapon);
}

void Player::GiveWeapon(Object& object) {
    // The object must carry a Weapon; it is initialized for the player before the manager takes
    // it.
    Weapon& weapon = *object.Get<Weapon>();
    weapon.InitPlayerWeapon();
    WeaponManager::instance->SetPlayerWeapon(weapon);
    KeepListed(object);
}

} // namespace stillpoint
