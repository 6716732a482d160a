#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stillpoint {

/// One row of a board. A new one is the empty row.
struct LocalLeaderboardItem {
    std::int64_t Score = -1;
    std::string Name = "---";
    std::string Country = "---";
    /// One of the player's own results.
    bool Player = false;
    /// Tells the player's results apart; 0 in other rows.
    std::int64_t Tag = 0;

    /// Reads "Score:Name:Country:Player:Tag". A text that does not parse gives the empty row.
    void Load(std::string_view text);
    std::string GetString() const;
    void InitNull() { *this = {}; }
    /// Negative when this row ranks above `other`, positive when below.
    int CompareTo(const LocalLeaderboardItem& other) const { return (Score < other.Score) - (Score > other.Score); }
};

/// A fixed number of score rows, highest first, kept in the store.
class LocalLeaderboard {
public:
    /// Reads the board of that name, with `max` rows. Comes before everything else.
    void Init(const std::string& name, int max);
    /// Inserts a row, keeps the best and saves them. True when the new row is among them.
    bool AddScore(std::int64_t score, std::string name, std::string country, bool player, std::int64_t tag);
    void Clear();

    const std::vector<LocalLeaderboardItem>& GetList() const { return mList; }
    /// Null outside the board.
    const LocalLeaderboardItem* GetItemByIndex(int index) const;

private:
    std::string StoreKey() const { return mName + ":LocalLeaderboard"; }

    std::string mName;
    int mMax = 10;
    std::vector<LocalLeaderboardItem> mList;
};

} // namespace stillpoint
