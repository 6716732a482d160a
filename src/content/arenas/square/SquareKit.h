#pragma once

#include "content/arenas/kit/Arena.h"

// What the clock square has by day and on the night of the fair.
namespace stillpoint::arenas {

/// The middle of the tower's front. The boss stands a few steps before it.
constexpr Vec2 kClockTowerSpot{0.54f, 19.5f};
/// From the tower's middle to the end of either wing.
constexpr float kTownHallReach = 13;

/// The tower, which faces south, with the town hall's wings to both sides. `lit` is the share of lighted windows.
void ClockTower(Arena& arena, float lit);

} // namespace stillpoint::arenas
