#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/GameData.h"
#include "tables/LevelRow.h"

namespace stillpoint {

enum class PlayModeEnum { Main, Branch, Endless };
enum class SceneModeEnum { Normal, Countdown, Increase, Boss1, Endless };

/// Loads the game's scenes. Its fields hand a level over to its scene, and describe it until the next level load.
class SceneLoadManager {
public:
    static SceneLoadManager instance;

    PlayModeEnum PlayMode = PlayModeEnum::Main;
    std::string SceneName;
    std::string LastSceneName;
    SceneModeEnum SceneMode = SceneModeEnum::Normal;
    /// The scene mode's parameters.
    std::vector<std::string> ExtendedAttributes;
    Layout SceneObjects;
    /// These three count from 1.
    int MainLevel = 0;
    int BranchLevel = 0;
    int BranchSubLevel = 0;
    int BranchPlayerHP = 0;
    /// Null until a main level has been loaded.
    const TrailUnlockWeapon* MainTrailUnlock = nullptr;

    /// `index` counts from 0.
    void LoadMainLevel(int index);
    /// `index` is 0 to 4. Each entry plays the branch level's next sub-level.
    void LoadBranchLevel(int index);
    void LoadEndless();
    /// Ends a won branch level: a blind box, then the map.
    void LoadNextBranchLevel(int playerHP);
    /// Choose the page with GameGlobal::MenuToMap or MenuToMain first.
    void LoadMenu();

private:
    void BeginLevelLoad(PlayModeEnum playMode);
    void LoadRow(const LevelRow& row, Layout layout);
    void SetSceneMode(std::string_view text);
};

} // namespace stillpoint
