// A depot yard. Enemies arrive in waves in the order listed; the gunners hold the loading stage at its east end.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The numbers are those of the start in scene 006, but each file has its own constant, so moving
// one leaves the other where it is.
constexpr ObjectEntry kStart{"Role", "-5.68", "0.73", "-2.02", "-4.68", "89.638", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-1.46", "0.07", "5.28", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "4.69", "0.07", "-6.94", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "7.99", "0.07", "4.99", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "10.2", "0.07", "-5.4", "0", "0", "0"};
// Comes sixth in kBranchRow7_1, where kBranchRow7_0 has kKnife4; the five enemies before it are
// the same in both.
constexpr ObjectEntry kKnife5{"EnemyKnife", "9.6", "0.07", "-1.4", "0", "0", "0"};
// The height of 0.358 puts this knife and kKnife7 on the loading stage, beside the gunners at 14.
// The other knives are at 0.07, down in the yard.
constexpr ObjectEntry kKnife6{"EnemyKnife", "13.8", "0.358", "-5.6", "0", "0", "0"};
constexpr ObjectEntry kKnife7{"EnemyKnife", "13.8", "0.358", "3", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "14", "0.439", "-3.02", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "14", "0.439", "0.321", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "5.6", "0.11", "6", "0", "0", "0"};

constexpr ObjectEntry kWeapon1{"Weapon1", "-2.8", "0.72", "-0.2", "0", "0", "0"};
constexpr ObjectEntry kWeapon1_1{"Weapon1_1", "3.055", "0.71", "4.557", "0", "0", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "1.4", "0.72", "-7.59", "0", "0", "0"};
constexpr ObjectEntry kWeapon3{"Weapon3", "3.4", "0.97", "-1.2", "0", "0", "0"};
// Lies 0.2 from kWeapon1, and kWeapon7_3b lies 0.39 from kWeapon2. Each layout takes one of either
// pair: kBranchRow7_0 has this one and kWeapon2, kBranchRow7_1 the other two.
constexpr ObjectEntry kWeapon7_3a{"Weapon7_3", "-2.8", "0.72", "-0.4", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_3b{"Weapon7_3", "1.4", "0.72", "-7.2", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_5{"Weapon7_5", "-7.973", "0.75", "1.2", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_6{"Weapon7_6", "-5.168", "0.811", "-6.153", "0", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kBranchRow7_0{
    kStart,
    kGunner1, kKnife1, kKnife2, kGunner2, kKnife3, kKnife4,
    kWeapon7_3a, kWeapon7_5, kWeapon1_1, kWeapon2,
};

// Adds a third group of one gunner and two knives to the two groups before it. The list is the
// order of arrival, so sorting it by name would change who comes when. Main row 26 plays it too,
// as level 27.
constinit const Entries kBranchRow7_1{
    kStart,
    kGunner1, kKnife1, kKnife2, kGunner2, kKnife3, kKnife5, kGunner3, kKnife6, kKnife7,
    kWeapon1, kWeapon7_6, kWeapon7_3b, kWeapon3,
};
// clang-format on

} // namespace stillpoint::layouts
