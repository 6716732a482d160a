// A wide roof with gunners along its far edges and a terrace to the north.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The player starts at the west edge of the roof, and every enemy stands at a greater x, so the
// whole fight lies to the east. The weapons between them are gathered at a few spots, and the five
// tables differ mostly in which enemies stand ahead and which weapon is put at each spot.
constexpr ObjectEntry kStart{"Role", "-24.392", "4.63", "0.35", "0", "86.86", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-15.4", "3.771", "3.2", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "-16.2", "3.771", "-6.2", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "-10.2", "3.771", "-3.8", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-18.6", "3.771", "-11.2", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "-9.4", "3.771", "5.8", "0", "0", "0"};
// kKnife6 and kKnife7 take over from kKnife4 and kKnife5, which only kBranchRow13_0 uses. The
// change matters beside kGunner4: kKnife5 would stand about 2.2 from him, while kKnife7 stands
// about 4.6 away.
constexpr ObjectEntry kKnife6{"EnemyKnife", "-21.4", "3.771", "-10.4", "0", "0", "0"};
constexpr ObjectEntry kKnife7{"EnemyKnife", "-11.8", "3.771", "5.4", "0", "0", "0"};
constexpr ObjectEntry kKnife8{"EnemyKnife", "-12.8", "3.771", "-8.8", "0", "0", "0"};
constexpr ObjectEntry kKnife9{"EnemyKnife", "-8.6", "3.771", "2.6", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "-6.467", "3.771", "-0.4", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "-9.2", "3.771", "-10.6", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "-14.8", "3.771", "-13.46", "0", "0", "0"};
constexpr ObjectEntry kGunner4{"EnemyGun", "-7.2", "3.771", "6", "0", "0", "0"};
// This gunner and kGunner6 stand on the terrace, about 2.8 above the roof where the others are.
// Only kBranchRow13_3 lists them.
constexpr ObjectEntry kGunner5{"EnemyGun", "-7.65", "6.6", "11.07", "0", "0", "0"};
constexpr ObjectEntry kGunner6{"EnemyGun", "-13.71", "6.6", "11.07", "0", "0", "0"};

constexpr ObjectEntry kWeapon1{"Weapon1", "-18.95", "4.522", "0.291", "0", "90", "0"};
constexpr ObjectEntry kWeapon1_1{"Weapon1_1", "-17.4", "3.92", "-8.8", "0", "0", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "-25.52", "4.42", "-3.6", "0", "0", "0"};
constexpr ObjectEntry kWeapon3a{"Weapon3", "-21.6", "4.42", "4.4", "0", "0", "0"};
// Lies 0.2 from kWeapon2, so the two are alternatives: the first three tables list kWeapon2 and
// the last two list this one.
constexpr ObjectEntry kWeapon3b{"Weapon3", "-25.5", "4.42", "-3.8", "0", "0", "0"};
// One of six places along x -13.42. Where a table uses two of them they are well apart in z:
// kMainRow14 pairs -0.9 with -1.9, and kBranchRow13_2 pairs -1.5 with -0.7.
constexpr ObjectEntry kWeapon4a{"Weapon4", "-13.42", "4.66", "-1.5", "0", "90", "0"};
// The places at x -20.12 form two spots, one near z -1.2 and one near z -2.4. A table puts at most
// one weapon on each; neighbours within a spot are as little as 0.1 apart and would overlap if
// listed together.
constexpr ObjectEntry kWeapon4b{"Weapon4", "-20.12", "4.7", "-2.2", "-90", "0", "0"};
constexpr ObjectEntry kWeapon7{"Weapon7", "-20.12", "4.69", "-2.3", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_1{"Weapon7_1", "-20.12", "4.69", "-1.2", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_2a{"Weapon7_2", "-20.12", "4.69", "-1.3", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_2b{"Weapon7_2", "-13.42", "4.6549", "-1.37", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "-20.12", "4.69", "-2.4", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_4a{"Weapon7_4", "-20.12", "4.693", "-1.117", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_4b{"Weapon7_4", "-20.12", "4.693", "-2.528", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_5a{"Weapon7_5", "-13.42", "4.66", "-0.9", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_5b{"Weapon7_5", "-13.42", "4.66", "-1.9", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_5c{"Weapon7_5", "-13.42", "4.66", "-0.7", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_6{"Weapon7_6", "-13.42", "4.66", "-1.2", "90", "0", "0"};

constexpr ObjectEntry kBoom2a{"Boom2", "-11.4", "4.27", "-10.4", "-90", "0", "0"};
constexpr ObjectEntry kBoom2b{"Boom2", "-9.6", "4.27", "4.2", "-90", "0", "0"};
constexpr ObjectEntry kBoom2c{"Boom2", "-8.4", "4.27", "-2.2", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow14{
    kStart,
    kKnife1, kKnife2, kKnife3, kGunner1, kGunner2, kGunner3,
    kWeapon1, kWeapon2, kWeapon3a, kWeapon7_5a, kWeapon7_5b, kWeapon7_4a, kWeapon7_4b,
};

// Eight enemies, and the first table of this scene with a barrel. The next two tables have one
// barrel each as well, in a different place each time.
constinit const Entries kBranchRow13_0{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kGunner1, kGunner2, kGunner3,
    kWeapon1, kWeapon2, kWeapon3a, kBoom2a, kWeapon7_1, kWeapon7_3, kWeapon7_6,
};

constinit const Entries kBranchRow13_1{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife6, kKnife7, kGunner1, kGunner2, kGunner3, kGunner4,
    kWeapon1, kWeapon2, kWeapon3a, kBoom2b, kWeapon1_1, kWeapon7, kWeapon7_2a, kWeapon7_5c,
};

constinit const Entries kBranchRow13_2{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife6, kKnife7, kKnife8, kKnife9, kGunner1, kGunner2, kGunner3, kGunner4,
    kWeapon1, kWeapon3a, kWeapon3b, kBoom2c, kWeapon4a, kWeapon1_1, kWeapon7_4a, kWeapon7_5c,
};

// Thirteen enemies, with all three barrels at once and gunners on two levels.
constinit const Entries kBranchRow13_3{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife6, kKnife7, kKnife8, kKnife9, kGunner1, kGunner2, kGunner3, kGunner4, kGunner5,
    kGunner6,
    kWeapon1, kWeapon3a, kWeapon3b, kBoom2a, kBoom2b, kBoom2c, kWeapon7_2b, kWeapon4b, kWeapon1_1, kWeapon7_1,
};
// clang-format on

} // namespace stillpoint::layouts
