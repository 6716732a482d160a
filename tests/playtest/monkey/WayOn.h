#pragma once

#include "playtest/monkey/Chance.h"
#include "support/TestGame.h"

namespace stillpoint::playtest {

/// Touches its way from wherever the game is to a main page that opens the map, or to a level in which the player walks
/// and looks and can pause. Throws std::runtime_error when it gets to neither. No other finger may be down.
void RequireWayOn(TestGame& game, Chance& chance);

} // namespace stillpoint::playtest
