/*
 * Ties each plan's scene to a callback that builds it; the plans captured by reference are static.
 */
#include "content/arenas/Arenas.h"
#include "content/templates/LevelScene.h"

namespace stillpoint::arenas {

void Register() {
    for (const ArenaPlan& plan : Plans()) templates::AddLevelScene(plan.Scene, [&plan] { Build(plan); });
}

} // namespace stillpoint::arenas
