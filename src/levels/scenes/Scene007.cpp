// The clock square: the player has to cross all of it to reach the boss.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The boss is exactly 40 to the north, from -25.04 to 14.96, and the knives stand in the stretch
// between.
constexpr ObjectEntry kStart{"Role", "-2.57", "0.95", "-25.04", "-13.995", "0", "-0.973"};
constexpr ObjectEntry kBoss{"Girl", "0.54", "0", "14.96", "0", "0", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "0.22", "0.084", "-12.16", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "9.75", "0.084", "-19.68", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "-6.02", "0.084", "-12.06", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-8.64", "0.084", "-1.42", "0", "0", "0"};

// Turned by 180 to face south, toward the oncoming player; the boss is about 4 behind. The knives
// have no turn.
constexpr ObjectEntry kGunner{"EnemyGun", "5.18", "0.087", "10.74", "0", "180", "0"};

constexpr ObjectEntry kWeapon1{"Weapon1", "-14.77", "0.114", "0", "0", "0", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "0", "0.319", "-9.88", "0", "0", "0"};
constexpr ObjectEntry kWeapon3a{"Weapon3", "14.656", "1.265", "-12.02", "0", "0", "0"};
// In line with kWeapon3a on the east side, 18.65 farther north. Both are placed, so the letters
// mark two copies and not a choice.
constexpr ObjectEntry kWeapon3b{"Weapon3", "14.656", "1.265", "6.63", "0", "0", "0"};
// The nearest weapon to the start, about 4 ahead, while the nearest enemy is some 13 away.
constexpr ObjectEntry kWeapon7_1{"Weapon7_1", "-2.85", "0.43", "-21.1", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_5{"Weapon7_5", "-4.711", "0.234", "10.621", "0", "0", "0"};

constexpr ObjectEntry kBoom1{"Boom1", "-26.321", "0.368", "-8.53", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow10{
    kStart, kBoss,
    kGunner, kKnife1, kKnife2, kKnife3, kKnife4,
    kWeapon7_1, kWeapon1, kWeapon2, kWeapon3a, kWeapon3b, kWeapon7_5, kBoom1,
};
// clang-format on

} // namespace stillpoint::layouts
