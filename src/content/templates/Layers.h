#pragma once

#include "level/Names.h"

// Layers that no rule of the game names. They exist so that the collision table can keep things apart.
namespace stillpoint::layers {

/// The unseen walls round an arena. They keep figures and weapons in, and let shots fly on.
inline const Layer kBounds{"Bounds"};
/// What is seen along and beyond those walls. It stops shots, and nothing else gets that far.
inline const Layer kBackstop{"Backstop"};
inline const Layer kProjectile{"Projectile"};
/// The boxes of the player's punches and swings.
inline const Layer kPlayerBlow{"PlayerBlow"};
inline const Layer kEnemyBlow{"EnemyBlow"};
/// The capsule that a living enemy walks with. Shots go through it to the parts inside.
inline const Layer kEnemyWalker{"EnemyWalker"};
/// The roomy box round a free weapon, which only the pick-up ray sees.
inline const Layer kPickUpBox{"PickUpBox"};

} // namespace stillpoint::layers

namespace stillpoint::templates {

/// Tells physics which layers block and touch each other.
void SetCollisionTable();

} // namespace stillpoint::templates
