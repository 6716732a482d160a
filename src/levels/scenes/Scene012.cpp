// A long roof, fought eastward, under a terrace to the south.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The start is at the west end, and the enemies on the roof are spread from x 2.6 to 23.18, so the
// player meets them roughly in order of x. kWeapon2, kWeapon3, kWeapon1a and kWeapon1b lie along
// that way in all four tables; the rest of the weapons change from table to table.
constexpr ObjectEntry kStart{"Role", "-4.308", "4.63", "0.77", "0", "86.86", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "2.6", "3.771", "2", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "14.89", "3.771", "6.84", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "2.95", "3.771", "-5.8", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "23.18", "3.771", "-6.02", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "7", "3.771", "2.34", "0", "0", "0"};
constexpr ObjectEntry kKnife6{"EnemyKnife", "10", "3.771", "7.74", "0", "0", "0"};
constexpr ObjectEntry kKnife7{"EnemyKnife", "13.46", "3.771", "-5.8", "0", "0", "0"};
constexpr ObjectEntry kKnife8{"EnemyKnife", "15.89", "3.771", "-5.8", "0", "0", "0"};
constexpr ObjectEntry kKnife9{"EnemyKnife", "19", "3.771", "-2.3", "0", "0", "0"};
// Stands in the middle of the roof in the two smaller tables only. The larger ones leave it out
// and add kKnife7 and kKnife8 further south.
constexpr ObjectEntry kKnife10{"EnemyKnife", "13.2", "3.771", "-2.4", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "8", "3.771", "-6.78", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "19.74", "3.771", "0.26", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "8.9", "3.771", "-1.57", "0", "0", "0"};
constexpr ObjectEntry kGunner4{"EnemyGun", "20.06", "3.771", "5.27", "0", "0", "0"};
// With kGunner6 this holds the south terrace, 2.81 above the roof, and only in kBranchRow14_2.
// kGunner6 is the one to watch when the start is moved: he stands only about 3.5 further east than
// the player, about 12 units off.
constexpr ObjectEntry kGunner5{"EnemyGun", "8.4", "6.581", "-10.64", "0", "0", "0"};
constexpr ObjectEntry kGunner6{"EnemyGun", "-0.777", "6.581", "-10.64", "0", "0", "0"};

constexpr ObjectEntry kWeapon1a{"Weapon1", "6.66", "3.93", "4.73", "0", "0", "0"};
constexpr ObjectEntry kWeapon1b{"Weapon1", "6.66", "3.93", "-5.13", "0", "0", "0"};
// kWeapon7_2 and kWeapon7_3 lie within about 0.2 of this place. The first three tables use one of
// the three each, and the last uses none.
constexpr ObjectEntry kWeapon1_1a{"Weapon1_1", "-1.276", "4.42", "3.4", "0", "0", "0"};
constexpr ObjectEntry kWeapon1_1b{"Weapon1_1", "15.4", "3.93", "1.2", "0", "0", "0"};
constexpr ObjectEntry kWeapon1_1c{"Weapon1_1", "7.43", "4.818", "-3.926", "90", "90", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "-0.486", "4.683", "-1.747", "0", "0", "0"};
constexpr ObjectEntry kWeapon3{"Weapon3", "10.178", "4.77", "0", "0", "0", "0"};
constexpr ObjectEntry kWeapon4a{"Weapon4", "16.6", "4.25", "3.6", "-90", "0", "0"};
constexpr ObjectEntry kWeapon4b{"Weapon4", "20.05", "4.25", "-4.8", "-90", "0", "0"};
constexpr ObjectEntry kWeapon7_2{"Weapon7_2", "-1.2", "4.42", "3.6", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "-1.2", "4.42", "3.3", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_4a{"Weapon7_4", "-0.5", "4.68", "-1.1", "90", "0", "0"};
// Lies down at 3.747, level with the enemies' feet at 3.771, while kWeapon7_4a rests almost a unit
// higher beside kWeapon2. The two are not interchangeable without changing the height.
constexpr ObjectEntry kWeapon7_4b{"Weapon7_4", "-0.978", "3.747", "-2.779", "0", "90", "0"};
constexpr ObjectEntry kWeapon7_5{"Weapon7_5", "10.2", "4.77", "0.7", "90", "0", "0"};
// Only 0.1 from kWeapon7_5, so no table lists both. Each lies more than half a unit from kWeapon3,
// which is always present.
constexpr ObjectEntry kWeapon7_7{"Weapon7_7", "10.2", "4.77", "0.6", "90", "0", "0"};

// Stands between kKnife7 and kKnife8, about 1.85 from each, so one blast can reach the pair. It is
// listed only in kBranchRow14_1.
constexpr ObjectEntry kBoom1a{"Boom1", "14.7", "4.066", "-4.4", "-90", "0", "0"};
constexpr ObjectEntry kBoom1b{"Boom1", "12.08", "4.066", "2.83", "-90", "0", "0"};
constexpr ObjectEntry kBoom2{"Boom2", "5.35", "4.46", "-0.56", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow15{
    kStart,
    kKnife1, kKnife3, kKnife6, kKnife10, kGunner3, kGunner2,
    kWeapon2, kWeapon3, kWeapon1a, kWeapon1b, kWeapon1_1a, kWeapon1_1b, kWeapon7_4a,
};

// Nine enemies: the main table's six with kKnife2, kKnife4 and kGunner1 added. kBoom2 is the first
// barrel in this scene.
constinit const Entries kBranchRow14_0{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife6, kKnife10, kGunner1, kGunner2, kGunner3,
    kWeapon2, kWeapon3, kWeapon1a, kWeapon1b, kBoom2, kWeapon7_2, kWeapon7_7, kWeapon1_1b,
};

constinit const Entries kBranchRow14_1{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kKnife6, kKnife7, kKnife8, kGunner1, kGunner2, kGunner3, kGunner4,
    kWeapon2, kWeapon3, kWeapon1a, kWeapon1b, kBoom1a, kWeapon7_3, kWeapon7_5, kWeapon4a,
};

// Fifteen enemies, the most in this scene. kBoom1b and kBoom2 both stand on the roof, well away
// from the two gunners on the terrace.
constinit const Entries kBranchRow14_2{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kKnife6, kKnife7, kKnife8, kKnife9, kGunner1, kGunner2, kGunner3,
    kGunner4, kGunner5, kGunner6,
    kWeapon2, kWeapon3, kWeapon1a, kWeapon1b, kBoom1b, kBoom2, kWeapon4b, kWeapon1_1c, kWeapon7_4b,
};
// clang-format on

} // namespace stillpoint::layouts
