// The north end of the long street: knives come down the middle while gunners cover them from the wagons.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// Every enemy is north of this point, the nearest being kKnife1 about 12 away.
constexpr ObjectEntry kStart{"Role", "-2.15", "0.95", "15.72", "0", "0", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-1.07", "0.042", "27.4", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "-3.2", "0.042", "44.87", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "-1.06", "0.042", "39.8", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "2.6", "0.042", "35.6", "0", "0", "0"};
// Stands in for kKnife2 in kBranchRow5_1: equally far north, but 1.68 nearer the middle of the
// street.
constexpr ObjectEntry kKnife5{"EnemyKnife", "-1.52", "0.042", "44.87", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "-9.61", "1.09", "29.96", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "6.41", "1.02", "43.78", "0", "0", "0"};
// The place of kGunner1, 0.05 lower. Only one of the two may be in a layout.
constexpr ObjectEntry kGunner3{"EnemyGun", "-9.61", "1.04", "29.96", "0", "0", "0"};
constexpr ObjectEntry kGunner4{"EnemyGun", "6.19", "1.2", "29.96", "0", "0", "0"};
// Shares the west wagon with kGunner3, 1.58 to the south at the same height, so the two need to
// move together.
constexpr ObjectEntry kGunner5{"EnemyGun", "-9.61", "1.04", "28.38", "0", "0", "0"};

constexpr ObjectEntry kWeapon1{"Weapon1", "0", "0.194", "43.16", "0", "0", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "0.4", "0.35", "31.716", "0", "0", "0"};
constexpr ObjectEntry kWeapon3{"Weapon3", "6.3", "1.84", "31.6", "0", "0", "0"};
constexpr ObjectEntry kWeapon7{"Weapon7", "-2.806", "0.2", "19.4082", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "0.4", "0.68", "21.6", "0", "0", "0"};

// On the west wagon, 1.31 north of kGunner1 and kGunner3. Each layout has one of those gunners,
// and so each has the barrel.
constexpr ObjectEntry kBoom2{"Boom2", "-10.07", "1.54", "31.27", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow6{
    kStart,
    kKnife1, kKnife2, kKnife3, kGunner1,
    kBoom2, kWeapon7, kWeapon2, kWeapon1,
};

// Also main row 29, level 30; an edit changes that level along with the branch row.
constinit const Entries kBranchRow5_0{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kGunner1, kGunner2,
    kBoom2, kWeapon7, kWeapon3, kWeapon1, kWeapon7_3,
};

// Two gunners on the west wagon and one straight across from them, at 29.96 like kGunner3, where
// kBranchRow5_0 has one to a side. Its pickups are the same as in that layout.
constinit const Entries kBranchRow5_1{
    kStart,
    kKnife1, kKnife5, kKnife3, kKnife4, kGunner3, kGunner4, kGunner5,
    kBoom2, kWeapon7, kWeapon3, kWeapon1, kWeapon7_3,
};
// clang-format on

} // namespace stillpoint::layouts
