#pragma once

#include "support/TestGame.h"

// Short cuts past the fight, for what is about the panels that follow it. They do not play the level: they strike its
// figures down directly. Each returns once the panel has settled, and false when it never opened.
namespace stillpoint {

/// Real seconds after which a panel shows all its buttons.
constexpr float kPanelSettleSeconds = 2;

/// Fells every enemy as with that weapon, and waits for the win panel.
bool ForceWin(TestGame& game, const std::string& weaponName = "Weapon0");
/// Hits the player until the continue panel opens, or the win panel of an endless run.
bool ForceDeath(TestGame& game);

} // namespace stillpoint
