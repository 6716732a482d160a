#pragma once

#include <initializer_list>

#include "tables/LevelRow.h"

/// Every layout that is played, one source file to a scene. A file names each object of its scene once, so moving it
/// moves it in all layouts. A layout is named after its row (and its place in a branch row); where a main row plays a
/// branch row's layout, the branch row gives the name.
namespace stillpoint::layouts {

using Entries = std::initializer_list<ObjectEntry>;

extern const Entries kMainRow0;                                                                  // 000
extern const Entries kMainRow4, kBranchRow3_0, kBranchRow3_1;                                    // 001
extern const Entries kMainRow5, kBranchRow4_0, kBranchRow4_1;                                    // 002
extern const Entries kMainRow6, kBranchRow5_0, kBranchRow5_1;                                    // 003
extern const Entries kBranchRow7_0, kBranchRow7_1;                                               // 004
extern const Entries kBranchRow8_0, kBranchRow8_1, kMainRow24;                                   // 005
extern const Entries kMainRow9, kBranchRow9_0, kBranchRow9_1;                                    // 006
extern const Entries kMainRow10;                                                                 // 007
extern const Entries kMainRow11, kBranchRow10_0, kBranchRow10_1;                                 // 008
extern const Entries kMainRow12, kBranchRow11_0, kBranchRow11_1, kBranchRow11_2, kMainRow25;     // 009
extern const Entries kMainRow13, kBranchRow12_0, kBranchRow12_1, kBranchRow12_2;                 // 010
extern const Entries kMainRow14, kBranchRow13_0, kBranchRow13_1, kBranchRow13_2, kBranchRow13_3; // 011
extern const Entries kMainRow15, kBranchRow14_0, kBranchRow14_1, kBranchRow14_2;                 // 012
extern const Entries kMainRow16, kBranchRow15_0, kBranchRow15_1, kBranchRow15_2, kBranchRow15_3; // 013
extern const Entries kMainRow17, kBranchRow16_0, kBranchRow16_1, kBranchRow16_2, kMainRow31;     // 014
extern const Entries kMainRow18, kBranchRow17_0, kBranchRow17_1, kMainRow33;                     // 015
extern const Entries kMainRow19, kBranchRow18_0, kBranchRow18_1, kBranchRow18_2;                 // 016
extern const Entries kMainRow1, kBranchRow0_0, kBranchRow0_1, kBranchRow0_2;                     // 017
extern const Entries kMainRow2, kBranchRow1_0, kBranchRow1_1, kBranchRow1_2;                     // 018
extern const Entries kMainRow3, kBranchRow2_0, kBranchRow2_1;                                    // 019
extern const Entries kBranchRow6_0, kBranchRow6_1;                                               // 0099
extern const Entries kEndlessRow0;                                                               // 0100

} // namespace stillpoint::layouts
