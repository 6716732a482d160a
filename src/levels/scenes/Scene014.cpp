// A quay that runs north, turns east and opens into a wide wharf. One level starts on the wharf itself.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The start for the levels that play the whole quay, at its south end. The tables keep most
// enemies in the same places and grow harder partly by changing a knife into a gunner on the same
// spot.
constexpr ObjectEntry kStart1{"Role", "-0.75", "1.16", "-6.71", "0", "0", "0"};
// Used by kMainRow31 alone. The nearest enemy is then kGunner7, about 10 units away, and
// kWeapon1_1 lies about 3 units off, within easy reach.
constexpr ObjectEntry kStart2{"Role", "27.755", "1.16", "19.65", "0", "0", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "0", "0.55", "9.04", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "4.6", "0.55", "5.4", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "14.2", "0.55", "8.6", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "37.4", "0.55", "14.6", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "19.333", "0.55", "14.163", "0", "0", "0"};
constexpr ObjectEntry kKnife6{"EnemyKnife", "23.2", "0.55", "8.8", "0", "0", "0"};
constexpr ObjectEntry kKnife7{"EnemyKnife", "36.8", "0.55", "27.4", "0", "0", "0"};
constexpr ObjectEntry kKnife8{"EnemyKnife", "41.6", "0.55", "19.2", "0", "0", "0"};
// Stands exactly where kGunner1 does, so a table must not list both. The first three tables use
// the gunner and the last two use this knife.
constexpr ObjectEntry kKnife9{"EnemyKnife", "9.44", "0.55", "11.98", "0", "0", "0"};
constexpr ObjectEntry kKnife10{"EnemyKnife", "30.4", "0.55", "30.2", "0", "0", "0"};

constexpr ObjectEntry kGunner1{"EnemyGun", "9.44", "0.55", "11.98", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "-2.598", "0.55", "14.6", "0", "0", "0"};
constexpr ObjectEntry kGunner3{"EnemyGun", "27.2", "0.55", "7.4", "0", "0", "0"};
constexpr ObjectEntry kGunner4{"EnemyGun", "45.81", "0.55", "16.4", "0", "0", "0"};
constexpr ObjectEntry kGunner5{"EnemyGun", "39.2", "0.55", "33.05", "0", "0", "0"};
// Takes the exact place of kKnife1, and kGunner7 takes that of kKnife5. Adding a gunner of this
// kind to a table means removing its knife, or two enemies begin inside each other.
constexpr ObjectEntry kGunner6{"EnemyGun", "0", "0.55", "9.04", "0", "0", "0"};
constexpr ObjectEntry kGunner7{"EnemyGun", "19.333", "0.55", "14.163", "0", "0", "0"};
constexpr ObjectEntry kGunner8{"EnemyGun", "24.6", "0.55", "32.2", "0", "0", "0"};

constexpr ObjectEntry kWeapon1{"Weapon1", "0.9", "1.123", "-3.418", "0", "0", "0"};
constexpr ObjectEntry kWeapon1_1{"Weapon1_1", "28.6", "1.1", "22.6", "0", "0", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "2.434", "0.952", "-1.371", "0", "0", "90"};
// Lies about 0.1 from kWeapon2. Each table lists exactly one of kWeapon1, kWeapon2 and kWeapon3,
// the weapon nearest to kStart1.
constexpr ObjectEntry kWeapon3{"Weapon3", "2.383", "0.967", "-1.454", "0", "90", "90"};
constexpr ObjectEntry kWeapon4a{"Weapon4", "17.2", "1.1", "11.4", "0", "0", "0"};
// One of four places close together near x 32.7, the others being kWeapon7_5, kWeapon7_6 and
// kWeapon7_7. Every table uses exactly one of them, and the same is true of the four near x 17.2.
constexpr ObjectEntry kWeapon4b{"Weapon4", "32.725", "0.8645735", "10.407", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_1{"Weapon7_1", "5.2", "0.434", "9.8", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_2{"Weapon7_2", "17.2", "1.1", "11.2", "0", "90", "0"};
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "17.2", "1.1", "11.6", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_4{"Weapon7_4", "17.2", "1.1", "11.3", "0", "90", "0"};
constexpr ObjectEntry kWeapon7_5{"Weapon7_5", "32.7", "0.87", "10.7", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_6{"Weapon7_6", "32.7", "0.87", "10.6", "90", "0", "0"};
constexpr ObjectEntry kWeapon7_7{"Weapon7_7", "32.7", "0.87", "10.5", "0", "90", "0"};

constexpr ObjectEntry kBoom1{"Boom1", "38.6", "0.87", "30.2", "-90", "0", "0"};
// Listed only in kBranchRow16_0, where it stands 2.0 from kKnife6 and about 2.4 from kGunner3. The
// later tables use kBoom1 on the far side of the wharf instead.
constexpr ObjectEntry kBoom2{"Boom2", "24.8", "1.05", "7.6", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow17{
    kStart1,
    kKnife1, kKnife2, kKnife3, kKnife4, kGunner1, kGunner2, kGunner3, kGunner4, kGunner5,
    kWeapon1, kWeapon4a, kWeapon7_1, kWeapon7_5,
};

constinit const Entries kBranchRow16_0{
    kStart1,
    kKnife1, kKnife2, kKnife3, kKnife4, kKnife5, kKnife6, kKnife7, kGunner1, kGunner2, kGunner3, kGunner4, kGunner5,
    kWeapon1, kBoom2, kWeapon7_2, kWeapon7_6,
};

// The first table to put kGunner6 in the place of kKnife1, which is why its knives begin at
// kKnife2.
constinit const Entries kBranchRow16_1{
    kStart1,
    kKnife2, kKnife3, kKnife4, kKnife5, kKnife6, kKnife7, kKnife8, kGunner1, kGunner2, kGunner3, kGunner4, kGunner5,
    kGunner6,
    kWeapon2, kBoom1, kWeapon7_3, kWeapon7_7,
};

constinit const Entries kBranchRow16_2{
    kStart1,
    kKnife2, kKnife3, kKnife4, kKnife6, kKnife7, kKnife8, kKnife9, kKnife10, kGunner2, kGunner3, kGunner4, kGunner5,
    kGunner6, kGunner7, kGunner8,
    kWeapon3, kBoom1, kWeapon4b, kWeapon1_1, kWeapon7_4,
};

// Repeats kBranchRow16_2 entry for entry except for the start. The list is written out a second
// time, so a change to one table does not reach the other. From here kWeapon3 is about 33 units
// away, where from kStart1 it is about 6.
constinit const Entries kMainRow31{
    kStart2,
    kKnife2, kKnife3, kKnife4, kKnife6, kKnife7, kKnife8, kKnife9, kKnife10, kGunner2, kGunner3, kGunner4, kGunner5,
    kGunner6, kGunner7, kGunner8,
    kWeapon3, kBoom1, kWeapon4b, kWeapon1_1, kWeapon7_4,
};
// clang-format on

} // namespace stillpoint::layouts
