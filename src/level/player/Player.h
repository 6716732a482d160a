#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "tables/LevelRow.h"

namespace stillpoint {

class Animator;
class AudioSource;
class Camera;
class CharacterController;
enum class SceneModeEnum;
enum class WeaponType;

/// The first-person player, and the controller of a level's run from its start to the win or the death.
class Player : public Component {
public:
    static inline Ref<Player> instance;

    /// The indexes of SetBuff.
    enum Buff { kExtraLife, kRandomWeapon, kPowerfulThrowing, kFasterSpeed, kFasterShoot, kKatana, kExtraBullets };

    /// How far the aim takes an enemy to be within a punch or a swing.
    static constexpr float kReach = 2.5f;
    /// Degrees up or down at which the look stops.
    static constexpr float kSteepestPitch = 89;

    void OnStart() override { _Init(); }
    void OnFrame() override;

    // Level start (PlayerStart.cpp, PlayerLayout.cpp)

    void Reset();
    void InitGameObject(bool addEnemy);
    void AddGameObject(Layout layout, bool addEnemy);
    /// The template for a layout's kind of enemy, in the selected look.
    std::string GetEnemyPrefabPath(std::string_view kind) const;
    bool GetAvater(std::string_view look) const;
    /// A key without a template leaves the hands as they are.
    void SetInitialWeapon(const std::string& weaponName);

    // Modes and the level's end (PlayerModes.cpp, PlayerSpawning.cpp)

    void IncreaseSceneEnemy(int count, bool blackScreen);
    void EndlessAddGameObject();
    /// Revives the player.
    void Continue();
    /// The player declined to be revived.
    void ContinueNo();

    // Walking, looking and aiming (PlayerMovement.cpp, PlayerAim.cpp, PlayerArms.cpp)

    /// Where the keys, or else the stick, ask to walk, in the body's space.
    static Vec3 WishedDirection();
    /// Turns the view by this frame's look drag.
    void CameraMove();
    void SetRotation(float horizontalAngle, float verticalAngle);
    /// Finds what is under the crosshair, and shows what the attack button would do.
    void PlayerRaycastHit();
    static Object& GetTopParent(Object& t) { return t.Root(); }
    /// The nearest object on those layers along the view, or null.
    Object* Sighted(float length, LayerMask mask) const;
    /// The object of MainCamera.
    Object& Eye() const;
    /// Where shots and throws leave.
    Vec3 SpawnPosition() const;

    void AnimatorCrossFade(std::string_view name, float normalizedTransitionDuration);
    bool IsAnimatorState(std::string_view name) const;
    float AnimatorNormalizedTime() const;

    // Hit points, buffs and coins (PlayerHealth.cpp)

    void Hit();
    int GetHP() const { return mHP; }
    void SetBuff(int index, bool active);
    void AddKillCoin();
    void AddWeaponCoin(const std::string& name);

    // Set by the scene

    Ref<Camera> MainCamera;
    /// The head: its local pitch is the vertical look angle.
    Ref<Object> CameraPosition;
    /// What the weapon buffs give: one of the first three, or the first.
    std::vector<Template> WeaponPrefabs;
    Ref<AudioSource> Footsteps;
    Ref<AudioSource> Gasp;
    /// The effects of a punch, of the punch that kills, and of a weapon's blow.
    Template Weapon01HitPrefab;
    Template Weapon02HitPrefab;
    Template Weapon1HitPrefab;

    /// Drag rates, in tenths of the screen's width a frame, above which the second and third look speeds apply.
    float TouchMoveDistance_2 = 2;
    float TouchMoveDistance_3 = 3;
    /// Degrees for each tenth of the screen's width.
    float CameraMoveSpeed_1 = 1;
    float CameraMoveSpeed_2 = 2.5f;
    float CameraMoveSpeed_3 = 4;
    float PickupDistance = 5;

    // The run

