// A yard between two rows of weapons, under the gunners' galleries. Enemies arrive in waves in the order listed.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// West of most of the yard and turned about 90, so the player looks east between the two rows of
// weapons.
constexpr ObjectEntry kStart{"Role", "-5.68", "0.73", "-2.02", "-4.68", "89.638", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "12.11", "0.37", "-2.95", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "4.18", "0.37", "-6.62", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "-1.64", "0.37", "3.02", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-0.55", "0.37", "-2.69", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "12.11", "0.37", "-0.78", "0", "0", "0"};
constexpr ObjectEntry kKnife6{"EnemyKnife", "4.45", "0.37", "0.76", "0", "0", "0"};
constexpr ObjectEntry kKnife7{"EnemyKnife", "4.18", "0.37", "-1.47", "0", "0", "0"};
constexpr ObjectEntry kKnife8{"EnemyKnife", "-5.79", "0.37", "0.17", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "2.506", "1.947", "8.482", "0", "0", "0"};
// The lowest of the four gunners, at 1.11 where the others stand at 1.947, and found only in
// kBranchRow9_1.
constexpr ObjectEntry kGunner2{"EnemyGun", "6.77", "1.11", "-8.4", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "-5.36", "1.947", "-10.292", "0", "0", "0"};
constexpr ObjectEntry kGunner4{"EnemyGun", "2.69", "1.947", "-10.292", "0", "0", "0"};

// The eight weapons form four facing pairs, one row near 4.5 to the north and one near -6.4 to the
// south, with the pairs about 4 apart from west to east. This one faces kWeapon7_3. All three
// layouts place all eight, so a weapon moved here moves in each.
constexpr ObjectEntry kWeapon1{"Weapon1", "-5.591", "0.754", "4.539", "0", "0", "0"};
constexpr ObjectEntry kWeapon1_1{"Weapon1_1", "2.36", "0.773", "-6.408", "0", "0", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "-1.698", "0.692", "-6.646", "0", "0", "0"};
constexpr ObjectEntry kWeapon3{"Weapon3", "6.311", "0.795", "4.65", "-90", "0", "0"};
constexpr ObjectEntry kWeapon7{"Weapon7", "-1.894", "0.75", "4.415", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "-5.512", "0.772", "-6.214", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_5{"Weapon7_5", "2.397", "0.737", "4.408", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_7{"Weapon7_7", "6.342", "0.738", "-6.408", "0", "0", "0"};

constexpr ObjectEntry kBoom1a{"Boom1", "4.57", "0.3", "-0.95", "-90", "0", "0"};
// About half a unit from kBoom1a and placed along with it each time. Only the other is turned by
// -90, so the two do not lie alike.
constexpr ObjectEntry kBoom1b{"Boom1", "4.99", "0.3", "-0.63", "0", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow9{
    kStart,
    kGunner1, kKnife5, kKnife1, kGunner3, kKnife2, kKnife3, kKnife7, kKnife8,
    kWeapon1, kWeapon1_1, kWeapon2, kWeapon3, kWeapon7, kWeapon7_3, kWeapon7_5, kWeapon7_7, kBoom1a, kBoom1b,
};

// The enemies of kMainRow9 with kGunner4 put in seventh. That moves kKnife7 and kKnife8 back one
// place, to eighth and ninth, which can shift the wave they come in.
constinit const Entries kBranchRow9_0{
    kStart,
    kGunner1, kKnife5, kKnife1, kGunner3, kKnife2, kKnife3, kGunner4, kKnife7, kKnife8,
    kWeapon1, kWeapon1_1, kWeapon2, kWeapon3, kWeapon7, kWeapon7_3, kWeapon7_5, kWeapon7_7, kBoom1a, kBoom1b,
};

// All twelve enemies of the scene, with two knives after each gunner. The second and third to
// arrive are kKnife1 and kKnife2, where the shorter layouts have kKnife5 and kKnife1. Main row 22
// plays this layout too, as level 23, so a change to its order reaches both.
constinit const Entries kBranchRow9_1{
    kStart,
    kGunner1, kKnife1, kKnife2, kGunner2, kKnife3, kKnife4, kGunner3, kKnife5, kKnife6, kGunner4, kKnife7, kKnife8,
    kWeapon1, kWeapon1_1, kWeapon2, kWeapon3, kWeapon7, kWeapon7_3, kWeapon7_5, kWeapon7_7, kBoom1a, kBoom1b,
};
// clang-format on

} // namespace stillpoint::layouts
