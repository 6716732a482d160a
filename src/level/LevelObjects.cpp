/*
 * Shortcuts to the game's state for level objects: the list for clean-up, vibration, sound and the
 * first level.
 */
#include "level/LevelObjects.h"

#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "engine/Host.h"

namespace stillpoint {

Object& KeepListed(Object& object) {
    GameGlobal::instance->ObjectList.emplace_back(object);
    return object;
}

Object& CreateListed(const Template& build, Vec3 position, Quat rotation) {
    return KeepListed(Scene::Get().Instantiate(build, position, rotation));
}

void VibrateIfOn() {
    if (GameGlobal::instance->Shock) Host::Get().Vibrate();
}

bool IsSoundOn() {
    // False while there is no GameGlobal; KeepListed and VibrateIfOn need one to exist.
    return GameGlobal::instance && GameGlobal::instance->Music;
}

bool IsFirstLevel() {
    const SceneLoadManager& level = SceneLoadManager::instance;
    // Level 1 of another mode does not count.
    return level.PlayMode == PlayModeEnum::Main && level.MainLevel == 1;
}

} // namespace stillpoint
