/*
 * Lays out short texts and checks the letters, tints and line breaks that result. Most tests
 * compare through Spelled, which turns a finished layout back into a string.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace stillpoint {
namespace {

// Roomy enough that the short texts here neither shrink nor wrap.
constexpr Vec2 kAmple{2000, 200};

/// The characters as they are set, with '|' between lines.
std::string Spelled(const TextLayout& layout) {
    std::u32string letters;
    // The layout must hold at least one letter.
    float baseline = layout.Letters.front().Pen.y;
    for (const TextLayout::Letter& letter : layout.Letters) {
        // Stores the new baseline and compares the old one with it. Empty lines have no letters,
        // so several newlines in a row give a single '|'.
        if (std::exchange(baseline, letter.Pen.y) != letter.Pen.y) letters += U'|';
        letters += letter.Character;
    }
    return EncodeUtf8(letters);
}

TEST(TextTest, ColourTagsTintTheirLettersUnlessSwitchedOffOrMalformed) {
    const std::string tagged = "<color=#FFFF00>7</color>/9";
    const TextLayout layout(tagged, {}, kAmple);
    EXPECT_EQ(Spelled(layout), "7/9");
    EXPECT_EQ(layout.Letters[0].Tint, Rgb(0xFFFF00));
    EXPECT_FALSE(layout.Letters[1].Tint);

    EXPECT_EQ(Spelled({tagged, {.ReadsTags = false}, kAmple}), tagged);
    // A bad digit, a tag left open and an end without a start are all set as plain text.
    for (const char* text : {"<color=#FFFFGG>a", "<color=#FF", "a</color>"})
        EXPECT_EQ(Spelled({text, {}, kAmple}), text);
}

TEST(TextTest, EveryScriptOfTheRankingHasGlyphsAndInvalidBytesAreMarked) {
    const Glyph missing = FindGlyph(U'?', true);
    for (const char32_t character : std::u32string(U"éЖあカ字한…")) {
        const Glyph glyph = FindGlyph(character, true);
        EXPECT_FALSE(glyph.Face == missing.Face && glyph.Index == missing.Index);
        EXPECT_TRUE(DrawGlyph(glyph, 30, 2).Page);
    }
    // Each invalid byte gives its own '?', so the cut-off sequence of two bytes gives two. The
    // literal is split because the 'b' would otherwise be read as part of the hex escape.
    EXPECT_EQ(Spelled({"a\xFF"
                       "b\xE3\x81",
                       {},
                       kAmple}),
              "a?b??");
}

TEST(TextTest, LinesBreakBetweenWordsAndAtNewlines) {
    EXPECT_EQ(Spelled({"wind the clock\nup", {.Wraps = true}, {130, 200}}), "wind the|clock|up");
}

TEST(TextTest, ATextShrinksAndIsThenCutButNeverSpills) {
    constexpr Vec2 kArea{150, 40};
    const TextLayout shrunk("a longer caption", {}, kArea);
    EXPECT_LT(shrunk.FontSize, shrunk.Style.FontSize);
    EXPECT_EQ(Spelled(shrunk), "a longer caption");

    for (const bool wraps : {false, true}) {
        // Far too long to fit by shrinking, so it must be cut and end in an ellipsis.
        const TextLayout cut(std::string(5000, 'W') + "\n\n\nW", {.Wraps = wraps}, kArea);
        EXPECT_EQ(cut.Letters.back().Character, U'…');
        for (const TextLayout::Letter& letter : cut.Letters) {
            EXPECT_TRUE((Rect{0, 0, kArea.x, kArea.y}.Contains(letter.Pen)));
        }
        // Pens mark only where letters start; this checks where the last one ends.
        EXPECT_LE(cut.EndX, kArea.x);
    }
}

} // namespace
} // namespace stillpoint
