// A square garden round a fountain, entered from the south or the east. The barrel stands among the knives.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

constexpr ObjectEntry kStart1{"Role", "0.317", "1", "-4.991", "0", "0", "0"};
// The east entrance, facing west, for kBranchRow2_1 alone. kWeapon7 lies 3.2 from it, much as
// kWeapon1 lies 3.1 from kStart1, so either start has a weapon close by.
constexpr ObjectEntry kStart2{"Role", "6.769", "1", "-0.668", "0", "-90", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-4", "0.32", "3.8", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "4.2", "0.32", "7.2", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "-7", "0.32", "7.4", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-2.6", "0.32", "8.2", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "6.6", "0.32", "10.2", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "4", "0.32", "10.8", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "-8.6", "0.32", "2.8", "0", "0", "0"};

constexpr ObjectEntry kWeapon1{"Weapon1", "1.6", "0.96", "-2.2", "90", "0", "0"};
constexpr ObjectEntry kWeapon3{"Weapon3", "-3.4", "0.96", "-2.6", "0", "0", "0"};
constexpr ObjectEntry kWeapon7{"Weapon7", "4.8", "0.96", "1.8", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_5{"Weapon7_5", "-7.2", "0.47", "0.2", "0", "0", "0"};

// Within 2.7 of kKnife1, kKnife3 and kKnife4, so moving the barrel or one of them changes who
// stands near it.
constexpr ObjectEntry kBoom1{"Boom1", "-4.6", "0.64", "6.4", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow3{
    kStart1,
    kKnife1, kKnife2, kGunner1,
    kWeapon1, kWeapon3,
};

// Five knives and no gunner. Both branch rows share their weapons and barrel, and differ in start
// and enemies.
constinit const Entries kBranchRow2_0{
    kStart1,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5,
    kWeapon1, kWeapon3, kWeapon7, kWeapon7_5, kBoom1,
};

// Both gunners replace three of the knives; kKnife1 and kKnife4 stay by the barrel.
constinit const Entries kBranchRow2_1{
    kStart2,
    kKnife1, kKnife4, kGunner1, kGunner2,
    kWeapon1, kWeapon3, kWeapon7, kWeapon7_5, kBoom1,
};
// clang-format on

} // namespace stillpoint::layouts
