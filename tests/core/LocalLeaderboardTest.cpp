/*
 * Checks the leaderboard through the text that it keeps in the store, where a row is score, name,
 * country, flag and time. Init fixes the number of rows and reads what is stored; AddScore sorts a
 * row in and writes the table back.
 */
#include <gtest/gtest.h>

#include "core/LocalLeaderboard.h"
#include "engine/Log.h"
#include "engine/store/Store.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

class LocalLeaderboardTest : public testing::Test {
protected:
    static std::string Stored() { return Store::Get().GetString("Game:LocalLeaderboard"); }

    LogCapture log;
    TestEngine engine;
    LocalLeaderboard board;
};

TEST_F(LocalLeaderboardTest, KeepsTheBestRowsInOrderAndReadsThemBack) {
    board.Init("Game", 3);
    EXPECT_TRUE(board.AddScore(60336, "PLAYER", "us", true, 5'000'000'000));
    // Unused rows are written as well, with a score of -1. The time does not fit into 32 bits.
    EXPECT_EQ(Stored(), "60336:PLAYER:us:1:5000000000,-1:---:---:0:0,-1:---:---:0:0,");

    EXPECT_TRUE(board.AddScore(10, "Low", "it", false, 0));
    // Colons and commas separate fields and rows, so they are taken out of the texts; otherwise
    // this row would read back as damaged.
    EXPECT_TRUE(board.AddScore(70000, "a:b,c", "j,p", false, 0));
    EXPECT_TRUE(board.AddScore(20, "はると", "jp", false, 0));
    // A score of 19 falls below the last of three full rows, so nothing is added.
    EXPECT_FALSE(board.AddScore(19, "Late", "fr", true, 1));
    EXPECT_EQ(Stored(), "70000:abc:jp:0:0,60336:PLAYER:us:1:5000000000,20:はると:jp:0:0,");

    LocalLeaderboard again;
    again.Init("Game", 2);
    EXPECT_EQ(again.GetItemByIndex(1)->GetString(), "60336:PLAYER:us:1:5000000000");
    EXPECT_FALSE(again.GetItemByIndex(-1) || again.GetItemByIndex(2));
    again.Clear();
    EXPECT_EQ(again.GetList().at(0).Score, -1);
    EXPECT_EQ(Stored(), "");
}

TEST_F(LocalLeaderboardTest, ADamagedRowBecomesEmptyAndTheOthersAreKept) {
    for (const std::string damaged : {"junk", "50:A:us:0", "50:A:us:0:0:0", "5x:A:us:0:0", "50:A:us:yes:0",
                                      "50:A:us:0:", "99999999999999999999:A:us:0:0"}) {
        Store::Get().SetString("Game:LocalLeaderboard", "90:Top:de:1:7," + damaged + ",30:End:ru:2:0,");
        board.Init("Game", 4);
        board.AddScore(40, "New", "es", false, 0);
        // The damaged row gives up its place and the new score moves in by rank. A flag of 2 does
        // not spoil its row but is written back as 0.
        EXPECT_EQ(Stored(), "90:Top:de:1:7,40:New:es:0:0,30:End:ru:0:0,-1:---:---:0:0,") << damaged;
    }
}

} // namespace
} // namespace stillpoint
