// The clock square in the endless mode. Enemies come five at a time and drops three at a time, in the order listed.
// Knives reuse their places, which they leave at once; every gunner has one of its own.

#include "levels/scenes/Layouts.h"

namespace stillpoint::layouts {
namespace {

// The player starts at the south end, 40 units of z from kBoss in the north, and the fighting
// fills the square between them. Unlike the starts in the other scenes, this one is tilted on its
// first and third angles and not turned on its second.
constexpr ObjectEntry kStart{"Role", "-2.57", "0.95", "-25.04", "-13.995", "0", "-0.973"};
// Listed straight after kStart, ahead of the first group of five, so it is not one of the 85
// enemies that follow.
constexpr ObjectEntry kBoss{"Girl", "0.54", "0", "14.96", "0", "0", "0"};

// The table walks the nineteen knife places in number order and then begins again: 1 to 19, 1 to
// 19, then 1 to 18, which makes 56 knives. Keeping that order keeps repeats far apart, and no
// group of five holds the same place twice.
constexpr ObjectEntry kKnife1{"EnemyKnife", "-6", "0.05", "-11", "0", "0", "0"};
constexpr ObjectEntry kKnife2{"EnemyKnife", "1", "0.05", "-7", "0", "0", "0"};
constexpr ObjectEntry kKnife3{"EnemyKnife", "12", "0.05", "-18", "0", "0", "0"};
constexpr ObjectEntry kKnife4{"EnemyKnife", "-18", "0.05", "-21", "0", "0", "0"};
constexpr ObjectEntry kKnife5{"EnemyKnife", "-9", "0.05", "-1", "0", "0", "0"};
constexpr ObjectEntry kKnife6{"EnemyKnife", "10", "0.05", "1", "0", "0", "0"};
constexpr ObjectEntry kKnife7{"EnemyKnife", "19", "0.05", "-16", "0", "0", "0"};
constexpr ObjectEntry kKnife8{"EnemyKnife", "-21", "0.05", "-6", "0", "0", "0"};
constexpr ObjectEntry kKnife9{"EnemyKnife", "-7", "0.05", "8.5", "0", "0", "0"};
// The place that returns soonest: it is used in the fourth, eleventh and fifteenth groups, so its
// shortest gap is four groups. A reordering that narrows this gap could put a knife where an
// earlier one is still standing.
constexpr ObjectEntry kKnife10{"EnemyKnife", "14", "0.05", "-27.82", "0", "0", "0"};
constexpr ObjectEntry kKnife11{"EnemyKnife", "7.5", "0.05", "9", "0", "0", "0"};
constexpr ObjectEntry kKnife12{"EnemyKnife", "-22", "0.05", "-25", "0", "0", "0"};
constexpr ObjectEntry kKnife13{"EnemyKnife", "19", "0.05", "-3", "0", "0", "0"};
constexpr ObjectEntry kKnife14{"EnemyKnife", "-15", "0.05", "7", "0", "0", "0"};
constexpr ObjectEntry kKnife15{"EnemyKnife", "-16", "0.05", "-10", "0", "0", "0"};
constexpr ObjectEntry kKnife16{"EnemyKnife", "18", "0.05", "10.5", "0", "0", "0"};
// The enemy place nearest to the start, about 7.5 away. It first comes up in the sixth group, when
// the player has had time to move; listed in the first group it would put a knife almost on top of
// him.
constexpr ObjectEntry kKnife17{"EnemyKnife", "-10", "0.05", "-26", "0", "0", "0"};
constexpr ObjectEntry kKnife18{"EnemyKnife", "-21", "0.05", "3", "0", "0", "0"};
// Used twice where the other knife places are used three times, because the third pass through the
// list stops at kKnife18. It opens the eighth group and follows kGunner24 in the thirteenth.
constexpr ObjectEntry kKnife19{"EnemyKnife", "1", "0.05", "1.5", "0", "0", "0"};

// The 29 gunners appear once each and in number order. With the 56 knives they make 85 enemies, or
// seventeen full groups of five. Adding or removing a single enemy in the middle shifts each later
// group by one and leaves the last group uneven, so changes are best made five at a time.
constexpr ObjectEntry kGunner1{"EnemyGun", "8", "0.05", "-8", "0", "0", "0"};
constexpr ObjectEntry kGunner2{"EnemyGun", "-11", "0.05", "-7", "0", "0", "0"};
// With kGunner4 this flanks kBoss, each of them a little over 6 units from her and on opposite
// sides. Both come in the second group.
constexpr ObjectEntry kGunner3{"EnemyGun", "5.2", "0.05", "10.6", "0", "0", "0"};
constexpr ObjectEntry kGunner4{"EnemyGun", "-4.6", "0.05", "10.8", "0", "0", "0"};
constexpr ObjectEntry kGunner5{"EnemyGun", "-20", "0.05", "-18", "0", "0", "0"};
constexpr ObjectEntry kGunner6{"EnemyGun", "17", "0.05", "-20", "0", "0", "0"};
constexpr ObjectEntry kGunner7{"EnemyGun", "-17", "0.05", "4", "0", "0", "0"};
constexpr ObjectEntry kGunner8{"EnemyGun", "15", "0.05", "3", "0", "0", "0"};
constexpr ObjectEntry kGunner9{"EnemyGun", "-3", "0.05", "-3", "0", "0", "0"};
constexpr ObjectEntry kGunner10{"EnemyGun", "11", "0.05", "-15", "0", "0", "0"};
constexpr ObjectEntry kGunner11{"EnemyGun", "-23", "0.05", "-9", "0", "0", "0"};
constexpr ObjectEntry kGunner12{"EnemyGun", "21.22", "0.05", "-6", "0", "0", "0"};
// kGunner13 to kGunner17 form the seventh group, the first with no knives in it. All five stand at
// z 4 or more, in the northern part of the square.
constexpr ObjectEntry kGunner13{"EnemyGun", "-14", "0.05", "12", "0", "0", "0"};
constexpr ObjectEntry kGunner14{"EnemyGun", "-8.5", "0.05", "6", "0", "0", "0"};
constexpr ObjectEntry kGunner15{"EnemyGun", "2.5", "0.05", "4", "0", "0", "0"};
constexpr ObjectEntry kGunner16{"EnemyGun", "9.5", "0.05", "7", "0", "0", "0"};
constexpr ObjectEntry kGunner17{"EnemyGun", "16", "0.05", "12", "0", "0", "0"};
// kGunner18 to kGunner22 form the tenth group, the other one made of gunners alone. Four of them
// stand along the south edge at z -23 or below, level with the start, and kGunner22 stands in the
// north-east.
constexpr ObjectEntry kGunner18{"EnemyGun", "-25.52", "0.05", "-24", "0", "0", "0"};
constexpr ObjectEntry kGunner19{"EnemyGun", "-14", "0.05", "-23", "0", "0", "0"};
constexpr ObjectEntry kGunner20{"EnemyGun", "8", "0.05", "-25", "0", "0", "0"};
constexpr ObjectEntry kGunner21{"EnemyGun", "20", "0.05", "-26", "0", "0", "0"};
constexpr ObjectEntry kGunner22{"EnemyGun", "19.5", "0.05", "8", "0", "0", "0"};
constexpr ObjectEntry kGunner23{"EnemyGun", "-22", "0.05", "9", "0", "0", "0"};
constexpr ObjectEntry kGunner24{"EnemyGun", "-13", "0.05", "-13", "0", "0", "0"};
constexpr ObjectEntry kGunner25{"EnemyGun", "4", "0.05", "-13", "0", "0", "0"};
constexpr ObjectEntry kGunner26{"EnemyGun", "-24", "0.05", "0", "0", "0", "0"};
constexpr ObjectEntry kGunner27{"EnemyGun", "12", "0.05", "-2", "0", "0", "0"};
constexpr ObjectEntry kGunner28{"EnemyGun", "-8", "0.05", "-17", "0", "0", "0"};
constexpr ObjectEntry kGunner29{"EnemyGun", "-18", "0.05", "-4", "0", "0", "0"};

// The 24 drops make eight groups of three. The first group is this one, kWeapon1_1a and kWeapon2a,
// which lie about 4, 9 and 15 units from the start and so lead the player north into the square.
constexpr ObjectEntry kWeapon1a{"Weapon1", "-2.4", "0.21", "-21", "0", "0", "0"};
constexpr ObjectEntry kWeapon1b{"Weapon1", "-10", "0.21", "-14.5", "0", "0", "0"};
constexpr ObjectEntry kWeapon1c{"Weapon1", "-4", "0.21", "3", "0", "0", "0"};
constexpr ObjectEntry kWeapon1_1a{"Weapon1_1", "1.6", "0.21", "-17", "0", "0", "0"};
constexpr ObjectEntry kWeapon1_1b{"Weapon1_1", "13", "0.21", "6.5", "0", "0", "0"};
constexpr ObjectEntry kWeapon2a{"Weapon2", "0", "0.21", "-10", "0", "0", "0"};
constexpr ObjectEntry kWeapon2b{"Weapon2", "4", "0.21", "-2", "0", "0", "0"};
// This and kWeapon4 lie at height 1, while the other weapons in this scene lie at 0.21. Moving
// either to another spot means checking its height as well.
constexpr ObjectEntry kWeapon3{"Weapon3", "14.6", "1", "-12", "0", "0", "0"};
constexpr ObjectEntry kWeapon4{"Weapon4", "-19", "1", "-12", "0", "0", "0"};
constexpr ObjectEntry kWeapon7{"Weapon7", "-14.8", "0.21", "0", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_1{"Weapon7_1", "7", "0.21", "-17", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_2{"Weapon7_2", "-6", "0.21", "-5", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_3{"Weapon7_3", "-5", "0.21", "-19", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_4{"Weapon7_4", "-12", "0.21", "-19.5", "0", "0", "0"};
// The only drop listed twice, in the third and the sixth groups of three. If the first has not
// been taken, the second comes down on the same spot.
constexpr ObjectEntry kWeapon7_5a{"Weapon7_5", "0", "0.21", "9.81", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_5b{"Weapon7_5", "-2", "0.21", "-14", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_6{"Weapon7_6", "8", "0.21", "4", "0", "0", "0"};
constexpr ObjectEntry kWeapon7_7{"Weapon7_7", "3.5", "0.21", "-22", "0", "0", "0"};

// The height goes with the kind: Boom1 sits at 0.35 and Boom2 at 0.55. Changing the kind of an
// entry without its height would sink the object or leave it hanging.
constexpr ObjectEntry kBoom1a{"Boom1", "6", "0.35", "-5.5", "-90", "0", "0"};
constexpr ObjectEntry kBoom1b{"Boom1", "-15", "0.35", "-16", "-90", "0", "0"};
constexpr ObjectEntry kBoom2a{"Boom2", "-11", "0.55", "3", "-90", "0", "0"};
constexpr ObjectEntry kBoom2b{"Boom2", "14", "0.55", "-22.5", "-90", "0", "0"};
constexpr ObjectEntry kBoom2c{"Boom2", "4", "0.55", "7", "-90", "0", "0"};

} // namespace

// clang-format off
constinit const Entries kEndlessRow0{
    kStart, kBoss,
    kGunner1, kGunner2, kKnife1, kKnife2, kKnife3,
    kGunner3, kGunner4, kKnife4, kKnife5, kKnife6,
    kGunner5, kGunner6, kKnife7, kKnife8, kKnife9,
    kGunner7, kGunner8, kKnife10, kKnife11, kKnife12,
    kGunner9, kGunner10, kKnife13, kKnife14, kKnife15,
    kGunner11, kGunner12, kKnife16, kKnife17, kKnife18,
    kGunner13, kGunner14, kGunner15, kGunner16, kGunner17,
    kKnife19, kKnife1, kKnife2, kKnife3, kKnife4,
    kKnife5, kKnife6, kKnife7, kKnife8, kKnife9,
    kGunner18, kGunner19, kGunner20, kGunner21, kGunner22,
    kGunner23, kKnife10, kKnife11, kKnife12, kKnife13,
    kKnife14, kKnife15, kKnife16, kKnife17, kKnife18,
    kGunner24, kKnife19, kKnife1, kKnife2, kKnife3,
    kGunner25, kGunner26, kKnife4, kKnife5, kKnife6,
    kGunner27, kKnife7, kKnife8, kKnife9, kKnife10,
    kGunner28, kGunner29, kKnife11, kKnife12, kKnife13,
    kKnife14, kKnife15, kKnife16, kKnife17, kKnife18,
    kWeapon1a, kWeapon1_1a, kWeapon2a, kWeapon1b, kWeapon7_1, kWeapon7_2, kBoom1a, kWeapon7, kWeapon7_5a, kWeapon3,
    kWeapon7_3, kWeapon7_6, kWeapon4, kBoom2a, kWeapon7_7, kWeapon7_4, kWeapon2b, kWeapon7_5a, kBoom1b, kWeapon1c,
    kWeapon1_1b, kBoom2b, kBoom2c, kWeapon7_5b,
};
// clang-format on

} // namespace stillpoint::layouts
