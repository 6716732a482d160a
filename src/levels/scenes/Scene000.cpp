// The first workshop. The tutorial walks the player to the nearest enemy and then to a pistol.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

constexpr ObjectEntry kStart{"Role", "5.06", "1.5", "-2.527", "0", "-85.97", "0"};

constexpr ObjectEntry kKnife1{"EnemyKnife", "-5.33", "0.57", "-2.83", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "-9", "0.57", "-3.94", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "-15.04", "0.57", "5.14", "0", "0", "0"};

constexpr ObjectEntry kWeapon1a{"Weapon1", "2.312", "1.222", "-1.338", "0", "0", "0"};
constexpr ObjectEntry kWeapon1b{"Weapon1", "-5.182", "1.222", "0.826", "0", "0", "0"};
constexpr ObjectEntry kWeapon2{"Weapon2", "-12.312", "1.183", "-1.217", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "-5.333", "1.135", "-1.043", "90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kMainRow0{
    kStart,
    kKnife1, kKnife2, kKnife3,
    kWeapon1a, kWeapon2, kWeapon1b, kWeapon7_3,
};
// clang-format on

} // namespace stillpoint::layouts
