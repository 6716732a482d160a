/*
 * Keeps the owned items, the three selections and the weapon levels in the store. Each item list
 * is one text, such as ":Weapon0:Weapon2", and KeyList parses or rewrites that text on each call
 * without caching it. The GameGlobal methods mostly forward to one of four such lists. LoadItems
 * runs at start: it unlocks the defaults, mends the selections and only then copies them into the
 * fields that the rest of the game reads.
 */
#include <algorithm>

#include "core/GameGlobal.h"
#include "core/Split.h"
#include "engine/Log.h"
#include "engine/store/Store.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

constexpr const char* kDefaultWeapon = "Weapon0";
constexpr const char* kDefaultEffect = "Effect1";
constexpr const char* kDefaultAvater = "Avater5";

/// Item keys in one stored text, each preceded by ':'.
struct KeyList {
    const char* StoreKey;

    std::string Text() const { return Store::Get().GetString(StoreKey); }

    std::vector<std::string> Keys() const {
        // ":Weapon0:Weapon2" splits into "", "Weapon0" and "Weapon2"; the part before the first
        // colon is dropped. This needs Split to return at least one part even for an empty text,
        // since erasing from an empty vector is undefined.
        std::vector<std::string> parts = Split(Text(), ':');
        parts.erase(parts.begin());
        return parts;
    }

    std::optional<std::string> First() const {
        const std::vector<std::string> keys = Keys();
        return keys.empty() ? std::nullopt : std::optional(keys.front());
    }

    // Compares whole parts, so "Weapon1" is not found in ":Weapon1_1", as it would be by a
    // substring search.
    bool Contains(const std::string& key) const { return std::ranges::count(Split(Text(), ':'), key) > 0; }

    // Keys stay unique and new ones go to the end. Adding to a list that has entries therefore
    // leaves First() unchanged.
    void Add(const std::string& key) const {
        if (!Contains(key)) Store::Get().SetString(StoreKey, Text() + ':' + key);
    }

    void Replace(const std::vector<std::string>& keys) const {
        // Emptied first, so that Add checks for duplicates among the new keys only. A key given
        // twice is stored once.
        Store::Get().SetString(StoreKey, "");
        for (const std::string& key : keys) Add(key);
    }

    /// Drops the keys that name nothing; a list left empty becomes `fallback`.
    void Mend(bool (*isKnown)(const std::string&), const char* fallback) const {
        std::vector<std::string> keys = Keys();
        // An intact list is not written back. Emptiness is tested apart from damage, because a
        // list that was empty from the start has nothing to erase yet still needs the fallback.
        // For example, ":Weapon0:Sword" becomes ":Weapon0", and ":Sword" alone becomes the
        // fallback.
        const bool damaged = std::erase_if(keys, std::not_fn(isKnown)) > 0;
        if (keys.empty()) {
            Replace({fallback});
        } else if (damaged) {
            Replace(keys);
        }
    }
};

// These names and the ':' format are part of the save: changing either would lose the players'
// stored items.
constexpr KeyList kOwned{"UnlockItemData"};
constexpr KeyList kWeapon{"SelectedWeaponItemData"};
constexpr KeyList kEffect{"SelectedEffectItemData"};
constexpr KeyList kAvater{"SelectedAvaterItemData"};

// The price table decides what counts as a weapon, so a weapon missing from it is dropped from the
// selection at the next start.
bool IsWeapon(const std::string& key) {
    return GameData::WeaponCoin.contains(key);
}

bool IsEffect(const std::string& key) {
    return key == "Effect1" || key == "Effect2";
}

bool IsAvater(const std::string& key) {
    return key == "Avater1" || key == "Avater2" || key == "Avater3" || key == "Avater4" || key == "Avater5";
}

std::string WeaponLevelKey(const std::string& weapon) {
    return "WeaponLevel:" + weapon;
}

} // namespace

