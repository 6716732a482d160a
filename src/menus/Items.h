#pragma once

#include <optional>
#include <string>

namespace stillpoint {

std::string ItemDisplayName(const std::string& key);
/// For effects and enemy looks too.
std::string ItemPicturePath(const std::string& key);

/// The weapon of the earliest main level that grants one, around which the second menu tutorial is built; else "null".
std::string FirstRewardWeapon();
/// The index of the main level whose first win grants the item.
std::optional<int> RewardLevelOf(const std::string& key);

} // namespace stillpoint
