#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"

namespace stillpoint {

/// A text set in a rectangle. Lengths are design units from the rectangle's lower-left corner.
struct TextLayout {
    struct Letter {
        char32_t Character = 0;
        Glyph Shape;
        /// From a colour tag.
        std::optional<Color> Tint;
        /// On the baseline.
        Vec2 Pen{0};
    };

    TextLayout(std::string value, const TextStyle& style, Vec2 area);

    std::string Value;
    TextStyle Style;
    Vec2 Area;

    std::vector<Letter> Letters;
    /// The style's, or less where the text had to shrink.
    float FontSize = 0;
    int LineCount = 0;
    /// Some of the text gave way to an ellipsis.
    bool IsCut = false;
    /// Where the last line ends.
    float EndX = 0;
};

} // namespace stillpoint
