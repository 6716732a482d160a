// A tight shed with few weapons: the gunners line its north wall, and their guns are there for the taking.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// Lies about 2.2 from the nearest of the weapons on the south side, kWeapon7_1, so this player can
// arm himself at once in kBranchRow17_1.
constexpr ObjectEntry kStart1{"Role", "4.97", "1.16", "-5.04", "0", "-13.63", "0"};
// Used by kMainRow33 alone. The south-side weapons are now almost 7 units or more away, and
// kWeapon3, about 5 units off, is the nearest.
constexpr ObjectEntry kStart2{"Role", "-5.174", "1.16", "-3.832", "0", "35.504", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "0.6", "0.44", "2.2", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "-3.4", "0.44", "3.4", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "4.6", "0.44", "4", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-3", "0.44", "0.2", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "-4.09", "0.44", "-3.78", "0", "0", "0"};
// Stands in for kKnife5 when the player begins at kStart2. kKnife5 would be only about 1.1 from
// that start; this place, further east, is about 2.7 from it.
constexpr ObjectEntry kKnife6{"EnemyKnife", "-2.457", "0.44", "-3.78", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "-6.12", "0.44", "4.8", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "1.8", "0.44", "6.29", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "6.559", "0.44", "5.8", "0", "0", "0"};
// With kGunner5 this fills the gap along the north wall between kGunner1 and kGunner2. Both appear
// only in the two tables with nine enemies.
constexpr ObjectEntry kGunner4{"EnemyGun", "-1.4", "0.44", "6", "0", "0", "0"};
constexpr ObjectEntry kGunner5{"EnemyGun", "-4.2", "0.44", "6.1", "0", "0", "0"};

constexpr ObjectEntry kWeapon1_1{"Weapon1_1", "2.5", "0.9", "-4.3", "0", "0", "0"};
constexpr ObjectEntry kWeapon3{"Weapon3", "-0.4", "1.336", "-1.8", "-90", "0", "0"};
// kWeapon7_1 to kWeapon7_4 form a row with the same height and z, between 0.3 and 0.45 apart.
// kWeapon1_1 and kWeapon7_6 lie in the same stretch, so they are listed only in tables without the
// row.
constexpr ObjectEntry kWeapon7_1{"Weapon7_1", "2.829", "0.886", "-4.465", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_2{"Weapon7_2", "2.501", "0.886", "-4.465", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "2.09", "0.886", "-4.465", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_4{"Weapon7_4", "1.648", "0.886", "-4.465", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_6{"Weapon7_6", "2.197", "0.97", "-4.184", "90", "90", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow18{
    kStart1,
    kKnife1, kKnife2, kKnife3, kGunner1, kGunner2,
    kWeapon7_6,
};

constinit const Entries kBranchRow17_0{
    kStart1,
    kKnife1, kKnife4, kKnife2, kKnife3, kGunner1, kGunner2, kGunner3,
    kWeapon1_1,
};

constinit const Entries kBranchRow17_1{
    kStart1,
    kKnife1, kKnife5, kKnife2, kKnife3, kGunner1, kGunner2, kGunner3, kGunner4, kGunner5,
    kWeapon3, kWeapon7_1, kWeapon7_2, kWeapon7_3, kWeapon7_4,
};

// The same weapons and gunners as kBranchRow17_1, met from the other side of the shed.
constinit const Entries kMainRow33{
    kStart2,
    kKnife1, kKnife6, kKnife2, kKnife3, kGunner1, kGunner2, kGunner3, kGunner4, kGunner5,
    kWeapon3, kWeapon7_1, kWeapon7_2, kWeapon7_3, kWeapon7_4,
};
// clang-format on

} // namespace stillpoint::layouts
