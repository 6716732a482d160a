/*
 * Rewrites a live layout into the older form and applies a list of differences on the way. Drop,
 * Replace and AddBefore build the differences. Follow walks the live entries once, puts in the
 * legacy entries due at each index and passes the kept ones through AppendConverted.
 */
#include "levels/legacy/LegacyLayout.h"

#include <map>

namespace stillpoint::legacy {
namespace {

/// The entry with its kind written as an id. Id 11 has no kind of its own, and "Role" and "Girl" have no id.
void AppendConverted(LegacyLayout& layout, ObjectEntry entry) {
    static const std::map<std::string_view, std::string_view> kindIds{
        {"Boom1", "0"},      {"EnemyKnife", "1"}, {"Boom2", "2"},      {"EnemyGun", "3"},   {"Weapon1", "4"},
        {"Weapon2", "5"},    {"Weapon3", "6"},    {"Weapon7_1", "7"},  {"Weapon7_2", "8"},  {"Weapon7_3", "9"},
        {"Weapon7_4", "10"}, {"Weapon7_6", "12"}, {"Weapon7_7", "13"}, {"Weapon1_1", "14"}, {"Weapon4", "15"},
        {"Weapon7_5", "16"}, {"Weapon7", "17"},
    };
    if (const auto id = kindIds.find(entry.Kind); id != kindIds.end()) {
        entry.Kind = id->second;
        layout.push_back(entry);
    }
}

} // namespace

Difference Drop(std::size_t index) {
    return {index, {}, false};
}

Difference Replace(std::size_t index, const ObjectEntry& entry) {
    return {index, {entry}, false};
}

Difference AddBefore(std::size_t index, const LegacyLayout& entries) {
    return {index, entries, true};
}

LegacyLayout Follow(Layout live, const std::vector<Difference>& differences) {
    LegacyLayout layout;
    // Runs one index past the end so that entries can be added there; an index beyond that has no
    // effect.
    for (std::size_t index = 0; index <= live.size(); ++index) {
        bool keep = index < live.size();
        for (const Difference& difference : differences) {
            if (difference.Index == index) {
                // Copied as they are, so their kinds must already be ids. Several differences at
                // one index add up in list order, and one that drops the live entry wins.
                layout.insert(layout.end(), difference.Entries.begin(), difference.Entries.end());
                keep = keep && difference.KeepsLiveEntry;
            }
        }
        if (keep) {
            AppendConverted(layout, live[index]);
        }
    }
    return layout;
}

} // namespace stillpoint::legacy
