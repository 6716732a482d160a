// A long workshop split by a counter. Most enemies wait behind it, round the barrels.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// Start, first knife and several weapons have the same numbers as in scene 000, but as separate
// constants, so moving them here does not move them there.
constexpr ObjectEntry kStart{"Role", "5.06", "1.5", "-2.527", "0", "-85.97", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-5.33", "0.57", "-2.83", "0", "0", "0"};
// The one enemy east of -5, and so the one on the player's side; the others are at -5.33 or
// beyond.
constexpr ObjectEntry kKnife2{"EnemyKnife", "-3.2", "0.57", "4.6", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "-9.4", "0.57", "2.4", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-14.6", "0.57", "-3.2", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "-11.6", "0.57", "4.6", "0", "0", "0"};
constexpr ObjectEntry kKnife6{"EnemyKnife", "-8.2", "0.57", "5.2", "0", "0", "0"};
constexpr ObjectEntry kKnife7{"EnemyKnife", "-14.4", "0.57", "0.9", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "-10.2", "0.57", "-3.5", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "-16.83", "0.57", "2.8", "0", "0", "0"};

constexpr ObjectEntry kWeapon1a{"Weapon1", "2.312", "1.222", "-1.338", "0", "0", "0"};
constexpr ObjectEntry kWeapon1b{"Weapon1", "-5.182", "1.222", "0.826", "0", "0", "0"};
// Low down, at 0.537 where the counter weapons are at 1.1 or more, and turned by all three angles.
// Its place and angles go together.
constexpr ObjectEntry kWeapon1_1{"Weapon1_1", "-13.34231", "0.536661", "6.021", "-2.693", "5.643", "-86.211"};
constexpr ObjectEntry kWeapon2{"Weapon2", "-12.312", "1.183", "-1.217", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_1{"Weapon7_1", "-5.333", "1.135", "-1.043", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_2{"Weapon7_2", "-5.333", "1.135", "0.661", "90", "0", "0"};
// Has the place of kWeapon7_1, as kWeapon7_4 has that of kWeapon7_2. A layout may take one for
// each spot: kBranchRow10_1 has this one and kWeapon7_4.
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "-5.333", "1.135", "-1.043", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_4{"Weapon7_4", "-5.333", "1.135", "0.661", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_5{"Weapon7_5", "2.95", "1.222", "-0.7", "0", "0", "0"};
// Within 0.3 of the spot shared by kWeapon7_1 and kWeapon7_3, so it goes only into kBranchRow10_0,
// which has neither. kBranchRow10_1 has kWeapon7_3 and takes kWeapon7_6b instead, well away on the
// near side.
constexpr ObjectEntry kWeapon7_6a{"Weapon7_6", "-5.067183", "1.351947", "-1.184949", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_6b{"Weapon7_6", "-0.8", "0.72", "2.4", "0", "0", "0"};

// Stands among kKnife3, kKnife5 and kKnife6, each about 2 away. kBoom2 is farther west, between
// kKnife4 and kKnife7.
constexpr ObjectEntry kBoom1{"Boom1", "-9.9", "0.89", "4", "-90", "0", "0"};
constexpr ObjectEntry kBoom2{"Boom2", "-15.8", "1.07", "-0.9", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow11{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kGunner1,
    kWeapon1a, kWeapon2, kWeapon1b, kWeapon7_1, kWeapon7_5,
};

// Adds a fifth knife, a second gunner and the first barrel to kMainRow11. It is also main row 21,
// level 22.
constinit const Entries kBranchRow10_0{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kGunner1, kGunner2,
    kWeapon1a, kWeapon2, kWeapon1b, kBoom1, kWeapon7_6a, kWeapon7_2, kWeapon1_1,
};

// Every enemy of the scene, nine in all, and both barrels.
constinit const Entries kBranchRow10_1{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kKnife6, kKnife7, kGunner1, kGunner2,
    kWeapon1a, kWeapon2, kWeapon1b, kBoom1, kBoom2, kWeapon7_3, kWeapon7_6b, kWeapon7_4,
};
// clang-format on

} // namespace stillpoint::layouts
