// Two garden walks, north and south, joined by a lawn. Each walk has a start with a weapon just ahead of it.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// Faces east. The weapon at x -7 lies about 3 ahead and 1 to the south.
constexpr ObjectEntry kStart1{"Role", "-10.112", "1", "30.02", "0", "90", "0"};
// For kBranchRow1_2 alone. It faces west, with kWeapon1_1b about 3 ahead.
constexpr ObjectEntry kStart2{"Role", "12.172", "1", "-0.186", "0", "-90", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "0.2", "0.32", "27.6", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "3.6", "0.32", "17.2", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "-1.8", "0.32", "11.6", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "2.2", "0.32", "1.6", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "2.6", "0.32", "31.2", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "6.8", "0.32", "22.4", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "-3.4", "0.32", "15.6", "0", "0", "0"};
constexpr ObjectEntry kGunner4{"EnemyGun", "-2.8", "0.32", "-1.2", "0", "0", "0"};
constexpr ObjectEntry kGunner5{"EnemyGun", "6.4", "0.32", "11.8", "0", "0", "0"};
constexpr ObjectEntry kGunner6{"EnemyGun", "-3.8", "0.32", "22.6", "0", "0", "0"};

// Only 0.1 from kWeapon2, so a row that begins at kStart1 takes one of the two.
constexpr ObjectEntry kWeapon1_1a{"Weapon1_1", "-7", "0.96", "29.1", "0", "0", "0"};
// The entries ending in b go with kStart2 and those ending in a with kStart1, so that each end has
// its own copy.
constexpr ObjectEntry kWeapon1_1b{"Weapon1_1", "9.2", "0.96", "0.8", "0", "0", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "-7", "0.96", "29", "0", "0", "90"};
constexpr ObjectEntry kWeapon3a{"Weapon3", "5.4", "0.96", "27.2", "0", "0", "0"};
constexpr ObjectEntry kWeapon3b{"Weapon3", "6.6", "0.96", "5.4", "0", "0", "0"};
constexpr ObjectEntry kWeapon7{"Weapon7", "-3.6", "0.96", "32.2", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_6{"Weapon7_6", "1.6", "0.47", "20.6", "0", "0", "0"};
// Only 0.2 from kWeapon7, whose place it takes in kBranchRow1_0.
constexpr ObjectEntry kWeapon7_7{"Weapon7_7", "-3.6", "0.96", "32.4", "0", "0", "0"};

// Stands between kKnife4 and kGunner4, 3.1 from one and 2.6 from the other, in the one row that
// has them. kBoom2 is placed in the same way by kKnife3 and kGunner3.
constexpr ObjectEntry kBoom1{"Boom1", "-0.6", "0.64", "0.2", "-90", "0", "0"};
constexpr ObjectEntry kBoom2{"Boom2", "-1.2", "0.82", "14.2", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow2{
    kStart1,
    kGunner1, kGunner2,
    kWeapon2, kWeapon7,
};

constinit const Entries kBranchRow1_0{
    kStart1,
    kKnife1, kKnife2, kGunner1, kGunner2,
    kWeapon2, kWeapon7_7,
};

constinit const Entries kBranchRow1_1{
    kStart1,
    kKnife1, kKnife2, kKnife3, kGunner1, kGunner2, kGunner3,
    kWeapon1_1a, kWeapon3a, kBoom2,
};

// Runs from south to north, so kGunner1, close to the other start, is here the farthest enemy,
// some 33 away. kKnife1 is left out.
constinit const Entries kBranchRow1_2{
    kStart2,
    kKnife2, kKnife3, kKnife4, kGunner1, kGunner2, kGunner3, kGunner4, kGunner5, kGunner6,
    kWeapon1_1b, kWeapon3b, kWeapon7_6, kBoom1,
};
// clang-format on

} // namespace stillpoint::layouts
