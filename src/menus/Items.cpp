/*
 * Turns an item's key into its shown name and picture path, and searches the main levels' reward
 * table in level order for weapons.
 */
#include "menus/Items.h"

#include <algorithm>

#include "core/Language.h"
#include "tables/GameData.h"

namespace stillpoint {

std::string ItemDisplayName(const std::string& key) {
    return Language::Get(key + "_name");
}

std::string ItemPicturePath(const std::string& key) {
    return "Images/Weapon/" + key;
}

std::string FirstRewardWeapon() {
    for (const TrailUnlockWeapon& level : GameData::MainTrailUnlockWeapon) {
        if (level.UnlockName) return *level.UnlockName;
    }
    return "null";
}

std::optional<int> RewardLevelOf(const std::string& key) {
    const auto& levels = GameData::MainTrailUnlockWeapon;
    // An empty optional equals no string, so levels without a weapon are passed over. A weapon
    // listed twice gives its first level.
    const auto found = std::ranges::find_if(levels, [&](const auto& level) { return level.UnlockName == key; });
    if (found == levels.end()) return std::nullopt;
    return static_cast<int>(found - levels.begin());
}

} // namespace stillpoint
