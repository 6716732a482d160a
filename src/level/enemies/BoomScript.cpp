/*
 * Destroys its object in endless mode after a time spent without a parent.
 */
#include "level/enemies/BoomScript.h"

#include "core/SceneLoadManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace stillpoint {

void BoomScript::OnFrame() {
    if (SceneLoadManager::instance.SceneMode != SceneModeEnum::Endless || Owner().Parent()) return;
    // Runs in real time, unaffected by slow motion, and pauses while the object has a parent.
    mDeleteTimer -= Time::Get().RealDelta();
    if (mDeleteTimer <= 0) _DestroySelf();
}

void BoomScript::_DestroySelf() {
    Owner().Destroy();
}

} // namespace stillpoint
