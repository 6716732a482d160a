/*
 * Checks the ranking window: twenty list rows, the competitors' times in them and the pinned row
 * for the player. The helpers turn a row into one text of rank, name and time, so that tests
 * compare whole rows. FinishRun() opens the window with a new result, whereas LeaderboardButton
 * opens it with what has been kept. Device.Now moves the competitors' ten-minute clock.
 */
#include "engine/ui/TextLayout.h"
#include "menus/MenuGame.h"
#include "menus/windows/WinRanking.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Read(const RankItem& row) {
    return row.RankText->Value + " " + row.NameText->Value + " " + row.TimeText->Value;
}

// Looks up the open window on each call. The rows belong to that window, so fetch them again after
// it was closed or the game reopened.
std::vector<RankItem*> Rows() {
    return The<WinRanking>().Content->AllInChildren<RankItem>();
}

std::vector<std::string> ReadRows(bool highlightedOnly = false) {
    std::vector<std::string> rows;
    for (const RankItem* row : Rows()) {
        if (!highlightedOnly || row->IsPlayer->IsActive()) rows.push_back(Read(*row));
    }
    return rows;
}

std::string Pinned() {
    return Read(*The<WinRanking>().PlayerRank);
}

void FinishRun(MenuGame& game, float seconds) {
    GameGlobal::instance->ShowRank(seconds, [] {});
    game.Run(1);
}

TEST(Ranking, CompetitorsStayForTenMinutesAndThenImprove) {
    // A stored time that is no number must not keep the list from being filled.
    MenuGame game({.Saved = {{"LocalLeaderboardFlushTime", "12x"}}});
    game.Tap("LeaderboardButton");
    const std::vector<std::string> first = ReadRows();
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(Rows().front()->TimeText->Value, "00:02:05:153");
    EXPECT_EQ(Rows().back()->TimeText->Value, "00:00:45:206");
    for (const RankItem* row : Rows()) EXPECT_TRUE(row->CountryImage->IsRunning()) << Read(*row);
    EXPECT_EQ(Pinned(), "--- PLAYER 00:00:00:000");
    EXPECT_FALSE(The<WinRanking>().PlayerRank->CountryImage->IsRunning());
    EXPECT_THAT(ReadRows(true), IsEmpty());
    EXPECT_FALSE(Store::Get().Has("PlayerEndlessTopScoreRank"));

    // 590 s are still within the ten minutes; the 10 s added further down complete them.
    game.Device.Now += 590;
    game.Reopen();
    game.Tap("LeaderboardButton");
    EXPECT_EQ(ReadRows(), first);

    game.Device.Now += 10;
    game.Tap({"CloseButton", "LeaderboardButton"});
    // Times are padded to equal width, so comparing them as text orders them correctly. Bounds:
    // the last time, 45.206 s, has grown by at least 10 s, and the first, 125.153 s, by at most 60
    // s.
    EXPECT_GE(Rows().back()->TimeText->Value, "00:00:55:206");
    EXPECT_LE(Rows().front()->TimeText->Value, "00:03:05:153");
}

TEST(Ranking, ARunIsHighlightedAndTheBestOneIsKept) {
    MenuGame game;
    // 3723.5 s are 3600 + 120 + 3.5, shown as 01:02:03:500.
    FinishRun(game, 3723.5f);
    EXPECT_EQ(Pinned(), "1 PLAYER 01:02:03:500");
    game.Tap("CloseButton");
    FinishRun(game, 50);
    // 50 s beat only the last competitor's 45.206 s, hence row 20. Right after a run both rows
    // show that run, even though the earlier one was better.
    EXPECT_THAT(ReadRows(true), ElementsAre("20 PLAYER 00:00:50:000"));
    EXPECT_EQ(Pinned(), "20 PLAYER 00:00:50:000");

    // List rows take the present name; the pinned row keeps the one of its day.
    Store::Get().SetString("GamePlayerName", "Ada");
    game.Device.Now += 600;
    game.Reopen();
    game.Tap("LeaderboardButton");
    // Opened from the menu, the window returns to the best run, which still leads after the
    // competitors have improved.
    EXPECT_THAT(ReadRows(true), ElementsAre("1 Ada 01:02:03:500"));
    EXPECT_EQ(Pinned(), "1 PLAYER 01:02:03:500");
}

TEST(Ranking, ARunTooShortForTheListStaysInThePinnedRow) {
    MenuGame game;
    // Below the last competitor's 45.206 s, so the run gets no rank.
    FinishRun(game, 44);
    EXPECT_EQ(Pinned(), "--- PLAYER 00:00:44:000");
    game.Tap({"CloseButton", "LeaderboardButton"});
    EXPECT_EQ(Pinned(), "--- PLAYER 00:00:44:000");
    EXPECT_THAT(ReadRows(true), IsEmpty());
}

TEST(Ranking, ANameIsShownAsTypedAndStaysInItsRow) {
    // The names hold markup and a comma, far more letters than fit a row, and broken UTF-8 with
    // line breaks.
    for (const std::string& name :
         {std::string("<color=#FF0000>a,b</color>"), std::string(5000, 'W'), std::string("A\xFF\xC3\nB\nC\nD")}) {
        MenuGame game({.Saved = {{"GamePlayerName", name}}});
        // 200 s beat the best competitor's 125.153 s, which puts the player in the front row read
        // below.
        FinishRun(game, 200);
        for (const Text* text : {Rows().front()->NameText.Get(), The<WinRanking>().PlayerRank->NameText.Get()}) {
            EXPECT_EQ(text->Value, name);
            const TextLayout& layout = text->Layout();
            ASSERT_FALSE(layout.Letters.empty());
            // A first letter of '<' proves that markup is not interpreted. The cast suits these
            // names because each begins with an ASCII character.
            EXPECT_EQ(layout.Letters.front().Character, static_cast<char32_t>(name.front()));
            for (const TextLayout::Letter& letter : layout.Letters) {
                EXPECT_TRUE((Rect{0, 0, layout.Area.x, layout.Area.y}.Contains(letter.Pen)));
            }
        }
    }
}

} // namespace
} // namespace stillpoint
