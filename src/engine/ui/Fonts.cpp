/*
 * Finds characters in font files through FreeType and renders a glyph once for each face, size and
 * outline. FindGlyph picks the face and index and measures in ems; DrawGlyph takes them to the one
 * shared FontSet, which renders on a miss and packs the pixels into an Atlas page. The map of
 * images is never emptied, so pages stay alive with it.
 */
#include "engine/ui/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <array>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/Log.h"

namespace stillpoint {
namespace {

enum FaceName { kRegular, kBold, kEastAsian };
constexpr std::array kFontFiles = {"/usr/share/fonts/truetype/play/Play-Regular.ttf",
                                   "/usr/share/fonts/truetype/play/Play-Bold.ttf",
                                   "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
constexpr int kPageSize = 512;
/// Clear pixels round each glyph, so that smooth sampling picks up nothing of its neighbours.
constexpr int kGutter = 2;

/// Packs glyphs in rows, and opens a new page when one is full.
class Atlas {
public:
    // The ink and its gutter must fit on an empty page, since the copy checks no bounds; Render
    // keeps to that limit. Rows are copied one by one because the bitmap's pitch may differ from
    // its width.
    GlyphImage Add(const FT_Bitmap& ink) {
        const int width = static_cast<int>(ink.width) + 2 * kGutter;
        const int height = static_cast<int>(ink.rows) + 2 * kGutter;
        MakeRoom(width, height);
        for (int y = 0; y < static_cast<int>(ink.rows); ++y) {
            std::memcpy(&mPage->Pixels[(mY + kGutter + y) * kPageSize + mX + kGutter], &ink.buffer[y * ink.pitch],
                        ink.width);
        }
        ++mPage->Version;
        constexpr float kTexel = 1.0f / kPageSize;
        // Takes in one pixel of the gutter, so that edges fade smoothly, and has a negative height
        // because rows run from the top down. Ink of 10 by 12 at the page's start takes 14 by 16,
        // and its Uv runs from x 1 to 13 and from y 15 up to 1.
        const Rect uv{(mX + 1) * kTexel, (mY + height - 1) * kTexel, (width - 2) * kTexel, -(height - 2) * kTexel};
        mX += width;
        mRowHeight = std::max(mRowHeight, height);
        return {mPage, uv};
    }

private:
    void MakeRoom(int width, int height) {
        if (mX + width > kPageSize) {
            mY += mRowHeight;
            mX = mRowHeight = 0;
        }
        // A full page is only let go of here; the images already handed out share its ownership.
        if (mPage && mY + height <= kPageSize) return;
        // Glyphs are white, so a byte a pixel is enough.
        mPage = std::make_shared<Bitmap>(Bitmap{.Width = kPageSize,
                                                .Height = kPageSize,
                                                .Pixels = std::vector<std::uint8_t>(kPageSize * kPageSize),
                                                .BytesPerPixel = 1});
        mX = mY = mRowHeight = 0;
    }

    std::shared_ptr<Bitmap> mPage;
    int mX = 0, mY = 0, mRowHeight = 0;
};

class FontSet {
public:
    FontSet() {
        if (FT_Init_FreeType(&mLibrary) != 0) Fail("FreeType cannot start");
    }
    ~FontSet() { FT_Done_FreeType(mLibrary); }

    FT_Face Face(int name) {
        if (!mFaces[name] && FT_New_Face(mLibrary, kFontFiles[name], 0, &mFaces[name]) != 0) {
            Fail(fmt::format("The font {} is missing", kFontFiles[name]));
        }
        return mFaces[name];
    }

    const GlyphImage& Image(const Glyph& glyph, int size, int outline) {
        // Glyphs that fail or have no ink are kept as empty images too, so they are not tried
        // again. References into the map stay valid as it grows.
        const auto [entry, isNew] = mImages.try_emplace({glyph.Face, glyph.Index, size, outline});
        if (isNew) entry->second = Render(glyph, size, outline);
        return entry->second;
    }

private:
    GlyphImage Render(const Glyph& glyph, int size, int outline) {
        FT_Face face = Face(glyph.Face);
        FT_Glyph shape = nullptr;
        // The face is shared by all sizes, so the size is set anew for each glyph.
        FT_Set_Pixel_Sizes(face, 0, size);
        // Embedded bitmaps are refused because the stroker needs an outline.
        if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
        if (outline > 0) Fatten(shape, outline);

        GlyphImage image;
        // On success this frees the outline and puts the bitmap glyph in `shape`; on failure
        // `shape` is untouched. Either way, one FT_Done_Glyph below is right.
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
            const Vec2 ink(drawn.bitmap.width, drawn.bitmap.rows);
            if (ink.x > 0 && std::max(ink.x, ink.y) <= kPageSize - 2 * kGutter) {
                image = mAtlas.Add(drawn.bitmap);
                const float em = 1.0f / size;
                // Grown by the same one pixel as the Uv, or the ink would be stretched. At size
                // 20, with left 2, top 15 and ink of 10 by 12, the box is {0.05, 0.1, 0.6, 0.7}.
                image.Box = {(drawn.left - 1) * em, (drawn.top - ink.y - 1) * em, (ink.x + 2) * em, (ink.y + 2) * em};
            }
        }
        FT_Done_Glyph(shape);
        return image;
    }

    void Fatten(FT_Glyph& shape, int pixels) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(mLibrary, &stroker) != 0) return;
        // The radius is in 64ths of a pixel, so 2 pixels are 128.
        FT_Stroker_Set(stroker, pixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    FT_Library mLibrary = nullptr;
    std::array<FT_Face, kFontFiles.size()> mFaces{};
    Atlas mAtlas;
    std::map<std::tuple<int, unsigned, int, int>, GlyphImage> mImages;
};

FontSet& Fonts() {
    static FontSet fonts;
    return fonts;
}

} // namespace

Glyph FindGlyph(char32_t character, bool bold) {
    for (const int name : {bold ? kBold : kRegular, kEastAsian}) {
        FT_Face face = Fonts().Face(name);
        if (const unsigned index = FT_Get_Char_Index(face, character)) {
            FT_Fixed advance = 0;
            FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
            return {name, index, static_cast<float>(advance) / face->units_per_EM};
        }
    }
    // Looking for '?' itself ends the recursion: if that is missing as well, the result is an
    // empty Glyph with no advance.
    return character == U'?' ? Glyph{} : FindGlyph(U'?', bold);
}

float Kerning(const Glyph& left, const Glyph& right) {
    // Kerning pairs exist only within one font, whose indices mean nothing in another.
    if (left.Face != right.Face) return 0;
    FT_Face face = Fonts().Face(left.Face);
    FT_Vector kerning{};
    FT_Get_Kerning(face, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

const GlyphImage& DrawGlyph(const Glyph& glyph, int size, int outline) {
    return Fonts().Image(glyph, size, outline);
}

} // namespace stillpoint
