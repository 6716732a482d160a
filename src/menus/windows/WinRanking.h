#pragma once

#include "core/LocalLeaderboard.h"
#include "menus/windows/RankItem.h"
#include "menus/windows/Window.h"

namespace stillpoint {

/// The endless mode's best survival times: the player's own among those of made-up competitors.
class WinRanking : public Window {
public:
    Ref<Button> CloseButton;
    /// The parent of the rows.
    Ref<Object> Content;
    /// The player's own row, pinned below the list.
    Ref<RankItem> PlayerRank;

    /// Records a run of `time` seconds, unless that is 0, and fills the list.
    void Init(const std::string& name, const std::string& country, float time, OnWindowClosed callback);

    void OnStart() override;

private:
    /// When they are due, replaces the competitors by new ones with longer times.
    static void FlushLocalLeaderboard(LocalLeaderboard& game);

    void AddRows(const LocalLeaderboard& game, std::int64_t ownTag);
};

} // namespace stillpoint
