/*
 * Fills a row of the ranking and formats its time.
 */
#include "menus/windows/RankItem.h"

#include "engine/Format.h"
#include "menus/Flags.h"

namespace stillpoint {

void RankItem::Init(bool isPlayer, const std::string& rank, const std::string& country, const std::string& name,
                    std::int64_t time) {
    IsPlayer->SetActive(isPlayer);
    if (isPlayer) RankText->Tint = NameText->Tint = TimeText->Tint = Rgb(0x000000);
    ShowCountryFlag(*CountryImage, country);
    RankText->Value = rank;
    NameText->Value = name;
    // 65432 becomes 65 seconds and a rest of 432, shown as "00:01:05:432". A negative time counts
    // as 0, so an empty row reads "00:00:00:000".
    const std::int64_t milliseconds = std::max<std::int64_t>(time, 0);
    TimeText->Value = fmt::format("{}:{:03}", FormatTime(milliseconds / 1000), milliseconds % 1000);
}

std::string RankItem::FormatTime(std::int64_t time) {
    return fmt::format("{:02}:{:02}:{:02}", time / 3600, time / 60 % 60, time % 60);
}

} // namespace stillpoint
