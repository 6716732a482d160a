// The whole length of the long street, with a side square to the east. Barrels stand on the gunners' wagons.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The south end. The farthest knife stands at 44.87, so the way north is some 83 long, not
// counting the side square.
constexpr ObjectEntry kStart{"Role", "-2.15", "0.95", "-38.04", "0", "0", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-1.07", "0.042", "-22.86", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "-1.07", "0.042", "-3.41", "0", "0", "0"};
// In the side square, like kKnife4 and kWeapon1b, all of them near 20 to the east. The street
// itself runs close to 0.
constexpr ObjectEntry kKnife3{"EnemyKnife", "21.82", "0.042", "-5.36", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "18.72", "0.042", "13.06", "0", "0", "0"};
// This knife, kKnife7, kWeapon1a and kWeapon2a have the same numbers as objects in scene 003. They
// are separate constants, so the two scenes stay alike only if both are edited.
constexpr ObjectEntry kKnife5{"EnemyKnife", "-1.07", "0.042", "27.4", "0", "0", "0"};
constexpr ObjectEntry kKnife6{"EnemyKnife", "-1.28", "0.042", "44.87", "0", "0", "0"};
constexpr ObjectEntry kKnife7{"EnemyKnife", "-1.06", "0.042", "39.8", "0", "0", "0"};
constexpr ObjectEntry kKnife8{"EnemyKnife", "12", "0.042", "-3.41", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "5.28", "1.08", "-17.76", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "-5.65", "1.12", "4.02", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "11.36", "1.15", "4.02", "0", "0", "0"};
constexpr ObjectEntry kGunner4{"EnemyGun", "-1.77", "0.122", "11.69", "0", "0", "0"};
constexpr ObjectEntry kGunner5{"EnemyGun", "-9.11", "1.04", "20.27", "0", "0", "0"};
constexpr ObjectEntry kGunner6{"EnemyGun", "4.77", "1.29", "39.539", "0", "0", "0"};
// Shares an east wagon with kGunner6, 2.18 to the south at the same height. The barrel in either
// layout stands between them, so moving the pair means moving kBoom2b and kBoom2d too.
constexpr ObjectEntry kGunner7{"EnemyGun", "4.77", "1.29", "41.72", "0", "0", "0"};
// Down in the street at 0.122, as is kGunner4. The other eight are at 0.94 or higher.
constexpr ObjectEntry kGunner8{"EnemyGun", "-0.91", "0.122", "-12.13", "0", "0", "0"};
constexpr ObjectEntry kGunner9{"EnemyGun", "-7.4", "0.94", "-9.6", "0", "0", "0"};
constexpr ObjectEntry kGunner10{"EnemyGun", "5.4", "1.04", "27", "0", "0", "0"};

constexpr ObjectEntry kWeapon1a{"Weapon1", "0", "0.194", "43.16", "0", "0", "0"};
constexpr ObjectEntry kWeapon1b{"Weapon1", "21.65", "0.6", "0", "0", "0", "0"};
// The first weapon on the way, about 8 from the start, with the nearest enemy at roughly twice
// that.
constexpr ObjectEntry kWeapon1_1{"Weapon1_1", "0.26", "0.336", "-30.45", "0", "0", "0"};
constexpr ObjectEntry kWeapon2a{"Weapon2", "0.4", "0.35", "31.716", "0", "0", "0"};
constexpr ObjectEntry kWeapon2b{"Weapon2", "0.272", "0.293", "-6.11", "0", "0", "0"};
constexpr ObjectEntry kWeapon4{"Weapon4", "-2.309", "1.158", "10.222", "0", "0", "0"};
constexpr ObjectEntry kWeapon7a{"Weapon7", "-2.723", "0.592", "19.412", "0", "0", "0"};
// A third of a unit from kWeapon7a and used in its place by kBranchRow6_1.
constexpr ObjectEntry kWeapon7b{"Weapon7", "-2.6", "0.592", "19.1", "0", "0", "0"};
// The first of four of the same kind in a line, 0.7 to 0.8 apart at the same height. Here the
// letters a to d mark copies that are all placed together, not alternatives as with kWeapon7a and
// kWeapon7b.
constexpr ObjectEntry kWeapon7_1a{"Weapon7_1", "9.62", "0.176", "13.426", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_1b{"Weapon7_1", "10.343", "0.176", "13.426", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_1c{"Weapon7_1", "11.036", "0.176", "13.426", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_1d{"Weapon7_1", "11.826", "0.176", "13.426", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_6{"Weapon7_6", "0.877", "0.585", "-13.71", "0", "0", "0"};

constexpr ObjectEntry kBoom1a{"Boom1", "-6", "1.29", "5.45", "-90", "0", "0"};
// Almost the same place as kBoom1a, and within 1.5 of kGunner2 like it. kBoom2a and kBoom2c pair
// up in the same way by kGunner5, and kBoom2b and kBoom2d by kGunner6 and kGunner7. kBranchRow6_0
// takes 1a, 2a and 2b, kBranchRow6_1 takes 1b, 2c and 2d; mixing them could put two barrels into
// one.
constexpr ObjectEntry kBoom1b{"Boom1", "-5.8", "1.35", "5.3", "-90", "0", "0"};
constexpr ObjectEntry kBoom2a{"Boom2", "-9.37", "1.62", "21.64", "-90", "0", "0"};
constexpr ObjectEntry kBoom2b{"Boom2", "4.7", "1.58", "40.76", "-90", "0", "0"};
constexpr ObjectEntry kBoom2c{"Boom2", "-9.2", "1.58", "21.8", "-90", "0", "0"};
constexpr ObjectEntry kBoom2d{"Boom2", "5.2", "1.62", "40.65", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kBranchRow6_0{
    kStart,
    kKnife1, kGunner1, kGunner2, kKnife2, kKnife3, kKnife4, kGunner3, kGunner4, kKnife5, kKnife6, kKnife7, kGunner5,
    kGunner6, kGunner7,
    kBoom2a, kBoom2b, kBoom1a, kWeapon7a, kWeapon2a, kWeapon1a, kWeapon7_6, kWeapon1_1, kWeapon2b, kWeapon1b,
    kWeapon7_1a, kWeapon7_1b, kWeapon7_1c, kWeapon7_1d, kWeapon4,
};

// The fourteen enemies of kBranchRow6_0 and four more: kGunner8, kGunner9, kGunner10 and kKnife8.
// Three of the four stand south of 0, so the first half of the way gets harder. The three barrels
// and kWeapon7b are the shifted ones, and the other weapons are the same. Only kBranchRow6_0 is in
// the main table, as row 20, so the extra enemies do not reach level 21.
constinit const Entries kBranchRow6_1{
    kStart,
    kKnife1, kGunner1, kGunner8, kGunner9, kGunner2, kGunner10, kKnife2, kKnife8, kKnife3, kKnife4, kGunner3, kGunner4,
    kKnife5, kKnife6, kKnife7, kGunner5, kGunner6, kGunner7,
    kBoom2c, kBoom2d, kBoom1b, kWeapon7b, kWeapon2a, kWeapon1a, kWeapon7_6, kWeapon1_1, kWeapon2b, kWeapon1b,
    kWeapon7_1a, kWeapon7_1b, kWeapon7_1c, kWeapon7_1d, kWeapon4,
};
// clang-format on

} // namespace stillpoint::layouts
