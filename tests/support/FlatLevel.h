#pragma once

#include <deque>
#include <string>
#include <vector>

#include "support/TestGame.h"
#include "tables/LevelRow.h"

namespace stillpoint {

/// One entry of a hand-made layout.
struct Placed {
    std::string Kind;
    Vec3 Position{0};
};

/// A level of the real game on an open floor at height 0, with a layout of the test's own. The player starts at the
/// origin, facing +z.
class FlatLevel {
public:
    /// Loads it as the second main level, or as the endless run for that mode, and runs its first frame.
    void Start(TestGame& game, const std::vector<Placed>& layout, std::string_view sceneMode = "Normal");
    /// Only asks for the load, in a game that need not have booted.
    void Load(const std::vector<Placed>& layout, std::string_view sceneMode = "Normal");

private:
    std::string_view Keep(std::string text) { return mTexts.emplace_back(std::move(text)); }

    std::deque<std::string> mTexts;
    std::vector<ObjectEntry> mEntries;
};

/// Adds a solid block of scenery to the running scene. Nobody's path goes round it.
Object& AddBlock(Vec3 center, Vec3 size);

} // namespace stillpoint
