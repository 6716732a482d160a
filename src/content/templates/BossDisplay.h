#pragma once

#include "engine/math/Math.h"

namespace stillpoint {
class EnemyGirl;
}

namespace stillpoint::templates {

/// Adds the boss's hit-point display, which belongs at `position` in her space.
void AddBossDisplay(EnemyGirl& boss, Vec3 position);

} // namespace stillpoint::templates
