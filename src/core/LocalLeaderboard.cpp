/*
 * Keeps a ranked list of score rows in memory and mirrors it as one text in the store. Init must
 * run first, since it sets the store key and the row count; it parses the text into rows and sorts
 * them. AddScore inserts at the ranked place, cuts the list back to its size and writes the whole
 * board again.
 */
#include "core/LocalLeaderboard.h"

#include <algorithm>

#include "core/Split.h"
#include "engine/Log.h"
#include "engine/store/Store.h"
#include "tables/NumberText.h"

namespace stillpoint {
namespace {

constexpr char kFieldSeparator = ':';
constexpr char kRowEnd = ',';

std::string WithoutSeparators(std::string text) {
    // A separator inside a name would break the row when it is read back: "A:B" would give six
    // fields, and Load would leave the row empty.
    std::erase_if(text, [](char letter) { return letter == kFieldSeparator || letter == kRowEnd; });
    return text;
}

bool RanksAbove(const LocalLeaderboardItem& a, const LocalLeaderboardItem& b) {
    return a.CompareTo(b) < 0;
}

} // namespace

void LocalLeaderboardItem::Load(std::string_view text) {
    InitNull();
    const std::vector<std::string> fields = Split(text, kFieldSeparator);
    if (fields.size() != 5) return;
    const auto score = TryParse<std::int64_t>(fields[0]);
    const auto player = TryParse<int>(fields[3]);
    const auto tag = TryParse<std::int64_t>(fields[4]);
    if (score && player && tag) *this = {*score, fields[1], fields[2], *player == 1, *tag};
}

std::string LocalLeaderboardItem::GetString() const {
    return fmt::format("{}:{}:{}:{:d}:{}", Score, Name, Country, Player, Tag);
}

void LocalLeaderboard::Init(const std::string& name, int max) {
    mName = name;
    mMax = max;
    mList.assign(mMax, {});
    const std::vector<std::string> rows = Split(Store::Get().GetString(StoreKey()), kRowEnd);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Log("str i:{}/{}", i, rows[i]);
        // Each saved row ends with a comma, so a board of 10 rows splits into 11 parts. The check
        // drops that empty last part, and also any rows beyond a smaller `max`.
        if (i < mList.size()) mList[i].Load(rows[i]);
    }
    // A damaged row has become an empty one, which belongs at the end.
    std::ranges::stable_sort(mList, RanksAbove);
}

bool LocalLeaderboard::AddScore(std::int64_t score, std::string name, std::string country, bool player,
                                std::int64_t tag) {
    const LocalLeaderboardItem row{score, WithoutSeparators(std::move(name)), WithoutSeparators(std::move(country)),
                                   player, tag};
    // Equal scores keep their order of arrival: adding 30 to 50, 30, 10 puts the new row third.
    // Empty rows score -1, so even a 0 ranks above them.
    const auto place = std::ranges::upper_bound(mList, row, RanksAbove);
    // Compared before the insert, which invalidates `place`.
    const bool kept = place != mList.end();
    mList.insert(place, row);
    mList.resize(mMax);

    std::string text;
    for (const LocalLeaderboardItem& item : mList) text += item.GetString() + kRowEnd;
    Store::Get().SetString(StoreKey(), text);
    return kept;
}

void LocalLeaderboard::Clear() {
    for (LocalLeaderboardItem& item : mList) item.InitNull();
    Store::Get().SetString(StoreKey(), "");
}

const LocalLeaderboardItem* LocalLeaderboard::GetItemByIndex(int index) const {
    return index >= 0 && index < std::ssize(mList) ? &mList[index] : nullptr;
}

} // namespace stillpoint
