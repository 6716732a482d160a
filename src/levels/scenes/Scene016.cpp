// A square pier round a stack of cargo, with gunners along its north and west edges.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The numbers are text: position x, y, z, then rotation round the same axes in degrees. From the
// south-east corner this one faces west and a little north.
constexpr ObjectEntry kStart{"Role", "4.96", "1.16", "-7.8", "0", "-67.12801", "0"};

// Over the ground, the knives stand 9.5 to 13.6 from the start and the gunners 14.3 or more, so
// the knives are the nearer ones in each row.
constexpr ObjectEntry kKnife1{"EnemyKnife", "-3.8", "0.35", "-4.2", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "2.4", "0.35", "2.2", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "-3.8", "0.35", "2.6", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-0.4", "0.35", "4.6", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "5.2", "0.35", "4", "0", "0", "0"};
constexpr ObjectEntry kKnife6{"EnemyKnife", "-6.4", "0.35", "-2.4", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "-6.86", "0.35", "0.6", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "0.6", "0.35", "7.86", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "6.69", "0.35", "6.6", "0", "0", "0"};
constexpr ObjectEntry kGunner4{"EnemyGun", "-5.2", "0.35", "6.8", "0", "0", "0"};
constexpr ObjectEntry kGunner5{"EnemyGun", "3.4", "0.35", "6.4", "0", "0", "0"};

constexpr ObjectEntry kWeapon1_1{"Weapon1_1", "-0.25", "1.36", "-1.4", "0", "0", "0"};
// Shares its spot with kWeapon3, so a row takes one or the other; with both, the two would
// overlap.
constexpr ObjectEntry kWeapon2{"Weapon2", "6.04", "1.157", "-2.041", "0", "0", "0"};
constexpr ObjectEntry kWeapon3{"Weapon3", "6.04", "1.157", "-2.041", "0", "0", "0"};
constexpr ObjectEntry kWeapon4{"Weapon4", "-6.17", "0.87", "-8.194", "90", "0", "0"};
// Lies between kWeapon7_2 and kWeapon7_3, 0.4 from one and 0.3 from the other, and is used without
// them. Those two are 0.7 apart and do share a row.
constexpr ObjectEntry kWeapon7_1{"Weapon7_1", "1.8", "0.9588", "-6.8", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_2{"Weapon7_2", "1.8", "0.96", "-6.4", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "1.8", "0.96", "-7.1", "90", "0", "0"};
// Less than 0.2 from kWeapon1_1, so the two are kept in different rows.
constexpr ObjectEntry kWeapon7_4{"Weapon7_4", "-0.249", "1.3696", "-1.575", "90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow19{
    kStart,
    kKnife1, kKnife2, kKnife3, kGunner1, kGunner2, kGunner3,
    kWeapon2, kWeapon4, kWeapon7_2,
};

// The enemies only add up from row to row: 3 knives and 3 gunners in kMainRow19, then 4 and 4, 5
// and 4, and at last 6 and 5.
constinit const Entries kBranchRow18_0{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kGunner1, kGunner2, kGunner3, kGunner4,
    kWeapon3, kWeapon4, kWeapon7_1,
};

constinit const Entries kBranchRow18_1{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kGunner1, kGunner2, kGunner3, kGunner4,
    kWeapon2, kWeapon4, kWeapon1_1, kWeapon7_3,
};

constinit const Entries kBranchRow18_2{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kKnife6, kGunner1, kGunner2, kGunner3, kGunner4, kGunner5,
    kWeapon3, kWeapon4, kWeapon7_4, kWeapon7_2, kWeapon7_3,
};
// clang-format on

} // namespace stillpoint::layouts
