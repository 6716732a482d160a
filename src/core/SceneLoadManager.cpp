/*
 * Prepares a level and asks SceneLoader for its scene. The three level loads share one path:
 * BeginLevelLoad closes the level before and sets the play mode, the load picks a row from its own
 * table, and LoadRow copies that row into the public fields. The scene loader is called last, so
 * the fields already describe the new level by then. LoadMenu skips this path and leaves the
 * fields as they are.
 */
#include "core/SceneLoadManager.h"

#include "ads/GameEvent.h"
#include "core/GameGlobal.h"
#include "core/Split.h"
#include "engine/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/store/Store.h"
#include "levels/branch/BranchLevelData.h"
#include "levels/endless/EndlessLevelData.h"
#include "levels/main/MainLevelData.h"

namespace stillpoint {
namespace {

constexpr int kBranchPlayerHP = 3;

/// Where a branch level's sub-levels lie in the branch table.
struct BranchRows {
    int First;
    int Count;
};

// The ranges follow each other without gaps, so each First is the sum of the Counts before it, and
// the branch table needs at least 16 rows.
constexpr std::array<BranchRows, 5> kBranchRows = {{{0, 4}, {4, 3}, {7, 3}, {10, 3}, {13, 3}}};

/// The sub-level to play now. The rotation moves on whether it is then won, lost or left.
int TakeSubLevel(int branchLevel, int subLevels) {
    const std::string key = fmt::format("NextBranchSubLevel_{}", branchLevel);
    const int stored = Store::Get().GetInt(key, 1);
    // With 3 sub-levels the calls give 1, 2, 3 and then 1 again: after the third, 4 is stored,
    // which is out of range here and so starts over. A damaged value does the same.
    const int subLevel = stored >= 1 && stored <= subLevels ? stored : 1;
    Store::Get().SetInt(key, subLevel + 1);
    return subLevel;
}

Layout DrawLayout(const LevelRow& row) {
    return row.Group[Random::Get().Int(0, static_cast<int>(row.Group.size()))];
}

} // namespace

SceneLoadManager SceneLoadManager::instance;

void SceneLoadManager::LoadMainLevel(int index) {
    BeginLevelLoad(PlayModeEnum::Main);
    MainLevel = index + 1;
    // The tutorial level has events of its own.
    if (MainLevel >= 2) {
        GameEvent::MainStartFirst(index);
        GameEvent::MainStart(index);
    }
    // `at` throws for an index outside the table, and so does the lookup in the next line, so both
    // tables need a row for each main level.
    const LevelRow& row = MainLevelData::Data().at(index);
    MainTrailUnlock = &GameData::MainTrailUnlockWeapon.at(index);
    // A main level takes the first layout of its row, while branch and endless levels draw one at
    // random.
    LoadRow(row, row.Group.front());
}

void SceneLoadManager::LoadBranchLevel(int index) {
    BeginLevelLoad(PlayModeEnum::Branch);
    const BranchRows rows = kBranchRows.at(index);
    BranchLevel = index + 1;
    BranchPlayerHP = kBranchPlayerHP;
    BranchSubLevel = TakeSubLevel(BranchLevel, rows.Count);
    GameEvent::BranchStartFirst(BranchLevel);
    GameEvent::BranchStart(BranchLevel);

    // BranchSubLevel counts from 1 and the table from 0. Index 1 with sub-level 3 gives 4 + 3 - 1
    // = 6, the last row of that branch level.
    const int dataIndex = rows.First + BranchSubLevel - 1;
    Log("BranchLevel:{} BranchSubLevel:{} DataIndex:{}", BranchLevel, BranchSubLevel, dataIndex);
    const LevelRow& row = BranchLevelData::Data().at(dataIndex);
    LoadRow(row, DrawLayout(row));
}

void SceneLoadManager::LoadEndless() {
    BeginLevelLoad(PlayModeEnum::Endless);
    const LevelRow& row = EndlessLevelData::Data().front();
    LoadRow(row, DrawLayout(row));
}

void SceneLoadManager::LoadNextBranchLevel(int /*playerHP*/) {
    GameGlobal::instance->ClearGameObjectList();
    Time::Get().SetScale(1);
    GameEvent::BranchWin(BranchLevel);
    const auto nothing = [] {};
    // The callback captures nothing and goes through `instance`, so it can run at a later time.
    // The page is chosen before the menu scene is loaded.
    GameGlobal::instance->ShowBlindBoxEx(false, nothing, nothing, [] {
        GameGlobal::instance->MenuToMap();
        instance.LoadMenu();
    });
}

void SceneLoadManager::LoadMenu() {
    Time::Get().SetScale(1);
    SceneLoader::Get().Load("Menu");
}

void SceneLoadManager::BeginLevelLoad(PlayModeEnum playMode) {
    // Runs while PlayMode and the level fields still hold the values of the level before.
    GameGlobal::instance->StoreScorePlayLevel();
    GameGlobal::instance->ClearGameObjectList();
    Time::Get().SetScale(1);
    PlayMode = playMode;
}

void SceneLoadManager::LoadRow(const LevelRow& row, Layout layout) {
    SceneName = row.Scene;
    SetSceneMode(row.SceneMode);
    SceneObjects = layout;
    SceneLoader::Get().Load(SceneName);
}

void SceneLoadManager::SetSceneMode(std::string_view text) {
    using enum SceneModeEnum;
    static const std::map<std::string, SceneModeEnum> kModes = {
        {"Normal", Normal}, {"Countdown", Countdown}, {"Increase", Increase}, {"Boss1", Boss1}, {"Endless", Endless},
    };
    // The text is a mode name followed by its parameters: "Countdown:90" gives Countdown and one
    // attribute, "90". Split returns at least one part, so `front()` and `begin() + 1` are valid
    // even for an empty text, which leaves SceneMode unchanged and the attributes empty.
    const std::vector<std::string> fields = Split(text, ':');
    if (const auto mode = kModes.find(fields.front()); mode != kModes.end()) SceneMode = mode->second;
    ExtendedAttributes.assign(fields.begin() + 1, fields.end());
}

} // namespace stillpoint
