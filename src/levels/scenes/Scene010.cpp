// A showroom: the weapons lie in its west half, and the enemies gather round a barrel in the east.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// Each entry is a kind followed by six numbers held as text: a position as x, y, z, with x growing
// eastward and z northward, then three angles. The tables below are built from these constants, so
// moving one constant moves that object in each table that lists it.
constexpr ObjectEntry kStart{"Role", "-9.257", "1.586", "1.879", "0", "90", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-1.4", "0.57", "3.4", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "3.4", "0.57", "-1.8", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "3.6", "0.57", "2.9", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-0.6", "0.57", "-2.4", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "5.39", "0.57", "-1", "0", "0", "0"};
constexpr ObjectEntry kKnife6{"EnemyKnife", "1", "0.57", "5", "0", "0", "0"};
constexpr ObjectEntry kKnife7{"EnemyKnife", "0.9", "0.57", "-4.6", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "4.4", "0.57", "5.57", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "5.554", "0.57", "0.79", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "-1.42", "0.57", "-5.506", "0", "0", "0"};
constexpr ObjectEntry kGunner4{"EnemyGun", "3.8", "0.57", "-5.61", "0", "0", "0"};

constexpr ObjectEntry kWeapon1a{"Weapon1", "-6.6", "1.2", "0.5", "0", "0", "0"};
// The one weapon here with a positive x. It lies about 1.07 from kBoom1, so it is picked up right
// beside the barrel.
constexpr ObjectEntry kWeapon1b{"Weapon1", "0.814", "1.188", "0.763", "0", "90", "0"};
constexpr ObjectEntry kWeapon1_1{"Weapon1_1", "-4.6", "1.2", "-2.4", "0", "0", "0"};
constexpr ObjectEntry kWeapon2a{"Weapon2", "-7.36", "1.368", "5.196", "0", "90", "0"};
constexpr ObjectEntry kWeapon2b{"Weapon2", "-8.85", "1.413", "-2.8", "0", "0", "0"};
// Shares its exact position with kWeapon2b, so a table can hold only one of the two without
// overlap. kBranchRow12_2 takes this one and the other three tables take kWeapon2b.
constexpr ObjectEntry kWeapon3{"Weapon3", "-8.85", "1.413", "-2.8", "0", "0", "0"};
constexpr ObjectEntry kWeapon4{"Weapon4", "-4.586", "1.226", "-2.633", "0", "0", "90"};
constexpr ObjectEntry kWeapon7{"Weapon7", "-4.6", "1.2", "-2.9", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_1{"Weapon7_1", "-6.6", "1.2", "-0.3", "90", "0", "0"};
// This place, kWeapon1_1, kWeapon4 and kWeapon7 all lie between z -2.9 and -2.2 at nearly the same
// x. Each table lists exactly one of the four.
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "-4.6", "1.2", "-2.2", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_4{"Weapon7_4", "-6.6", "1.2", "-0.2", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_6{"Weapon7_6", "-4.2", "0.54", "4.6", "0", "0", "0"};

constexpr ObjectEntry kBoom1{"Boom1", "1.876", "0.716", "0.882", "-90", "0", "0"};
constexpr ObjectEntry kBoom2{"Boom2", "2.3", "1.07", "-3.5", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow13{
    kStart,
    kKnife1, kGunner1, kGunner2, kGunner3, kKnife2, kKnife3,
    kWeapon2a, kWeapon1a, kWeapon1b, kWeapon2b, kBoom1, kWeapon7_3, kWeapon7_6,
};

// Still six enemies, as in kMainRow13, but kKnife4 and kKnife5 stand in for kGunner2 and kGunner3,
// which leaves a single gunner.
constinit const Entries kBranchRow12_0{
    kStart,
    kKnife1, kKnife4, kGunner1, kKnife2, kKnife3, kKnife5,
    kWeapon2a, kWeapon1a, kWeapon1b, kWeapon2b, kBoom1, kWeapon7, kWeapon7_6,
};

constinit const Entries kBranchRow12_1{
    kStart,
    kKnife1, kKnife4, kGunner1, kGunner4, kKnife2, kKnife3, kKnife5,
    kWeapon2a, kWeapon1a, kWeapon1b, kWeapon2b, kBoom1, kWeapon1_1, kWeapon7_4,
};

constinit const Entries kBranchRow12_2{
    kStart,
    kKnife1, kKnife4, kGunner1, kGunner4, kKnife2, kKnife3, kKnife5, kKnife6, kKnife7,
    kWeapon2a, kWeapon1a, kWeapon1b, kWeapon3, kBoom1, kBoom2, kWeapon7_1, kWeapon4,
};
// clang-format on

} // namespace stillpoint::layouts
