#pragma once

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace stillpoint {

/// One row of the ranking.
class RankItem : public Component {
public:
    /// The highlight.
    Ref<Object> IsPlayer;
    Ref<Text> RankText;
    Ref<Image> CountryImage;
    Ref<Text> NameText;
    Ref<Text> TimeText;

    /// `time` is in milliseconds; an empty row's is negative.
    void Init(bool isPlayer, const std::string& rank, const std::string& country, const std::string& name,
              std::int64_t time);

private:
    /// Seconds as "00:01:05".
    static std::string FormatTime(std::int64_t time);
};

} // namespace stillpoint
