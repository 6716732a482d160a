/*
 * Turns a string into placed letters: colour tags become tints, letters are broken into lines, the
 * font shrinks in steps until they fit, what still does not fit is cut, and the lines are placed
 * by their alignment. Until that last step widths are in ems, so a smaller font is tried by
 * dividing the area by its size, without measuring the letters anew. Text keeps its latest layout
 * and builds another only when value, style or area differ.
 */
#include "engine/ui/TextLayout.h"

#include <charconv>

#include "engine/ui/Utf8.h"

namespace stillpoint {
namespace {

using Letter = TextLayout::Letter;
using Line = std::vector<Letter>;

// In ems.
constexpr float kLinePitch = 1.25f;
constexpr float kCapitalHeight = 0.65f;

constexpr float kLeastShrink = 0.5f;

/// Takes a tag such as <color=#FFFF00> from the start of `text`, if there is one.
std::optional<Color> TakeColorTag(std::u32string_view& text) {
    constexpr std::u32string_view kOpening = U"<color=#";
    if (!text.starts_with(kOpening)) return {};
    // Nine characters hold eight digits and the '>'. Without a '>' among them, find gives npos,
    // which the next test turns down too.
    const std::size_t digits = text.substr(kOpening.size(), 9).find(U'>');
    if (digits != 6 && digits != 8) return {};
    const std::string hex = EncodeUtf8(text.substr(kOpening.size(), digits));
    std::uint32_t value = 0;
    // Parsing stops at the first character that is no hex digit, so a tag counts only if all its
    // digits were read. Otherwise `text` is left as it was and the tag shows as letters.
    if (std::from_chars(hex.data(), hex.data() + hex.size(), value, 16).ptr != hex.data() + hex.size()) return {};
    text.remove_prefix(kOpening.size() + digits + 1);
    // The last pair of eight is the alpha: FF000080 gives the colour FF0000 at 128 / 255, about
    // 0.5.
    return digits == 6 ? Rgb(value) : Rgb(value >> 8, (value & 255) / 255.0f);
}

Line ReadLetters(const std::string& value, const TextStyle& style) {
    constexpr std::u32string_view kClosing = U"</color>";
    const std::u32string decoded = DecodeUtf8(value);
    std::u32string_view rest = decoded;
    // A stack, so that a closing tag brings back the tint around it. The empty entry at the bottom
    // is never popped; a closing tag with nothing open stays in the text.
    std::vector<std::optional<Color>> tints(1);
    Line letters;
    while (!rest.empty()) {
        if (const auto tint = style.ReadsTags ? TakeColorTag(rest) : std::nullopt) {
            tints.push_back(tint);
        } else if (tints.size() > 1 && rest.starts_with(kClosing)) {
            tints.pop_back();
            rest.remove_prefix(kClosing.size());
        } else {
            // Control characters borrow the glyph of a space, but Character stays as it was, as
            // BreakLines still has to find '\n'.
            letters.push_back({rest.front(), FindGlyph(std::max(rest.front(), U' '), style.Bold), tints.back()});
            rest.remove_prefix(1);
        }
    }
    return letters;
}

// Until the lines are placed, a letter's Pen is in ems from the start of its line.

float WidthOf(const Line& line) {
    return line.empty() ? 0 : line.back().Pen.x + line.back().Shape.Advance;
}

// The pen follows from the letter before, so a letter that moves to another line must be appended
// there again; at the start of a line it has no kerning.
void Append(Line& line, Letter letter) {
    letter.Pen.x = line.empty() ? 0 : WidthOf(line) + Kerning(line.back().Shape, letter.Shape);
    line.push_back(letter);
}

/// Takes the last word off a line that has grown too long, or only its last letter when it is all one word.
Line TakeOverhang(Line& line) {
    // base() points just past the space found, so the space stays behind and is trimmed below. If
    // the overhanging letter is itself a space, nothing moves and the next line starts empty.
    const auto space = std::ranges::find(line.rbegin(), line.rend(), U' ', &Letter::Character);
    const auto first = space == line.rend() ? line.end() - 1 : space.base();
    Line next;
    std::for_each(first, line.end(), [&](const Letter& letter) { Append(next, letter); });
    line.erase(first, line.end());
    while (!line.empty() && line.back().Character == U' ') line.pop_back();
    return next;
}

std::vector<Line> BreakLines(const Line& letters, bool wraps, float width) {
    std::vector<Line> lines(1);
    for (const Letter& letter : letters) {
        if (letter.Character == U'\n') {
            lines.emplace_back();
            continue;
        }
        Append(lines.back(), letter);
        // A single letter stays however narrow the area is, since moving it would only leave an
        // empty line behind.
        if (wraps && lines.back().size() > 1 && WidthOf(lines.back()) > width) {
            lines.push_back(TakeOverhang(lines.back()));
        }
    }
    return lines;
}

/// One line always has room.
std::size_t LinesWithRoom(float height) {
    // The first line takes one em and each further one a pitch: 3.5 ems give 1 + 2.5 / 1.25 = 3
    // lines.
    return 1 + static_cast<std::size_t>(std::max(0.0f, (height - 1) / kLinePitch));
}

bool Fits(const std::vector<Line>& lines, Vec2 room) {
    return lines.size() <= LinesWithRoom(room.y) &&
           std::ranges::all_of(lines, [&](const Line& line) { return WidthOf(line) <= room.x; });
}

void EndWithEllipsis(Line& line, float width, bool bold) {
    const Letter ellipsis{U'…', FindGlyph(U'…', bold)};
    while (!line.empty() && WidthOf(line) + ellipsis.Shape.Advance > width) line.pop_back();
    Append(line, ellipsis);
}

void CutToFit(std::vector<Line>& lines, Vec2 room, bool bold) {
    const bool losesLines = lines.size() > LinesWithRoom(room.y);
    if (losesLines) lines.resize(LinesWithRoom(room.y));
    for (Line& line : lines) {
        // When lines were lost, the last one kept gets the ellipsis even if it fits, to show that
        // more followed.
        if (WidthOf(line) > room.x || (losesLines && &line == &lines.back())) EndWithEllipsis(line, room.x, bold);
    }
}

float Fraction(Align align) {
    return align == Align::Start ? 0 : align == Align::Middle ? 0.5f : 1;
}

} // namespace

TextLayout::TextLayout(std::string value, const TextStyle& style, Vec2 area)
    : Value(std::move(value)), Style(style), Area(area), FontSize(style.FontSize) {
    const Line letters = ReadLetters(Value, style);
    const float leastSize = style.FontSize * kLeastShrink;
    std::vector<Line> lines = BreakLines(letters, style.Wraps, area.x / FontSize);
    // A step is taken only if it ends at half the size or above: 28 can go down to 14, but 25 only
    // to 13.
    while (!Fits(lines, area / FontSize) && FontSize - 1 >= leastSize) {
        FontSize -= 1;
        if (style.Wraps) lines = BreakLines(letters, true, area.x / FontSize);
    }
    IsCut = !Fits(lines, area / FontSize);
    if (IsCut) CutToFit(lines, area / FontSize, style.Bold);

    LineCount = static_cast<int>(lines.size());
    // One line of size 28 in the middle of a height of 100 has its baseline at 100 - 72 / 2 -
    // 0.825 * 28 = 40.9, so capitals, 18.2 high, centre on 50.
    const float height = (1 + (LineCount - 1) * kLinePitch) * FontSize;
    // Capitals stand in the middle of their em.
    float baseline = area.y - (area.y - height) * Fraction(style.Vertical) - (1 + kCapitalHeight) / 2 * FontSize;
    for (const Line& line : lines) {
        const float width = WidthOf(line) * FontSize;
        const float left = (area.x - width) * Fraction(style.Horizontal);
        for (Letter letter : line) {
            letter.Pen = {left + letter.Pen.x * FontSize, baseline};
            Letters.push_back(letter);
        }
        EndX = left + width;
        baseline -= kLinePitch * FontSize;
    }
}

const TextLayout& Text::Layout() const {
    return Layout(Area().RectSize());
}

const TextLayout& Text::Layout(Vec2 area) const {
    // Colours, outline and shadow are no part of a layout, so changing them keeps it. Don't hold
    // on to the returned reference: a call with other values replaces the layout.
    if (!mLayout || mLayout->Value != Value || mLayout->Style != Style || mLayout->Area != area) {
        mLayout = std::make_shared<TextLayout>(Value, Style, area);
    }
    return *mLayout;
}

} // namespace stillpoint
