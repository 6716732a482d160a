// A straight street, fought northward against the clock. The gunners stand on wagons to either side.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The first number grows to the east, the second is height and the third grows to the north: the
// player starts at -38.53 and the nearest knife waits at -24.5.
constexpr ObjectEntry kStart{"Role", "-0.97", "1.149", "-38.53", "0", "0", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-1.2", "0.044", "-24.5", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "2.4", "0.08", "-19.6", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "0.06", "0.08", "-2.93", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-1.54", "0.08", "-11.98", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "7.42", "1.02", "-18.92", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "-11.22", "1.01", "-5.22", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "7.85", "1", "-16.71", "0", "0", "0"};
// Only 0.21 from kGunner1, so a layout takes one or the other: kBranchRow3_0 has kGunner1,
// kBranchRow3_1 this one.
constexpr ObjectEntry kGunner4{"EnemyGun", "7.42", "1", "-18.71", "0", "0", "0"};

constexpr ObjectEntry kWeapon2a{"Weapon2", "-0.2", "0.7", "-34.63", "0", "0", "0"};
constexpr ObjectEntry kWeapon2b{"Weapon2", "-1.9", "0.216076", "-15.2", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "-2.93", "0.246076", "-31.591", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_4{"Weapon7_4", "1.3", "0.25", "-28.4", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_7{"Weapon7_7", "-3.124", "0.515", "-11.51", "0", "0", "0"};

// Stands between kGunner3 at -16.71 and kGunner4 at -18.71, and is placed only where both of them
// are.
constexpr ObjectEntry kBoom2{"Boom2", "8.43", "1.49", "-18.21", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow4{
    kStart,
    kKnife1, kKnife2, kKnife3,
    kWeapon7_4, kWeapon2a, kWeapon2b,
};

// The extern in Layouts.h gives a layout external linkage, which a const at namespace scope would
// otherwise lack; constinit has it ready before any code that builds a level table runs.
constinit const Entries kBranchRow3_0{
    kStart,
    kKnife1, kKnife2, kKnife3, kGunner1, kGunner2,
    kWeapon7_4, kWeapon7_3, kWeapon2a, kWeapon7_7,
};

// Row 34 of the main table plays this layout too, so a change here reaches both.
constinit const Entries kBranchRow3_1{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kGunner3, kGunner4,
    kWeapon7_4, kWeapon2a, kBoom2,
};
// clang-format on

} // namespace stillpoint::layouts
