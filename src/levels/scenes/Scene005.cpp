// A hall between two loading stages, entered from either end. Enemies arrive in waves in the order listed.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The east end, facing west at -90. kStart2 is the west end and faces back at 98, so place and
// turn have to be changed together.
constexpr ObjectEntry kStart1{"Role", "14.69", "0.73", "-2.02", "-4.68", "-90", "0"};
constexpr ObjectEntry kStart2{"Role", "-7.19", "0.73", "-2.02", "0", "98", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-0.6", "0.12", "-4.6", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "3.51", "0.12", "0.786", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "4.2", "0.12", "-4.8", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-3.4", "0.12", "3.6", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "1.4", "0.12", "-1.3", "0", "0", "0"};
// At height 1 this knife is up on the south stage with kGunner1, while the other knives are at
// 0.12 on the floor.
constexpr ObjectEntry kKnife6{"EnemyKnife", "4.8", "1", "-8.6", "0", "0", "0"};
constexpr ObjectEntry kKnife7{"EnemyKnife", "10.2", "0.12", "3.4", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "1.6", "1", "-8.97", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "1.8", "1", "7.12", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "7.6", "1", "7", "0", "0", "0"};
// Has the very spot of kKnife2. Layouts that bring in this gunner leave that knife out.
constexpr ObjectEntry kGunner4{"EnemyGun", "3.51", "0.12", "0.786", "0", "0", "0"};

constexpr ObjectEntry kWeapon1{"Weapon1", "12.275", "0.76", "-0.4", "0", "0", "0"};
constexpr ObjectEntry kWeapon1_1a{"Weapon1_1", "9.6", "0.76", "-5.8", "0", "0", "0"};
// Lies 0.3 from kWeapon1_1a, which only kBranchRow8_0 uses; the two longer layouts have this one.
constexpr ObjectEntry kWeapon1_1b{"Weapon1_1", "9.6", "0.76", "-6.1", "0", "0", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "-4.4", "0.76", "-3.8", "0", "0", "0"};
constexpr ObjectEntry kWeapon3a{"Weapon3", "6.62", "1.21", "-1.58", "-90", "0", "0"};
constexpr ObjectEntry kWeapon3b{"Weapon3", "3.2", "1.2", "-8.1", "-90", "0", "0"};
// Only 0.2 from kWeapon2, and placed only where that is absent.
constexpr ObjectEntry kWeapon7a{"Weapon7", "-4.4", "0.76", "-3.6", "0", "0", "0"};
constexpr ObjectEntry kWeapon7b{"Weapon7", "-6.68", "0.28", "1.4", "0", "0", "0"};
// First of four pickups in a line on the north stage, at 3.89, 4.519, 5.159 and 5.973 with the
// same height and depth; the others are kWeapon7_2, kWeapon7_3b and kWeapon7_4b.
constexpr ObjectEntry kWeapon7_1{"Weapon7_1", "3.89", "1.219", "6.232", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_2{"Weapon7_2", "4.519", "1.219", "6.232", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_3a{"Weapon7_3", "11.8", "0.28", "-3.8", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_3b{"Weapon7_3", "5.159", "1.219", "6.232", "0", "0", "0"};
// Would overlap kWeapon7_2, 0.08 to the west, so it serves only kBranchRow8_0, which has none of
// that line.
constexpr ObjectEntry kWeapon7_4a{"Weapon7_4", "4.6", "1.225", "6.3", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_4b{"Weapon7_4", "5.973", "1.219", "6.232", "0", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kBranchRow8_0{
    kStart1,
    kGunner1, kKnife1, kKnife2, kGunner2, kKnife3, kKnife4,
    kWeapon1_1a, kWeapon7a, kWeapon3a, kWeapon1, kWeapon7_3a, kWeapon7_4a,
};

// Nine enemies in three groups, each a gunner and two knives. kGunner4 comes seventh, on the floor
// rather than on a stage.
constinit const Entries kBranchRow8_1{
    kStart1,
    kGunner1, kKnife3, kKnife5, kGunner3, kKnife1, kKnife6, kGunner4, kKnife7, kKnife4,
    kWeapon7_1, kWeapon7_2, kWeapon7_3b, kWeapon7_4b, kWeapon3b, kWeapon1, kWeapon1_1b, kWeapon2, kWeapon7b,
};

// Differs from kBranchRow8_1 only in the start, but is a list of its own, so a change to the
// enemies or weapons of one has to be made in the other if they are to stay alike. The order of
// arrival is the same, yet it plays differently: kKnife7 is the enemy nearest to kStart1, about 7
// away, and the farthest from kStart2, about 18 away.
constinit const Entries kMainRow24{
    kStart2,
    kGunner1, kKnife3, kKnife5, kGunner3, kKnife1, kKnife6, kGunner4, kKnife7, kKnife4,
    kWeapon7_1, kWeapon7_2, kWeapon7_3b, kWeapon7_4b, kWeapon3b, kWeapon1, kWeapon1_1b, kWeapon2, kWeapon7b,
};
// clang-format on

} // namespace stillpoint::layouts
