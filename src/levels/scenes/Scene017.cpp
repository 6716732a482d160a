// A small garden court, entered at either end of its south side.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

constexpr ObjectEntry kStart1{"Role", "0", "1", "0", "0", "34.55", "0"};
// The east end, facing straight north, for kBranchRow0_2 alone.
constexpr ObjectEntry kStart2{"Role", "11.476", "1", "-1.161", "0", "0", "0"};

// Has the same spot as kKnife3 but is turned south-west, towards the side of kStart1. kKnife2 and
// kKnife4 are such a pair too. The main row takes the turned ones and the branch rows the others;
// a row with both would put two enemies in one place.
constexpr ObjectEntry kKnife1{"EnemyKnife", "7.043", "0.32", "3.207", "0", "-141.405", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "0.672", "0.32", "7.092", "0", "180", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "7.043", "0.32", "3.207", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "0.672", "0.32", "7.092", "0", "0", "0"};
// Takes over the exact place of kGunner1, which the two earlier branch rows use, so the two must
// not share a row.
constexpr ObjectEntry kKnife5{"EnemyKnife", "13.693", "0.32", "3.957", "0", "180", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "13.693", "0.32", "3.957", "0", "180", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "4.65", "0.32", "6.545", "0", "180", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "7.17", "0.32", "6.543", "0", "180", "0"};

constexpr ObjectEntry kWeapon1_1{"Weapon1_1", "6.723", "0.109", "1.068", "0", "0", "0"};
constexpr ObjectEntry kWeapon3{"Weapon3", "7.8", "0.973", "0.975", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_5{"Weapon7_5", "-2.543", "0.867", "3.541", "0", "0", "0"};

constexpr ObjectEntry kBoom1{"Boom1", "8.459", "0.6696089", "3.99", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow1{
    kStart1,
    kKnife1, kKnife2,
    kWeapon3, kWeapon7_5,
};

constinit const Entries kBranchRow0_0{
    kStart1,
    kKnife3, kKnife4, kGunner1,
    kWeapon1_1, kWeapon3, kWeapon7_5,
};

constinit const Entries kBranchRow0_1{
    kStart1,
    kKnife3, kKnife4, kGunner1, kGunner2,
    kWeapon1_1, kWeapon3, kWeapon7_5,
};

// The one row here with a barrel, which stands 1.6 from kKnife3.
constinit const Entries kBranchRow0_2{
    kStart2,
    kKnife3, kKnife4, kKnife5, kGunner2, kGunner3,
    kWeapon1_1, kWeapon3, kWeapon7_5, kBoom1,
};
// clang-format on

} // namespace stillpoint::layouts
