/*
 * Pairs each main level with its scene, a mode string and the layout of objects placed in that
 * scene. The layouts are defined one source file to a scene and reached by name through Layouts.h,
 * so the table itself settles only what is played when. Most scenes come up twice, the second time
 * with another layout and sometimes another mode: scene 001 has Countdown:90 in row 4 and
 * Countdown:60 in row 34.
 */
#include "levels/main/MainLevelData.h"

#include "levels/scenes/Layouts.h"

namespace stillpoint {

const LevelTable& MainLevelData::Data() {
    using namespace layouts;
    // A row's place is its number, so a row added or removed in the middle renumbers the levels
    // after it and parts the kMainRow names from their rows: kMainRow24 sits at index 24, which is
    // level 25. Being static, the table outlives the call, so the returned reference stays good.
    static const LevelTable table{
        {"000", "Normal", {kMainRow0}},             // level 1
        {"017", "Normal", {kMainRow1}},             // level 2
        {"018", "Normal", {kMainRow2}},             // level 3
        {"019", "Normal", {kMainRow3}},             // level 4
        {"001", "Countdown:90", {kMainRow4}},       // level 5
        {"002", "Countdown:90", {kMainRow5}},       // level 6
        {"003", "Countdown:90", {kMainRow6}},       // level 7
        {"004", "Increase:2", {kBranchRow7_0}},     // level 8
        {"005", "Increase:3", {kBranchRow8_0}},     // level 9
        {"006", "Increase:3", {kMainRow9}},         // level 10
        {"007", "Boss1:5", {kMainRow10}},           // level 11
        {"008", "Normal", {kMainRow11}},            // level 12
        {"009", "Normal", {kMainRow12}},            // level 13
        {"010", "Normal", {kMainRow13}},            // level 14
        {"011", "Normal", {kMainRow14}},            // level 15
        {"012", "Normal", {kMainRow15}},            // level 16
        {"013", "Normal", {kMainRow16}},            // level 17
        {"014", "Normal", {kMainRow17}},            // level 18
        {"015", "Normal", {kMainRow18}},            // level 19
        {"016", "Normal", {kMainRow19}},            // level 20
        {"0099", "Countdown:180", {kBranchRow6_0}}, // level 21
        {"008", "Normal", {kBranchRow10_0}},        // level 22
        {"006", "Increase:3", {kBranchRow9_1}},     // level 23
        {"010", "Normal", {kBranchRow12_1}},        // level 24
        {"005", "Increase:3", {kMainRow24}},        // level 25
        {"009", "Normal", {kMainRow25}},            // level 26
        {"004", "Increase:3", {kBranchRow7_1}},     // level 27
        {"002", "Countdown:60", {kBranchRow4_1}},   // level 28
        {"011", "Normal", {kBranchRow13_3}},        // level 29
        {"003", "Countdown:60", {kBranchRow5_0}},   // level 30
        {"012", "Normal", {kBranchRow14_1}},        // level 31
        {"014", "Normal", {kMainRow31}},            // level 32
        {"013", "Normal", {kBranchRow15_3}},        // level 33
        {"015", "Normal", {kMainRow33}},            // spare
        {"001", "Countdown:60", {kBranchRow3_1}},   // spare
        {"016", "Normal", {kBranchRow18_2}},        // spare
    };
    return table;
}

} // namespace stillpoint
