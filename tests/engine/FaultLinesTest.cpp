/*
 * Checks which log lines count as faults. Lines that should count are built from the same format
 * strings the engine declares, so a reworded message stays covered.
 */
#include <gtest/gtest.h>

#include "engine/FaultLines.h"
#include "engine/Log.h"

namespace stillpoint {
namespace {

TEST(FaultLines, AreKnownWhateverTheyNameAndOnlyThen) {
    // An empty name still counts. The last three resemble faults but differ in their ending, carry
    // a prefix or lack the quoted name, so a loose search for a phrase would fail here.
    const std::pair<std::string, bool> kLines[] = {
        {fmt::format(faults::kNoScene, "Level 7"), true},
        {fmt::format(faults::kMissingPicture, ""), true},
        // What is named may itself look like a part of the line.
        {fmt::format(faults::kUnwritableSave, "a (b) cannot be written (c)", "disk I/O error"), true},
        {fmt::format(faults::kDamagedSave, "file is not a database", "/x/save.db.damaged"), true},
        {fmt::format(faults::kUnreadableSave, "/x/save.db", "access permission denied"), true},
        {"The save file /x/save.db can be written again.", false},
        {"The picture \"Coin\" is missing its frame", false},
        {"LoadSceneAsync:There is no scene \"Menu\"", false},
        {"There is no scene", false},
    };
    for (const auto& [line, isFault] : kLines) EXPECT_EQ(faults::IsFaultLine(line), isFault) << line;
}

} // namespace
} // namespace stillpoint
