/*
 * Prints the level tables of five sources as one line of JSON, with a key for each table.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "levels/branch/BranchLevelData.h"
#include "levels/endless/EndlessLevelData.h"
#include "levels/legacy/LevelData.h"
#include "levels/main/MainLevelData.h"
#include "playtest/Commands.h"
#include "tables/LevelDataStructure.h"

namespace stillpoint {

using Json = nlohmann::ordered_json;

// The JSON library finds these by name in the namespace of the types.
static void to_json(Json& json, const ObjectEntry& entry) {
    // An entry becomes a bare array, so whoever reads it must go by position: kind, then place,
    // then rotation.
    json = {entry.Kind, entry.X, entry.Y, entry.Z, entry.RotationX, entry.RotationY, entry.RotationZ};
}

static void to_json(Json& json, const LevelRow& row) {
    json = {{"Scene", row.Scene}, {"SceneMode", row.SceneMode}, {"Group", row.Group}};
}

int playtest::Tables(const Options&) {
    // The ordered JSON type keeps these keys in the order written here.
    const Json tables{
        {"main", MainLevelData::Data()},       {"branch", BranchLevelData::Data()},
        {"endless", EndlessLevelData::Data()}, {"template", LevelDataStructure::Data()},
        {"legacy", LevelData::Levels()},
    };
    fmt::print("{}\n", tables.dump());
    return 0;
}

} // namespace stillpoint