void GameGlobal::LoadItems() {
    // Repeated at every start, which costs nothing once the keys are there. It also means that the
    // fallbacks used below are owned items.
    for (const char* item : {kDefaultWeapon, kDefaultEffect, kDefaultAvater}) SetUnlockItem(item);
    kWeapon.Mend(IsWeapon, kDefaultWeapon);
    kEffect.Mend(IsEffect, kDefaultEffect);
    kAvater.Mend(IsAvater, kDefaultAvater);

    // Must follow the mending, which leaves at least one key in each list; otherwise the optionals
    // could be empty here.
    SelectedWeapon = *GetSelectedWeaponItem();
    SelectedEffect = *GetSelectedEffectItem();
    SelectedAvater = GetSelectedAvaterItem();
    Log("GetSelectedWeaponItem:{}", SelectedWeapon);
    Log("GetSelectedEffectItem:{}", SelectedEffect);
    for (const std::string& look : SelectedAvater) Log("GetSelectedAvaterItem:{}", look);
}

void GameGlobal::SetUnlockItem(const std::string& name) {
    kOwned.Add(name);
}

bool GameGlobal::IsUnlockItem(const std::string& name) const {
    return kOwned.Contains(name);
}

void GameGlobal::SetSelectedWeaponItem(const std::string& name) {
    kWeapon.Add(name);
}

void GameGlobal::SetSelectedWeaponItemEx(const std::string& name) {
    // A list of one key, so GetSelectedWeaponItem returns exactly this weapon. The SelectedWeapon
    // field keeps its old value until it is refreshed.
    kWeapon.Replace({name});
}

bool GameGlobal::IsSelectedWeaponItem(const std::string& name) const {
    return kWeapon.Contains(name);
}

std::optional<std::string> GameGlobal::GetSelectedWeaponItem() const {
    return kWeapon.First();
}

void GameGlobal::ClearSelectedWeaponItem() {
    // Until something is selected again, GetSelectedWeaponItem gives nullopt. The next LoadItems
    // would put the default back.
    kWeapon.Replace({});
}

void GameGlobal::SetSelectedEffectItem(const std::string& name) {
    kEffect.Add(name);
}

void GameGlobal::SetSelectedEffectItemEx(const std::string& name) {
    kEffect.Replace({name});
}

bool GameGlobal::IsSelectedEffectItem(const std::string& name) const {
    return kEffect.Contains(name);
}

std::optional<std::string> GameGlobal::GetSelectedEffectItem() const {
    return kEffect.First();
}

void GameGlobal::ClearSelectedEffectItem() {
    kEffect.Replace({});
}

void GameGlobal::SetSelectedAvaterItem(const std::string& name) {
    kAvater.Add(name);
}

void GameGlobal::SetSelectedAvaterItemEx(const std::vector<std::string>& names) {
    kAvater.Replace(names);
}

bool GameGlobal::IsSelectedAvaterItem(const std::string& name) const {
    return kAvater.Contains(name);
}

std::vector<std::string> GameGlobal::GetSelectedAvaterItem() const {
    return kAvater.Keys();
}

void GameGlobal::ClearSelectedAvaterItem() {
    kAvater.Replace({});
}

void GameGlobal::SetWeaponLevel(const std::string& name, int level) {
    // Stored as given; the limits are applied on reading, in GetWeaponLevel.
    Store::Get().SetInt(WeaponLevelKey(name), level);
}

int GameGlobal::GetWeaponLevel(const std::string& name) const {
    // A damaged or edited save may hold any number, and each level adds shots and speed.
    const auto row = GameData::WeaponUpgradePrice.find(name);
    // A weapon without an upgrade row has a maximum of 0, so it stays at level 0 whatever is
    // stored.
    const int maxLevel = row == GameData::WeaponUpgradePrice.end() ? 0 : row->second.MaxLevel;
    return std::clamp(Store::Get().GetInt(WeaponLevelKey(name)), 0, maxLevel);
}

int GameGlobal::GetWeaponGrade(const std::string& name) const {
    const bool sharesLevel = name == "Weapon7_2" || name == "Weapon7_3" || name == "Weapon7_4";
    // Integer division: levels 0 to 4 are grade 0, and level 12 is grade 2. The shared name also
    // selects the upgrade row that limits the level.
    return GetWeaponLevel(sharesLevel ? "Weapon7_1" : name) / kLevelsPerGrade;
}

} // namespace stillpoint
