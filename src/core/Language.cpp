/*
 * Turns a text key into its English text. The table is built once, partly from a literal list and
 * partly from lists of main levels that share a goal, and Get then only searches it.
 */
#include "core/Language.h"

#include <map>

namespace stillpoint {
namespace {

std::map<std::string, std::string> MakeEnglish() {
    std::map<std::string, std::string> texts = {
        {"branch_level_0", "Eliminate all enemies before the countdown ends"},
        {"branch_level_1", "Attention! Enemies burst in dark when lights are off."},
        {"branch_level_2", "Eliminate all enemies"},
        {"branch_level_3", "Eliminate all enemies"},
        {"branch_level_4", "Eliminate all enemies"},
        {"warehouse_title_weapon", "Select a starting weapon"},
        {"warehouse_title_effect", "Select the Defeat Effect"},
        {"warehouse_title_avater", "Select the enemy appearance in next game"},
        {"Weapon0_name", "Default"},
        {"Weapon1_1_name", "Iron pipe"},
        {"Weapon1_name", "Machete"},
        {"Weapon1_2_name", "Lightsaber"},
        {"Weapon2_name", "Pistol"},
        {"Weapon3_name", "Rifle"},
        {"Weapon4_name", "Shotgun"},
        {"Weapon2_1_name", "Banknotegun"},
        {"Weapon7_1_name", "Honeycomb Candy"},
        {"Weapon7_2_name", "Honeycomb Candy"},
        {"Weapon7_3_name", "Honeycomb Candy"},
        {"Weapon7_4_name", "Honeycomb Candy"},
        {"Weapon7_name", "Darts"},
        {"Weapon7_5_name", "Dagger"},
        {"Weapon7_6_name", "Kunai"},
        {"Weapon7_7_name", "Shuriken"},
        {"Effect1_name", "Default"},
        {"Effect2_name", "Candy Defeat Effect"},
        {"Avater1_name", "Default"},
        {"Avater2_name", "Default"},
        {"Avater3_name", "Tiger Skin"},
        {"Avater4_name", "Mask Skin"},
        {"Avater5_name", "Jinglewick"},
        {"weapon_upgrade_desc_1", "Increase attack speed"},
        {"weapon_upgrade_desc_2", "Increase the quantity of bullets"},
        {"weapon_upgrade_desc_3", "Increase the quantity and power of throwing weapon"},
    };
    // Writes straight into the table, so an index listed twice would take the goal of the later
    // call. Together the four lists name each index from 0 to 32 exactly once; a new main level
    // needs its index added to one of them, or its goal comes out empty.
    const auto addGoal = [&](const char* goal, std::initializer_list<int> mainLevels) {
        // Indexes count from 0 and are not padded: 10 gives "main_level_10", the boss level.
        for (const int index : mainLevels) texts["main_level_" + std::to_string(index)] = goal;
    };
    addGoal("Eliminate all enemies.", {0, 7, 8, 9, 11, 12, 13, 14, 15, 16, 18, 20, 22, 25, 27, 28, 29, 30, 32});
    addGoal("Eliminate all enemies before the countdown ends.", {1, 2, 3, 17, 24, 26, 31});
    addGoal("Attention! Enemies burst in dark when lights are off.", {4, 5, 6, 19, 21, 23});
    addGoal("Defeat Boss.", {10});
    return texts;
}

} // namespace

std::string Language::Get(const std::string& key) {
    // Built on the first call and kept until the program ends. The language makes this
    // initialisation happen once even if several threads call at the same time.
    static const std::map<std::string, std::string> EN = MakeEnglish();
    const auto entry = EN.find(key);
    // An unknown key gives an empty text, not an error, so a misspelled key shows up only as
    // missing words on the screen. The caller gets its own copy.
    return entry == EN.end() ? "" : entry->second;
}

} // namespace stillpoint
