#pragma once

#include "engine/scene/Layer.h"

// The tags and layers by which the things of a level tell each other apart.
namespace stillpoint {

namespace tags {
constexpr const char* kPlayer = "Player";
constexpr const char* kEnemy = "Enemy";
constexpr const char* kBoss = "Girl";
constexpr const char* kBarrel = "Boom";
constexpr const char* kWeapon = "Weapon";
constexpr const char* kEnemyBox = "EnemyBox";
} // namespace tags

namespace layers {
/// An arena's floors, walls and furniture.
inline const Layer kScenery;
inline const Layer kPlayer{"Player"};
/// The hit parts of living enemies, and the boss.
inline const Layer kEnemy{"Enemy"};
/// A roomy box round an enemy that only the player's aim sees.
inline const Layer kEnemyRaycastBox{"EnemyRaycastBox"};
/// Corpses and severed parts.
inline const Layer kEnemyBody{"EnemyBody"};
/// A weapon in a hand, in flight or gently dropped.
inline const Layer kWeapon{"Weapon"};
/// A weapon that lies free.
inline const Layer kWeaponRaycastHit{"WeaponRaycastHit"};
/// Exploding barrels. A gun's aim stops at them and sees nothing there.
inline const Layer kBoom{"Boom"};
/// What a blast throws about.
inline const Layer kDestructible{"Destructible"};
} // namespace layers

} // namespace stillpoint
