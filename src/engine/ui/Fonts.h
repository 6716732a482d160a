#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Bitmap.h"

namespace stillpoint {

/// A character's shape in one of the fonts.
struct Glyph {
    int Face = 0;
    unsigned Index = 0;
    /// In ems.
    float Advance = 0;
};

/// A glyph's pixels, white, on a page shared with others.
struct GlyphImage {
    /// Null for a glyph without ink.
    std::shared_ptr<const Bitmap> Page;
    Rect Uv;
    /// In ems from the pen on the baseline.
    Rect Box;
};

/// From the first font that has the character; '?' when none has.
Glyph FindGlyph(char32_t character, bool bold);
/// In ems.
float Kerning(const Glyph& left, const Glyph& right);
/// The glyph at `size` pixels to the em, fattened all round by `outline` pixels.
const GlyphImage& DrawGlyph(const Glyph& glyph, int size, int outline);

} // namespace stillpoint
