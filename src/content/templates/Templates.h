#pragma once

#include <string_view>

namespace stillpoint {
class Catalogue;
class Object;
} // namespace stillpoint

namespace stillpoint::templates {

/// Adds the weapons, enemies, boss, barrels and the defeat effect.
void Register(Catalogue& catalogue);

void RegisterWeapons(Catalogue& catalogue);
void RegisterEnemies(Catalogue& catalogue);
void RegisterBarrels(Catalogue& catalogue);

/// The weapon of an item key, lying free.
void BuildWeapon(Object& root, std::string_view key);
void BuildBoss(Object& root);
void BuildPlayer(Object& root);

} // namespace stillpoint::templates
