/*
 * Ranks endless runs on two boards: "Game", where competitors take part, and "Player", which gets
 * the player's runs alone. Init adds a new run to both, has the competitors renewed if that is
 * due, and only then looks for the player's row and builds the list. A time of 0 means that there
 * is no new run: nothing is recorded, and an earlier run is pinned instead.
 */
#include "menus/windows/WinRanking.h"

#include "core/GameGlobal.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Random.h"
#include "engine/store/Store.h"
#include "menus/StoredTime.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

constexpr int kRows = 20;
constexpr const char* kFlushTimeKey = "LocalLeaderboardFlushTime";
constexpr const char* kFlushCountKey = "LocalLeaderboardFlushCount";
constexpr int kSecondsBetweenFlushes = 600;
/// Only a damaged save holds more; counting on from there must not overflow.
constexpr int kLargestFlushCount = 1'000'000'000;
/// Milliseconds that a competitor gains for each refresh so far.
constexpr float kLeastGain = 10'000;
constexpr float kMostGain = 60'000;

// Strips spaces only; a text of nothing but spaces comes out empty.
std::string Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return std::string(text);
}

void Add(LocalLeaderboard& board, const LocalLeaderboardItem& row) {
    board.AddScore(row.Score, row.Name, row.Country, row.Player, row.Tag);
}

} // namespace

void WinRanking::Init(const std::string& name, const std::string& country, float time, OnWindowClosed callback) {
    mOnWindowClosed = std::move(callback);
    LocalLeaderboard game;
    LocalLeaderboard player;
    game.Init("Game", kRows);
    player.Init("Player", kRows);

    const bool isNewRun = time != 0;
    // The time stamp serves as the tag by which this run is found again among the player's other
    // rows.
    LocalLeaderboardItem own{0, name, country, true, GameGlobal::GetTimeStamp()};
    if (isNewRun) {
        // Scores are whole milliseconds: 12.5 seconds become 12500.
        own.Score = static_cast<std::int64_t>(time * 1000);
        Add(game, own);
        Add(player, own);
        Store::Get().SetInt("PlayerEndlessTopScoreRank", Random::Get().Int(1000, 10'000));
    }
    // Follows the adding of the run, so that it is kept among the renewed rows, and precedes the
    // search, whose iterator needs a settled list.
    FlushLocalLeaderboard(game);

    const std::vector<LocalLeaderboardItem>& rows = game.GetList();
    // After a run only the row with its tag will do, as older runs may be listed too. Without one,
    // the first row of the player is taken.
    const auto place =
        std::ranges::find_if(rows, [&](const auto& row) { return row.Player && (!isNewRun || row.Tag == own.Tag); });
    const bool isRanked = place != rows.end();
    if (!isNewRun) {
        const LocalLeaderboardItem& best = player.GetList().front();
        if (isRanked) {
            // A Score of -1 marks a place without a run; own then keeps its score of 0.
            own = *place;
        } else if (best.Score != -1) {
            own = {best.Score, best.Name, best.Country, true, own.Tag};
        }
    }
    // If an earlier run was found, own now has its tag, so that row is the one marked. Competitors
    // have tag 0.
    AddRows(game, own.Tag);
    const std::string rank = isRanked ? std::to_string(place - rows.begin() + 1) : "---";
    PlayerRank->Init(true, rank, own.Country, own.Name, own.Score);
}

void WinRanking::AddRows(const LocalLeaderboard& game, std::int64_t ownTag) {
    const GameGlobal& global = *GameGlobal::instance;
    int rank = 0;
    for (const LocalLeaderboardItem& row : game.GetList()) {
        Object& item = CreatePrefab("Prefabs/Menu/RankItem");
        item.SetParent(Content.Get(), Keep::Local);
        // The player's rows show the present name and country, not those recorded with the run.
        item.Get<RankItem>()->Init(row.Tag == ownTag, std::to_string(++rank),
                                   row.Player ? global.PlayerCountry : row.Country,
                                   row.Player ? global.PlayerName : row.Name, row.Score);
    }
}

void WinRanking::FlushLocalLeaderboard(LocalLeaderboard& game) {
    const std::int64_t now = GameGlobal::GetTimeStamp();
    if (now < ReadStoredTime(kFlushTimeKey)) return;
    WriteStoredTime(kFlushTimeKey, now + kSecondsBetweenFlushes);
    const int count = std::clamp(Store::Get().GetInt(kFlushCountKey), 0, kLargestFlushCount);

    // Has to be a copy, since the board is cleared before the rows are read.
    const std::vector<LocalLeaderboardItem> before = game.GetList();
    game.Clear();
    for (const LocalLeaderboardItem& row : before) {
        if (row.Player) Add(game, row);
    }
    Random& random = Random::Get();
    for (const std::int64_t baseTime : GameData::InitTimeList) {
        // The range widens with the count: at 0 the gain is 0, at 3 it lies between 30,000 and
        // 180,000 milliseconds.
        const auto gain = static_cast<std::int64_t>(random.Float(count * kLeastGain, count * kMostGain));
        // Each draw is independent, so one name may come up twice.
        const Competitor& rival = GameData::PlayerNames[random.Int(0, GameData::PlayerNames.size())];
        game.AddScore(baseTime + gain, Trimmed(rival.Name), Trimmed(rival.Country), false, 0);
    }
    Store::Get().SetInt(kFlushCountKey, count + 1);
}

void WinRanking::OnStart() {
    CloseButton->OnClick.Add<Window>(this, &Window::Conclude);
}

} // namespace stillpoint
