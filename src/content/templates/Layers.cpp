#include "content/templates/Layers.h"

#include "engine/physics/Physics.h"

namespace stillpoint::templates {

void SetCollisionTable() {
    using namespace layers;
    // Each pair is listed once, and what is not listed passes through each other.
    const std::pair<Layer, LayerMask> table[] = {
        {kScenery, {kScenery, kDestructible, kBoom}},
        {kBounds, {kDestructible, kBoom, kPlayer, kEnemyWalker, kEnemyBody, kWeapon, kWeaponRaycastHit, kScenery}},
        {kBackstop, {kProjectile}},
        // Barrels are as solid as any loose object; only the aim tells them apart.
        {kDestructible, {kDestructible, kBoom}},
        {kBoom, {kBoom}},
        {kPlayer, {kScenery, kDestructible, kBoom, kEnemy, kEnemyWalker}},
        {kEnemyWalker, {kScenery, kDestructible, kBoom, kEnemyWalker}},
        {kEnemy, {}},
        {kEnemyRaycastBox, {}},
        {kPickUpBox, {}},
        {kEnemyBody, {kScenery, kDestructible, kBoom}},
        {kProjectile, {kScenery, kDestructible, kBoom, kEnemy, kPlayer}},
        {kPlayerBlow, {kDestructible, kBoom, kEnemy}},
        {kEnemyBlow, {kPlayer}},
        // A thrown weapon stops at its first contact, so it must meet neither its thrower nor a pick-up box.
        {kWeapon, {kScenery, kDestructible, kBoom, kEnemy}},
        // Of what is on the enemies' layer only the boss is solid: nothing may come to rest inside her.
        {kWeaponRaycastHit, {kScenery, kDestructible, kBoom, kEnemy}},
    };
    for (const auto& [a, aTouches] : table) {
        for (const auto& [b, bTouches] : table) Physics::Get().SetLayersTouch(a, b, aTouches.Has(b) || bTouches.Has(a));
    }
}

} // namespace stillpoint::templates
