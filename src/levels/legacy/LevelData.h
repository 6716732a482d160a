#pragma once

#include <vector>

#include "levels/legacy/LegacyLayout.h"

namespace stillpoint {

using LegacyLevel = std::vector<LegacyLayout>;

/// The eighteen levels as they were before the main and branch tables took over. The game never reads them.
class LevelData {
public:
    /// All levels in order, built together on first use and never changed.
    static const std::vector<LegacyLevel>& Levels();

    static const LegacyLevel& Level_1() { return Levels()[0]; }
    static const LegacyLevel& Level_2() { return Levels()[1]; }
    static const LegacyLevel& Level_3() { return Levels()[2]; }
    static const LegacyLevel& Level_4() { return Levels()[3]; }
    static const LegacyLevel& Level_5() { return Levels()[4]; }
    static const LegacyLevel& Level_6() { return Levels()[5]; }
    static const LegacyLevel& Level_7() { return Levels()[6]; }
    static const LegacyLevel& Level_8() { return Levels()[7]; }
    static const LegacyLevel& Level_9() { return Levels()[8]; }
    static const LegacyLevel& Level_10() { return Levels()[9]; }
    static const LegacyLevel& Level_11() { return Levels()[10]; }
    static const LegacyLevel& Level_12() { return Levels()[11]; }
    static const LegacyLevel& Level_13() { return Levels()[12]; }
    static const LegacyLevel& Level_14() { return Levels()[13]; }
    static const LegacyLevel& Level_15() { return Levels()[14]; }
    static const LegacyLevel& Level_16() { return Levels()[15]; }
    static const LegacyLevel& Level_17() { return Levels()[16]; }
    static const LegacyLevel& Level_18() { return Levels()[17]; }
};

} // namespace stillpoint
