/*
 * Builds a level's objects from its layout, a list of entries that give a kind, a position and a
 * rotation as text. TakeRolePose puts the player at the Role entry, and AddGameObject goes through
 * the list and creates the others, leaving out opponents on request. An opponent's template
 * depends on the selected looks, while for another kind the name itself leads to the template.
 */
#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "engine/Log.h"
#include "engine/scene/Random.h"
#include "level/LevelObjects.h"
#include "level/player/Kinds.h"
#include "level/player/Player.h"
#include "tables/NumberText.h"

namespace stillpoint {
namespace {

void Place(Object& object, const ObjectEntry& entry) {
    object.SetPosition({ParseFloat(entry.X), ParseFloat(entry.Y), ParseFloat(entry.Z)});
    object.SetLocalEuler({ParseFloat(entry.RotationX), ParseFloat(entry.RotationY), ParseFloat(entry.RotationZ)});
}

std::string Describe(Vec3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

} // namespace

void Player::TakeRolePose() {
    const Layout layout = SceneLoadManager::instance.SceneObjects;
    // The first Role entry counts. Without one the player stays where they are.
    const auto role = std::ranges::find(layout, kinds::kRole, &ObjectEntry::Kind);
    if (role != layout.end()) Place(Owner(), *role);
}

void Player::InitGameObject(bool addEnemy) {
    const Layout layout = SceneLoadManager::instance.SceneObjects;
    // An empty layout is passed over without a log line.
    if (!layout.empty()) AddGameObject(layout, addEnemy);
}

void Player::AddGameObject(Layout layout, bool addEnemy) {
    Log("AddGameObject = {}", layout.size());
    for (const ObjectEntry& entry : layout) {
        if (Object* object = _CreateGameObject(entry, addEnemy)) KeepListed(*object);
    }
}

Object* Player::_CreateGameObject(const ObjectEntry& entry, bool addEnemy) {
    const bool opponent = kinds::IsOpponent(entry.Kind);
    // The player already exists, so the Role entry creates nothing. Without addEnemy the knife
    // enemy, the gun enemy and the boss are left out too, while weapons and scenery still appear.
    if (entry.Kind == kinds::kRole || (opponent && !addEnemy)) return nullptr;

    const std::string path = opponent ? GetEnemyPrefabPath(entry.Kind) : "Prefabs/" + std::string(entry.Kind);
    Object* object = Scene::Get().Instantiate(path);
    // An entry whose template gives no object is skipped, and AddGameObject goes on with the next.
    if (!object) return nullptr;

    Place(*object, entry);
    Log("{}: position = {} rotation = {}", entry.Kind, Describe(object->Position()), Describe(object->LocalEuler()));
    return object;
}

std::string Player::GetEnemyPrefabPath(std::string_view kind) const {
    if (kind == kinds::kBoss) return "Prefabs/Enemy/Girl";
    if (kind == kinds::kKnifeEnemy) {
        // The order of these tests is a priority: with both Avater1 and Avater5 selected, Avater5
        // decides. Avater4 is asked for the knife enemy alone, and Avater3 for the gun enemy
        // alone.
        if (GetAvater("Avater5")) return "Prefabs/Enemy/EnemyKnifeBoBi";
        if (GetAvater("Avater4")) return "Prefabs/Enemy/EnemyKnifeBlackMask";
        if (GetAvater("Avater2")) return "Prefabs/Enemy/EnemyKnifeBlue";
        if (GetAvater("Avater1")) return "Prefabs/Enemy/EnemyKnife";
    } else if (kind == kinds::kGunEnemy) {
        if (GetAvater("Avater5")) return "Prefabs/Enemy/EnemyGunBoBi";
        if (GetAvater("Avater3")) return "Prefabs/Enemy/EnemyGunMask_1";
        if (GetAvater("Avater2")) {
            // Android draws a numbered variant at random for each call, so enemies of one level
            // can differ; elsewhere it is variant 0.
            if (!GameGlobal::IsAndroid) return "Prefabs/Enemy/EnemyGunRed_0";
            return "Prefabs/Enemy/EnemyGunRed_" + std::to_string(Random::Get().Int(1, 4));
        }
        if (GetAvater("Avater1")) return "Prefabs/Enemy/EnemyGun";
    }
    return std::string(kind);
}

bool Player::GetAvater(std::string_view look) const {
    const std::vector<std::string>& selected = GameGlobal::instance->SelectedAvater;
    return std::ranges::find(selected, look) != selected.end();
}

} // namespace stillpoint
