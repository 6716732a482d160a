// A small room with two doors and a machete by each. The gunner by the east door moves west when the player enters
// there.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

constexpr ObjectEntry kStart1{"Role", "-13.12", "1.5", "2.96", "0", "87.317", "0"};
// The east door, with a turn of 230.36 that looks south-west into the room. kStart1 is the west
// door and looks east.
constexpr ObjectEntry kStart2{"Role", "0.74", "1.5", "5.47", "0", "230.36", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-5.9", "0.57", "4.8", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "-3.2", "0.57", "-3.4", "0", "0", "0"};
// Less than 1 from kStart2. It and kKnife4 fit only a layout that starts at the west door.
constexpr ObjectEntry kKnife3{"EnemyKnife", "0.2", "0.57", "5", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "0.2", "0.57", "3.21", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "-7.2", "0.57", "-3.8", "0", "0", "0"};
constexpr ObjectEntry kKnife6{"EnemyKnife", "-10", "0.57", "-4.6", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "1.08", "0.57", "-3", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "-5.71", "0.57", "-0.91", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "-1.4", "0.57", "-5.03", "0", "0", "0"};
// Goes with kStart1, which is 13 away; from kStart2 it would be only about 1.7.
constexpr ObjectEntry kGunner4{"EnemyGun", "0", "0.57", "4", "0", "0", "0"};
// The counterpart of kGunner4 for a player who starts at kStart2, 12.5 away. It is 1.8 from
// kStart1, so swapping a start without its gunner puts the two almost on top of each other.
constexpr ObjectEntry kGunner5{"EnemyGun", "-11.38", "0.57", "2.5", "0", "0", "0"};

// The machete by the west door, under 3 from kStart1; kWeapon1b is as close to kStart2. Every
// layout has both, so the player finds one near whichever door is used.
constexpr ObjectEntry kWeapon1a{"Weapon1", "-10.8", "1.15", "4.6", "0", "0", "0"};
constexpr ObjectEntry kWeapon1b{"Weapon1", "-1.5", "1.15", "6.093", "0", "0", "0"};
constexpr ObjectEntry kWeapon1_1{"Weapon1_1", "-7.6", "0.493", "2.6", "0", "0", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "-12.6", "1.0399", "-0.6", "0", "0", "0"};
// One of four weapons at -9.4, packed between 0.5 and 0.9 with kWeapon7, kWeapon7_5a and
// kWeapon7_1. Each layout places exactly one of them.
constexpr ObjectEntry kWeapon4{"Weapon4", "-9.4", "1.2", "0.7", "90", "0", "0"};
constexpr ObjectEntry kWeapon7{"Weapon7", "-9.4", "1.15", "0.5", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_1{"Weapon7_1", "-9.4", "1.15", "0.9", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_2{"Weapon7_2", "-1.27", "1.021", "3.039", "90", "0", "0"};
// In the same place as kWeapon7_2 and 0.44 from kWeapon7_4. No layout has more than one of the
// three.
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "-1.27", "1.021", "3.039", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_4{"Weapon7_4", "-1.3", "1.05", "2.6", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_5a{"Weapon7_5", "-9.4", "1.15", "0.8", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_5b{"Weapon7_5", "-4.597", "1.252", "-0.182", "90", "90", "0"};
constexpr ObjectEntry kWeapon7_7a{"Weapon7_7", "-6.989", "0.56", "0.254", "0", "0", "0"};
// Lies 0.82 south of kWeapon7_7a. These two are not alternatives: kBranchRow11_1 places both.
constexpr ObjectEntry kWeapon7_7b{"Weapon7_7", "-6.989", "0.56", "-0.569", "0", "0", "0"};

constexpr ObjectEntry kBoom1a{"Boom1", "-1.2", "0.89", "-3.2", "-90", "0", "0"};
// Between kKnife2 and kKnife5, about 2 from each, while kBoom1a is nearer to kGunner1 and
// kGunner3. A layout has at most one barrel.
constexpr ObjectEntry kBoom1b{"Boom1", "-5.2", "0.89", "-4.4", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow12{
    kStart1,
    kKnife1, kKnife2, kKnife3, kKnife4, kGunner1, kGunner2,
    kWeapon1a, kWeapon2, kWeapon1b, kWeapon7_1, kWeapon7_2,
};

// Trades the two knives by the east door and kGunner2 for kKnife5 and kGunner3, which makes five
// enemies against six in kMainRow12.
constinit const Entries kBranchRow11_0{
    kStart1,
    kKnife1, kKnife2, kKnife5, kGunner1, kGunner3,
    kWeapon1a, kWeapon2, kWeapon1b, kWeapon1_1, kWeapon7_3, kWeapon7,
};

constinit const Entries kBranchRow11_1{
    kStart1,
    kKnife1, kKnife2, kKnife5, kGunner1, kGunner3, kGunner4,
    kWeapon1a, kWeapon2, kWeapon1b, kBoom1a, kWeapon7_7a, kWeapon7_7b, kWeapon7_5a,
};

// One knife more than kBranchRow11_1, with the barrel moved west and other pickups beside the
// three that every layout has.
constinit const Entries kBranchRow11_2{
    kStart1,
    kKnife1, kKnife2, kKnife5, kKnife6, kGunner1, kGunner3, kGunner4,
    kWeapon1a, kWeapon2, kWeapon1b, kBoom1b, kWeapon4, kWeapon7_5b, kWeapon7_4,
};

// kBranchRow11_2 entered from the other door: kStart2 for kStart1 and kGunner5 for kGunner4, the
// rest alike. The lists are separate, so a change meant for both has to be made twice.
constinit const Entries kMainRow25{
    kStart2,
    kKnife1, kKnife2, kKnife5, kKnife6, kGunner1, kGunner3, kGunner5,
    kWeapon1a, kWeapon2, kWeapon1b, kBoom1b, kWeapon4, kWeapon7_5b, kWeapon7_4,
};
// clang-format on

} // namespace stillpoint::layouts
