// Two streets joined at their east end, with a raised stand between them that overlooks both.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The turn of about 92 faces the player east, toward the end where the streets join. The other
// street lies some 15 to the north.
constexpr ObjectEntry kStart{"Role", "2.54", "0.95", "-3.591", "0", "92.085", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "15.2", "0", "-2.4", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "20.4", "0", "-6.58", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "13.6", "0", "11.8", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "22.6", "0", "7.5", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "2.8", "0", "13.6", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "-2.14", "0.122", "12.78", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "25.98", "0.95", "17.74", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "10.82", "1.14", "3.8", "0", "0", "0"};
// About 1.1 from kGunner2 and used in its stead by kBranchRow4_1.
constexpr ObjectEntry kGunner4{"EnemyGun", "25.12", "1.03", "18.38", "0", "0", "0"};
constexpr ObjectEntry kGunner5{"EnemyGun", "-10.76", "1.12", "11.35", "0", "0", "0"};
constexpr ObjectEntry kGunner6{"EnemyGun", "10.82", "1.07", "3.8", "0", "0", "0"};

constexpr ObjectEntry kWeapon1{"Weapon1", "9.59", "0.168", "10.82", "0", "0", "0"};
constexpr ObjectEntry kWeapon2a{"Weapon2", "5.9", "0.65", "-1.9", "0", "0", "0"};
constexpr ObjectEntry kWeapon2b{"Weapon2", "18.2", "0.65", "13.4", "0", "0", "0"};
constexpr ObjectEntry kWeapon3{"Weapon3", "9.4", "1.22", "3.2", "0", "0", "0"};
// Lies 0.3 from kWeapon2a; kBranchRow4_0 takes this one and kBranchRow4_1 the other, so the two do
// not overlap.
constexpr ObjectEntry kWeapon7{"Weapon7", "5.6", "0.65", "-1.8", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_2{"Weapon7_2", "19.6", "0.18", "2.4", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_5{"Weapon7_5", "7.02", "0.28", "-5.65", "0", "0", "0"};
// Shares its exact place with kWeapon7_5. A layout with both would put one inside the other.
constexpr ObjectEntry kWeapon7_7{"Weapon7_7", "7.02", "0.28", "-5.65", "0", "0", "0"};

constexpr ObjectEntry kBoom1{"Boom1", "11.18", "1.21", "2.3", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow5{
    kStart,
    kKnife1, kKnife2, kKnife3, kGunner1,
    kWeapon7_5, kWeapon1, kWeapon3,
};

// Keeps the first three knives of kMainRow5 but drops its street-level gunner for two raised ones,
// which brings the enemies from four to seven.
constinit const Entries kBranchRow4_0{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kGunner2, kGunner3,
    kWeapon7_5, kWeapon3, kWeapon7, kWeapon7_2,
};

// The same five knives as kBranchRow4_0 with three gunners, eight enemies in all. Main row 27
// plays it as well, as level 28.
constinit const Entries kBranchRow4_1{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kGunner4, kGunner5, kGunner6,
    kWeapon7_7, kWeapon2a, kWeapon2b, kWeapon7_2, kBoom1,
};
// clang-format on

} // namespace stillpoint::layouts
