#include "levels/endless/EndlessLevelData.h"

#include "levels/scenes/Layouts.h"

namespace stillpoint {

const LevelTable& EndlessLevelData::Data() {
    using namespace layouts;
    static const LevelTable table{
        // Five enemies and three drops every 20 seconds; a boss of 10 to 30 hit points every 30 seconds.
        {"0100", "Endless:5:20:3:20:10:30:30", {kEndlessRow0}},
    };
    return table;
}

} // namespace stillpoint
