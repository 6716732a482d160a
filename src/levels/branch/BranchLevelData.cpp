/*
 * Holds the fixed table of branch sub-levels and hands out one shared, read-only copy. Each row
 * joins an id, a mode string and a list of layouts. Rows stand in the order of the level numbers,
 * and the N in kBranchRowN_M is the row's index from 0. The ids follow no such order: level 2.3 is
 * row 6, with id "0099" and the layouts kBranchRow6_0 and kBranchRow6_1.
 */
#include "levels/branch/BranchLevelData.h"

#include "levels/scenes/Layouts.h"

namespace stillpoint {

const LevelTable& BranchLevelData::Data() {
    using namespace layouts;
    // LevelData follows many of these layouts by entry position, so an entry added to or removed
    // from a shared layout shifts what its differences refer to.
    static const LevelTable table{
        {"017", "Normal", {kBranchRow0_0, kBranchRow0_1, kBranchRow0_2}},                    // level 1.1
        {"018", "Normal", {kBranchRow1_0, kBranchRow1_1, kBranchRow1_2}},                    // level 1.2
        {"019", "Normal", {kBranchRow2_0, kBranchRow2_1}},                                   // level 1.3
        {"001", "Countdown:60", {kBranchRow3_0, kBranchRow3_1}},                             // level 1.4
        {"002", "Countdown:60", {kBranchRow4_0, kBranchRow4_1}},                             // level 2.1
        {"003", "Countdown:60", {kBranchRow5_0, kBranchRow5_1}},                             // level 2.2
        {"0099", "Countdown:150", {kBranchRow6_0, kBranchRow6_1}},                           // level 2.3
        {"004", "Increase:3", {kBranchRow7_0, kBranchRow7_1}},                               // level 3.1
        {"005", "Increase:3", {kBranchRow8_0, kBranchRow8_1}},                               // level 3.2
        {"006", "Increase:3", {kBranchRow9_0, kBranchRow9_1}},                               // level 3.3
        {"008", "Normal", {kBranchRow10_0, kBranchRow10_1}},                                 // level 4.1
        {"009", "Normal", {kBranchRow11_0, kBranchRow11_1, kBranchRow11_2}},                 // level 4.2
        {"010", "Normal", {kBranchRow12_0, kBranchRow12_1, kBranchRow12_2}},                 // level 4.3
        {"011", "Normal", {kBranchRow13_0, kBranchRow13_1, kBranchRow13_2, kBranchRow13_3}}, // level 5.1
        {"012", "Normal", {kBranchRow14_0, kBranchRow14_1, kBranchRow14_2}},                 // level 5.2
        {"013", "Normal", {kBranchRow15_0, kBranchRow15_1, kBranchRow15_2, kBranchRow15_3}}, // level 5.3
        {"014", "Normal", {kBranchRow16_0, kBranchRow16_1, kBranchRow16_2}},                 // spare
        {"015", "Normal", {kBranchRow17_0, kBranchRow17_1}},                                 // spare
        {"016", "Normal", {kBranchRow18_0, kBranchRow18_1, kBranchRow18_2}},                 // spare
    };
    // The reference stays valid until static objects are destroyed at exit, so callers need no
    // copy.
    return table;
}

} // namespace stillpoint
