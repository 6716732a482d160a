// The highest roof. A barrel stands beside the start, so it pays to move off; another can clear the terrace.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The start lies about 1.6 from kBoom1a, which all four branch tables list and kMainRow16 does
// not. Moving either one changes how much danger the player is in from the first moment.
constexpr ObjectEntry kStart{"Role", "-24.916", "4.63", "-4.994", "0", "86.86", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-14.2", "3.771", "-7.8", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "-15.6", "3.771", "1.8", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "-8.4", "3.771", "-1.2", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-21.8", "3.771", "5.4", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "-5.2", "3.771", "-8.6", "0", "0", "0"};
constexpr ObjectEntry kKnife6{"EnemyKnife", "-11.4", "3.771", "4.6", "0", "0", "0"};
constexpr ObjectEntry kKnife7{"EnemyKnife", "-2.6", "3.771", "2.4", "0", "0", "0"};
constexpr ObjectEntry kKnife8{"EnemyKnife", "-11.6", "3.771", "-4.2", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "-9.6", "3.771", "-10.53", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "-0.559", "3.771", "-2.2", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "-17.6", "3.771", "5.6", "0", "0", "0"};
constexpr ObjectEntry kGunner4{"EnemyGun", "-6.4", "3.771", "4.6", "0", "0", "0"};
// Unlike in the other roof scenes, a terrace gunner is present in every table, starting with the
// main one. kGunner6 and kGunner7 join him only in kBranchRow15_3.
constexpr ObjectEntry kGunner5{"EnemyGun", "-4.693", "6.601", "11.51", "0", "0", "0"};
constexpr ObjectEntry kGunner6{"EnemyGun", "-14.6", "6.11", "11", "0", "0", "0"};
constexpr ObjectEntry kGunner7{"EnemyGun", "-9.4", "6.65", "11.2", "0", "0", "0"};

constexpr ObjectEntry kWeapon1{"Weapon1", "-22.2", "4.42", "-6.6", "0", "0", "0"};
// This, kWeapon1_1b, kWeapon7a and kWeapon7d share one spot near x -17.5. At most one is listed
// per table, and kBranchRow15_0 leaves the spot empty.
constexpr ObjectEntry kWeapon1_1a{"Weapon1_1", "-17.5", "4.4", "-3.4", "0", "0", "0"};
constexpr ObjectEntry kWeapon1_1b{"Weapon1_1", "-17.5", "4.4", "-3.2", "90", "0", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "-18.15", "4.62", "-5.9", "0", "0", "0"};
constexpr ObjectEntry kWeapon3a{"Weapon3", "-26.7", "4.42", "0.8", "0", "0", "0"};
// Lies about 0.3 from kWeapon7_5. kBranchRow15_2 takes that one and kBranchRow15_3 takes this one.
constexpr ObjectEntry kWeapon3b{"Weapon3", "-13.2", "3.92", "-1", "0", "0", "0"};
constexpr ObjectEntry kWeapon4{"Weapon4", "-5.6", "4.32", "-3.7", "0", "0", "0"};
constexpr ObjectEntry kWeapon7a{"Weapon7", "-17.5", "4.4", "-3.5", "90", "0", "0"};
constexpr ObjectEntry kWeapon7b{"Weapon7", "-18.153", "4.6312", "-5.737", "90", "0", "0"};
// Differs from kWeapon7b only in height, by about 0.04. The two are used in different tables, so
// merging them would shift the weapon slightly in one of them.
constexpr ObjectEntry kWeapon7c{"Weapon7", "-18.153", "4.592", "-5.737", "90", "0", "0"};
constexpr ObjectEntry kWeapon7d{"Weapon7", "-17.497", "4.3915", "-3.712", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_1{"Weapon7_1", "-21.4", "4.42", "-1.1", "90", "0", "0"};
// Shares its spot with kWeapon2, kWeapon7b and kWeapon7c, and no table lists more than one of
// them. Each has its own height, so exchanging the kind alone would leave the weapon above or
// below its place.
constexpr ObjectEntry kWeapon7_2{"Weapon7_2", "-18.15", "4.6642", "-6", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "-21.4", "4.42", "-0.9", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_4{"Weapon7_4", "-21.4", "4.42", "-1.2", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_5{"Weapon7_5", "-13.4", "3.92", "-1.2", "0", "0", "0"};
// Lies about 0.3 from kWeapon4, so the tables use one or the other: this one in kBranchRow15_0,
// kWeapon4 in the last two.
constexpr ObjectEntry kWeapon7_7{"Weapon7_7", "-5.6", "4.295", "-4.01", "0", "0", "90"};

constexpr ObjectEntry kBoom1a{"Boom1", "-26.05", "4.18", "-3.9", "-90", "0", "0"};
// The barrels after the first stand between pairs of enemies. This one is about 2.4 from kGunner1
// and 2.5 from kKnife5; kBoom1d is about 2.0 from kGunner3 and 2.2 from kKnife4.
constexpr ObjectEntry kBoom1b{"Boom1", "-7.6", "4.09", "-9.2", "-90", "0", "0"};
constexpr ObjectEntry kBoom1c{"Boom1", "-8.8", "4.09", "4", "-90", "0", "0"};
constexpr ObjectEntry kBoom1d{"Boom1", "-19.6", "4.09", "5.8", "-90", "0", "0"};
// The terrace barrel, about 2.1 from kGunner5 and 2.6 from kGunner7. kGunner6 stands 7.8 away, so
// he is much less likely to be caught with them.
constexpr ObjectEntry kBoom2{"Boom2", "-6.8", "7.1", "11.2", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow16{
    kStart,
    kKnife1, kKnife2, kKnife3, kGunner1, kGunner2, kGunner5,
    kWeapon1, kWeapon3a, kBoom2, kWeapon7a, kWeapon7_2, kWeapon7_4,
};

// Has the terrace gunner but not kBoom2, so he has to be dealt with by other means. The same holds
// for kBranchRow15_2.
constinit const Entries kBranchRow15_0{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kGunner1, kGunner2, kGunner5,
    kWeapon1, kWeapon3a, kBoom1a, kWeapon7_3, kWeapon7b, kWeapon7_7,
};

constinit const Entries kBranchRow15_1{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kGunner1, kGunner2, kGunner5, kGunner3, kGunner4,
    kWeapon1, kWeapon3a, kBoom1a, kBoom1b, kBoom2, kWeapon7_1, kWeapon7c, kWeapon1_1a,
};

constinit const Entries kBranchRow15_2{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kKnife6, kKnife7, kGunner1, kGunner2, kGunner5, kGunner3, kGunner4,
    kWeapon1, kWeapon3a, kBoom1a, kBoom1b, kBoom1c, kWeapon2, kWeapon4, kWeapon7_3, kWeapon1_1b, kWeapon7_5,
};

// Fourteen enemies and all five barrels. kGunner4 is left out here, although the two tables before
// it list him; kGunner6 and kGunner7 bring the gunners to six.
constinit const Entries kBranchRow15_3{
    kStart,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kKnife6, kKnife7, kKnife8, kGunner1, kGunner2, kGunner5, kGunner3,
    kGunner6, kGunner7,
    kWeapon1, kWeapon3a, kBoom1a, kBoom1b, kBoom1c, kBoom1d, kBoom2, kWeapon3b, kWeapon4, kWeapon7d, kWeapon7_4,
};
// clang-format on

} // namespace stillpoint::layouts
