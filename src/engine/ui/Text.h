#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Widget.h"

namespace stillpoint {

struct TextLayout;

enum class Align { Start, Middle, End };

struct TextStyle {
    /// The height of the em square, in design units.
    float FontSize = 28;
    bool Bold = false;
    /// Breaks lines at the widget's width. '\n' always breaks.
    bool Wraps = false;
    Align Horizontal = Align::Middle;
    /// Start is the top.
    Align Vertical = Align::Middle;
    /// Reads <color=#RRGGBB>...</color>, also with an alpha pair. Switch it off for what a player typed.
    bool ReadsTags = true;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text that always stays inside its widget: it shrinks, down to half its size, and beyond that ends in an
/// ellipsis. Invalid bytes and characters that no font has show as '?'.
class Text : public Copyable<Text, WidgetPart> {
public:
    std::string Value;
    Color Tint;
    TextStyle Style;
    /// Design units; 0 for none. Dark letters are drawn without outline and shadow, which would only blur them.
    float OutlineWidth = 0;
    Color OutlineColor{0, 0, 0, 1};
    /// Zero for none. The shadow has the outline's colour.
    Vec2 ShadowOffset{0};

    /// The letters as they are set in the widget's rectangle.
    const TextLayout& Layout() const;
    const TextLayout& Layout(Vec2 area) const;

private:
    mutable std::shared_ptr<const TextLayout> mLayout;
};

} // namespace stillpoint
