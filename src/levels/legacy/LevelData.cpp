/*
 * Rebuilds the older levels from the layouts that the live tables use, so that only the
 * differences are written out. The helpers for single levels pass live layouts and differences to
 * Follow, while Repeat serves levels without any; Levels gathers the results into one list.
 * Indices count entries of the live layout, so a change to a shared layout's order or length calls
 * for a check of the differences here. Entries spelled out here are already in legacy form, with a
 * numeric kind.
 */
#include "levels/legacy/LevelData.h"

#include "levels/scenes/Layouts.h"

namespace stillpoint {
namespace {

using namespace layouts;
using namespace legacy;

// The streets had no wagons yet, so their gunners and barrels stand on the ground.
constexpr ObjectEntry kWestGunner{"3", "-9.61", "0.122", "29.96", "0", "0", "0"};
// Kind 2 is what Follow writes for "Boom2"; the barrels of kind 0 further down match "Boom1".
constexpr ObjectEntry kWestBarrel{"2", "-10.07", "0.611", "31.27", "-90", "0", "0"};
constexpr ObjectEntry kKerbWeapon{"17", "-3.4", "0.592", "19.412", "0", "0", "0"};
constexpr ObjectEntry kNorthKnife{"1", "-3.2", "0.042", "44.87", "0", "0", "0"};

// The clock square had no boss yet, and more enemies in her stead.
constexpr ObjectEntry kSouthWestGunner{"3", "-25.03", "0.087", "-22.46", "0", "0", "0"};
constexpr ObjectEntry kNorthWestGunner{"3", "-22.69", "0.087", "10.71", "0", "0", "0"};
constexpr ObjectEntry kEastKnife{"1", "9.86", "0.084", "-1.42", "0", "0", "0"};
constexpr ObjectEntry kWestKnife{"1", "-21.12", "0.084", "-6.64", "0", "0", "0"};

/// A level whose layouts are all still played as they were.
LegacyLevel Repeat(std::initializer_list<Layout> liveLayouts) {
    LegacyLevel level;
    for (const Layout live : liveLayouts) {
        // Even with no differences Follow is needed: it turns the kinds into ids and leaves out
        // those that have none.
        level.push_back(Follow(live));
    }
    return level;
}

// The first and third layouts follow the same live one. Indices do not move as entries go: after
// Drop(3) and Drop(4), Replace(5) still means live entry 5. Where the first layout drops entries 6
// and 9, the third puts a gunner and a barrel.
LegacyLevel Level2() {
    const ObjectEntry farGunner{"3", "9.28", "0", "-16.71", "0", "0", "0"};
    const ObjectEntry nearGunner{"3", "7.42", "0", "-18.92", "0", "0", "0"};
    const ObjectEntry westGunner{"3", "-11.22", "0.139", "-5.22", "0", "0", "0"};
    const ObjectEntry barrel{"2", "8.43", "0.85", "-18.21", "-90", "0", "0"};
    return {
        Follow(kBranchRow3_1, {Drop(3), Drop(4), Replace(5, farGunner), Drop(6), Drop(9)}),
        Follow(kBranchRow3_0, {Replace(4, nearGunner), Replace(5, westGunner), Drop(7)}),
        Follow(kBranchRow3_1, {Replace(5, farGunner), Replace(6, nearGunner), Replace(9, barrel)}),
    };
}

LegacyLevel Level3() {
    const ObjectEntry middleGunner{"3", "10.82", "0.122", "3.8", "0", "0", "0"};
    const ObjectEntry eastGunner{"3", "31.29", "0.122", "21.04", "0", "0", "0"};
    const ObjectEntry westGunner{"3", "-10.76", "0.122", "13.01", "0", "0", "0"};
    const ObjectEntry barrel{"0", "11.18", "0.428", "2.3", "0", "0", "0"};
    return {
        Follow(kMainRow5, {AddBefore(4, {middleGunner}), Drop(6)}),
        Follow(kBranchRow4_0, {Replace(6, eastGunner), Replace(7, middleGunner)}),
        Follow(kBranchRow4_1,
               {Replace(6, eastGunner), Replace(7, westGunner), Replace(8, middleGunner), Replace(13, barrel)}),
    };
}

// Two differences of the first layout share index 5. Follow takes them in list order, so the north
// gunner comes before the barrel, and Replace drops the live entry. Swapping the two would put the
// barrel first and break the order that the second layout has too.
LegacyLevel Level4() {
    const ObjectEntry northGunner{"3", "9.270003", "0.122", "45.441", "0", "0", "0"};
    const ObjectEntry eastGunner{"3", "9.270003", "0.122", "29.96", "0", "0", "0"};
    const ObjectEntry secondWestGunner{"3", "-9.61", "0.122", "28.38", "0", "0", "0"};
    return {
        Follow(kMainRow6, {Replace(4, kWestGunner), AddBefore(5, {northGunner}), Replace(5, kWestBarrel),
                           Replace(6, kKerbWeapon)}),
        Follow(kBranchRow5_0,
               {Replace(5, kWestGunner), Replace(6, northGunner), Replace(7, kWestBarrel), Replace(8, kKerbWeapon)}),
        Follow(kBranchRow5_1, {Replace(2, kNorthKnife), Replace(5, kWestGunner), Replace(6, eastGunner),
                               Replace(7, secondWestGunner), Replace(8, kWestBarrel), Replace(9, kKerbWeapon)}),
    };
}

// The first layout is the live one in the older form. The second adds two gunners and two knives
// and drops two entries; a "Girl" entry would need no Drop, since it has no id.
LegacyLevel Level5() {
    return {
        Follow(kMainRow10),
        Follow(kMainRow10, {AddBefore(3, {kSouthWestGunner, kNorthWestGunner}), Drop(5),
                            AddBefore(7, {kEastKnife, kWestKnife}), Drop(11)}),
    };
}

// Both lists are all Replace, so each new entry takes the place of a live one. The last seven run
// in the same order, at 12 to 18 in the first layout and 16 to 22 in the second.
LegacyLevel Level9() {
    const ObjectEntry southGunner{"3", "9.270003", "0.122", "-17.76", "0", "0", "0"};
    const ObjectEntry southWestGunner{"3", "-8.289999", "0.122", "-16.37", "0", "0", "0"};
    const ObjectEntry crossingGunner{"3", "-7.62", "0.122", "4.02", "0", "0", "0"};
    const ObjectEntry squareGunner{"3", "11.36", "0.122", "4.02", "0", "0", "0"};
    const ObjectEntry eastGunner{"3", "29.1", "0.122", "4.14", "0", "0", "0"};
    const ObjectEntry secondWestGunner{"3", "-9.09", "0.122", "31.28", "0", "0", "0"};
    const ObjectEntry northGunner{"3", "6.25", "0.122", "45.441", "0", "0", "0"};
    const ObjectEntry secondNorthGunner{"3", "6.25", "0.122", "43.66", "0", "0", "0"};
    const ObjectEntry northBarrel{"2", "7.5", "0.611", "44.34", "-90", "0", "0"};
    const ObjectEntry crossingBarrel{"0", "-7.55", "0.69", "5.45", "-90", "0", "0"};
    return {
        Follow(kBranchRow6_0, {Replace(2, southGunner), Replace(3, crossingGunner), Replace(7, squareGunner),
                               Replace(10, kNorthKnife), Replace(12, kWestGunner), Replace(13, northGunner),
                               Replace(14, secondNorthGunner), Replace(15, kWestBarrel), Replace(16, northBarrel),
                               Replace(17, crossingBarrel), Replace(18, kKerbWeapon)}),
        Follow(kBranchRow6_1, {Replace(2, eastGunner), Replace(4, southWestGunner), Replace(5, crossingGunner),
                               Replace(6, secondWestGunner), Replace(11, squareGunner), Replace(14, kNorthKnife),
                               Replace(16, kWestGunner), Replace(17, northGunner), Replace(18, secondNorthGunner),
                               Replace(19, kWestBarrel), Replace(20, northBarrel), Replace(21, crossingBarrel),
                               Replace(22, kKerbWeapon)}),
    };
}

// Both layouts add to the same live one and drop nothing: five entries in the first, ten in the
// second. The gunners before entry 3 do not shift the later indices, which still mean live entries
// 4, 7 and 14.
LegacyLevel Level10() {
    const ObjectEntry northGunner{"3", "-2.52", "0.087", "10.74", "0", "180", "0"};
    const ObjectEntry southEastGunner{"3", "23.97", "0.087", "-22.95", "0", "0", "0"};
    const ObjectEntry northEastGunner{"3", "21.37", "0.087", "10.74", "0", "0", "0"};
    const ObjectEntry southKnife{"1", "-9.2", "0.084", "-15.05", "0", "0", "0"};
    const ObjectEntry middleKnife{"1", "2.18", "0.084", "-1.42", "0", "0", "0"};
    const ObjectEntry weapon{"15", "-19.023", "0.685", "-11.67", "0", "0", "0"};
    return {
        Follow(kMainRow10, {AddBefore(3, {northGunner, kSouthWestGunner, southEastGunner}), AddBefore(4, {southKnife}),
                            AddBefore(7, {kEastKnife})}),
        Follow(
            kMainRow10,
            {AddBefore(3, {northGunner, kSouthWestGunner, southEastGunner, kNorthWestGunner, northEastGunner}),
             AddBefore(4, {southKnife}), AddBefore(7, {kEastKnife, middleKnife, kWestKnife}), AddBefore(14, {weapon})}),
    };
}

// Only the first layout differs, and Repeat takes no differences, so the level calls Follow for
// each.
LegacyLevel Level11() {
    return {Follow(kMainRow12, {Drop(3), Drop(4), Drop(6)}), Follow(kBranchRow11_0), Follow(kBranchRow11_1),
            Follow(kBranchRow11_2)};
}

LegacyLevel Level12() {
    return {Follow(kMainRow13, {Drop(3), Drop(4)}), Follow(kBranchRow12_0), Follow(kBranchRow12_1),
            Follow(kBranchRow12_2)};
}

LegacyLevel Level13() {
    // No live kind turns into id 11, so this weapon has to be written out in legacy form.
    const ObjectEntry retiredWeapon{"11", "-20.12", "4.693", "-2.528", "90", "0", "0"};
    return {Follow(kMainRow14, {Replace(13, retiredWeapon)}), Follow(kBranchRow13_0), Follow(kBranchRow13_1),
            Follow(kBranchRow13_2), Follow(kBranchRow13_3)};
}

LegacyLevel Level18() {
    const ObjectEntry westBarrel{"0", "-2.502", "0.669", "7.611", "-90", "0", "0"};
    const ObjectEntry eastBarrel{"2", "3.773", "0.669", "7.611", "-90", "0", "0"};
    return {
        Follow(kMainRow19),
        Follow(kBranchRow18_0, {AddBefore(10, {eastBarrel})}),
        Follow(kBranchRow18_1, {AddBefore(11, {westBarrel})}),
        Follow(kBranchRow18_2, {AddBefore(13, {westBarrel, eastBarrel})}),
    };
}

} // namespace

// Level_N in the header reads index N - 1 without a bounds check, so the list has to keep its
// length and order. From the eleventh on, level N opens with kMainRow(N + 1) and goes on with the
// layouts of kBranchRowN: level 14 has kMainRow15, then kBranchRow14_0 to kBranchRow14_2.
const std::vector<LegacyLevel>& LevelData::Levels() {
    static const std::vector<LegacyLevel> levels{
        Repeat({kMainRow0, kMainRow11, kBranchRow10_0, kBranchRow10_1}),
        Level2(),
        Level3(),
        Level4(),
        Level5(),
        Repeat({kBranchRow7_0, kBranchRow7_1}),
        Repeat({kBranchRow8_0, kBranchRow8_1}),
        Repeat({kBranchRow9_0, kBranchRow9_1}),
        Level9(),
        Level10(),
        Level11(),
        Level12(),
        Level13(),
        Repeat({kMainRow15, kBranchRow14_0, kBranchRow14_1, kBranchRow14_2}),
        Repeat({kMainRow16, kBranchRow15_0, kBranchRow15_1, kBranchRow15_2, kBranchRow15_3}),
        Repeat({kMainRow17, kBranchRow16_0, kBranchRow16_1, kBranchRow16_2}),
        Repeat({kMainRow18, kBranchRow17_0, kBranchRow17_1}),
        Level18(),
    };
    return levels;
}

} // namespace stillpoint