    Ref<CharacterController> mCharacterController;
    bool GamePause = false;
    SceneModeEnum NowSceneMode{};
    /// Enemies and bosses count themselves in and out.
    int EnemyCount = 0;
    int KillCount = 0;
    int KillCoin = 0;
    int WeaponCoin = 0;
    /// Real seconds survived in the endless mode.
    float GameTimer = 0;
    /// The free weapon, and the enemy or barrel, under the crosshair.
    Ref<Object> LookWeapon;
    Ref<Object> LookEnemy;
    /// Degrees of the last look step.
    float CameraSpeed = 0;
    /// In the order of Buff.
    bool PlayerBuff01 = false;
    bool PlayerBuff02 = false;
    bool PlayerBuff03 = false;
    bool PlayerBuff04 = false;
    bool PlayerBuff05 = false;
    bool PlayerBuff06 = false;
    bool PlayerBuff07 = false;

private:
    static constexpr int kFullHP = 3;

    void _Init();
    void TakeRolePose();
    /// True when the trial panel is among those that opened.
    bool OpenStartPanels();
    void StartSceneMode();
    Object* _CreateGameObject(const ObjectEntry& entry, bool addEnemy);
    void GiveWeapon(Object& object);
    /// What the level is called, or `endlessTitle` in the endless mode.
    static std::string LevelTitle(const char* endlessTitle);

    void _CameraMove();
    void BeginIntro();
    void EndIntro();
    static bool IsStartPanelShown();

    void RunModeRule();
    void EndWhenDecided(bool defeated);
    void RunWaveRule();
    void RunEndlessRule();
    void _IncreaseFinish() { mIncreaseFinish = true; }
    void _ToContinue();
    void _ToWin();

    /// False when the field is too crowded for anything to be added.
    bool SpawnEndlessWave();
    void SpawnEndlessDrop();
    void SpawnEndlessBoss();
    /// Places the next `count` wanted entries from `index` on. False when the layout ran out first.
    bool SpawnEndlessEntries(const char* group, bool (*wanted)(std::string_view kind), int count, int& index);
    Object* SpawnEndlessEntry(const ObjectEntry& entry);

    void Play();
    void Walk(Vec3 direction);
    void UpdateTimeScale(bool idle);
    void UpdateSounds(bool idle);
    void StopSounds();
    /// The enemy, or for a melee weapon also the barrel, that an attack would meet.
    Object* SightedTarget(WeaponType held) const;
    static void OnAttackButton();
    void SetHearts(int hp, bool buffHeart);

    /// Units a second of scaled time.
    float PlayerSpeed = 5;
    float Gravity = 10;

    Ref<Animator> mAnimator;
    float mVerticalAngle = 0;
    float mHorizontalAngle = 0;
    int mHP = kFullHP;
    /// Scaled seconds of invulnerability left.
    float mGodTimer = 0;
    float mEndTimer = 0;
    bool mIsGaspPlay = false;

    bool mMainCameraMove = false;
    float mMainCameraIdleTimer = 0;
    float mMainCameraSpeed = 0;

    /// Real seconds left of the countdown, or until the next wave.
    float mCountdownTimer = 0;
    float mIncreaseCountdownTime = 20;
    int mIncreaseEnemyCount = 3;
    int mIncreaseIndex = 0;
    bool mIncreaseFinish = false;

    int mEndlessEnemyCount = 3;
    float mEndlessEnemyTime = 20;
    float mEndlessEnemyTimer = 0;
    int mEndlessEnemyIndex = 0;
    int mEndlessWeaponCount = 3;
    float mEndlessWeaponTime = 20;
    float mEndlessWeaponTimer = 0;
    int mEndlessWeaponIndex = 0;
    float mEndlessBossTime = 30;
    float mEndlessBossTimer = 0;
    Ref<Object> mEndlessBoss;
    std::string mEndlessBossName;
    /// The run's one revival is spent or was declined.
    bool mEndlessToContinue = false;

    bool _IsInit = false;
};

} // namespace stillpoint
