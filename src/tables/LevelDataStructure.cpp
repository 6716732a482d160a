/*
 * Builds a two-row sample table once, on the first call to Data.
 */
#include "tables/LevelDataStructure.h"

namespace stillpoint {
namespace {

// Uses "0" throughout, because ParseFloat throws on an empty text.
constexpr ObjectEntry kBlank{"0", "0", "0", "0", "0", "0", "0"};
// Layouts are views, so these arrays must outlive the table.
constexpr ObjectEntry kBlankLayout[]{kBlank, kBlank, kBlank, kBlank};
constexpr ObjectEntry kFirstLayout[]{{"123", "0", "0", "0", "0", "0", "0"}, kBlank, kBlank, kBlank};

} // namespace

const LevelTable& LevelDataStructure::Data() {
    static const LevelTable table{
        {"000", "Normal", {kFirstLayout, kBlankLayout}},
        {"000", "Normal", {kBlankLayout, kBlankLayout}},
    };
    return table;
}

} // namespace stillpoint
