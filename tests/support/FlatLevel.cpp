/*
 * Hands a test's own layout to the shared SceneLoadManager in the form of a level's entries, then
 * asks for a scene that has nothing built in but a floor. Start wraps this in booting and running
 * the game, while Load runs no frame. The entries refer to texts that the FlatLevel owns, so it
 * has to live as long as the level that uses them.
 */
#include "support/FlatLevel.h"

#include "content/templates/LevelScene.h"
#include "core/SceneLoadManager.h"
#include "core/Split.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace stillpoint {
namespace {

constexpr const char* kScene = "Flat";

void BuildFloor() {
    // One unit thick and centred at -0.5, so the top lies at height 0. It reaches 32 units each
    // way from the origin.
    Object& floor = AddBlock({0, -0.5f, 0}, {64, 1, 64});
    floor.Add<NavSurface>(std::make_shared<NavMesh>(floor));
}

// The position in the list becomes the enum's value, "Boss1" giving 3, so the order must match
// SceneModeEnum. The keyword has to be one of these five.
SceneModeEnum ModeOf(std::string_view keyword) {
    constexpr std::string_view kKeywords[] = {"Normal", "Countdown", "Increase", "Boss1", "Endless"};
    return static_cast<SceneModeEnum>(std::ranges::find(kKeywords, keyword) - kKeywords);
}

} // namespace

void FlatLevel::Start(TestGame& game, const std::vector<Placed>& layout, std::string_view sceneMode) {
    game.Boot();
    Load(layout, sceneMode);
    game.Step(2);
}

void FlatLevel::Load(const std::vector<Placed>& layout, std::string_view sceneMode) {
    mEntries = {{"Role", "0", "0.7", "0", "0", "0", "0"}};
    for (const auto& [kind, position] : layout) {
        // Three decimals, so 1.5 becomes "1.500". The kept texts are in a deque because adding to
        // it leaves the earlier ones in place; in a vector, growth would move them and break the
        // views already handed out.
        const auto text = [this](float number) { return Keep(fmt::format("{:.3f}", number)); };
        const bool barrel = kind.starts_with("Boom");
        mEntries.push_back(
            {Keep(kind), text(position.x), text(position.y), text(position.z), barrel ? "-90" : "0", "0", "0"});
    }

    SceneLoadManager& level = SceneLoadManager::instance;
    // "Countdown:60" gives the mode Countdown and the single attribute "60". Without a colon the
    // attributes end up empty, which also clears those of an earlier load.
    const std::vector<std::string> fields = Split(sceneMode, ':');
    level.SceneMode = ModeOf(fields.front());
    level.ExtendedAttributes.assign(fields.begin() + 1, fields.end());
    level.PlayMode = level.SceneMode == SceneModeEnum::Endless ? PlayModeEnum::Endless : PlayModeEnum::Main;
    level.MainLevel = 2;
    level.MainTrailUnlock = &GameData::MainTrailUnlockWeapon[1];
    level.SceneObjects = mEntries;

    templates::AddLevelScene(kScene, BuildFloor);
    SceneLoader::Get().Load(kScene);
}

Object& AddBlock(Vec3 center, Vec3 size) {
    Object& block = Scene::Get().Create("Block");
    // The center goes to the collider, not to the object, so the block's own Position() does not
    // tell where the block is.
    block.Add<BoxCollider>(size, center);
    return block;
}

} // namespace stillpoint
