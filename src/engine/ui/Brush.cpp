/*
 * Turns images and text into textured triangles on a draw list. Each Paint works in the widget's
 * local space and cuts its content into quads or wedges, given as fractions of a box and of a
 * texture. All of them end in Triangle, which applies the transform, opacity and scissor and
 * extends or opens a batch. Later triangles lie over earlier ones, so the order of the calls is
 * the order of the layers.
 */
#include "engine/ui/Brush.h"

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/TextLayout.h"

namespace stillpoint {
namespace {

// Bitmap rows run from the top down, so the lower-left corner is at v = 1 and the height is
// negative. PartOf keeps this: the lower half is {0, 1, 1, -0.5}.
constexpr Rect kWholeTexture{0, 1, 1, -1};
/// Pixels to a unit of a picture. Only soft gradients are stretched further, and they need no more.
constexpr float kMostDensity = 5;
/// Smaller glyphs are drawn from twice as many pixels, since they rarely land on whole ones.
constexpr float kSmallGlyph = 50;
constexpr float kLargestGlyph = 300;
constexpr float kDarkLetters = 0.3f;

// One shared bitmap, since Triangle compares textures by pointer: plain images in a row can then
// share a batch.
const std::shared_ptr<const Bitmap>& White() {
    static const auto white = std::make_shared<const Bitmap>(1, 1, std::vector<std::uint8_t>(4, 255));
    return white;
}

/// The part of `whole` between two fractions of its size.
Rect PartOf(const Rect& whole, Vec2 from, Vec2 to) {
    const Vec2 corner = whole.Min() + whole.Size() * from;
    const Vec2 size = whole.Size() * (to - from);
    return {corner.x, corner.y, size.x, size.y};
}

// The largest centred part of `box` with the proportions of `shape`. A square in a box of 200 by
// 100 takes the fractions 0.25 to 0.75 across and the full height.
Rect Fitted(const Rect& box, Vec2 shape) {
    const Vec2 half = shape * std::min(box.Width / shape.x, box.Height / shape.y) / box.Size() / 2.0f;
    return PartOf(box, 0.5f - half, 0.5f + half);
}

/// The fraction of the width and the height that shows.
Vec2 FilledPart(const Image& image) {
    return {Clamp01(image.FillAmount), 1};
}

} // namespace

float Brush::Sharpness() const {
    if (ToWorld) return Density;
    // The axes already contain the density, so dividing by it leaves the widget's own scale.
    // Swelling from 1 to 1.3 stays within the middle step.
    const float zoom = std::max(Length(Where.XAxis), Length(Where.YAxis)) / Density;
    return Density * (zoom < 0.55f ? 0.5f : zoom < 1.4f ? 1 : 2);
}

void Brush::Paint(const Image& image) const {
    Rect box = Where.Local;
    // The sizes are divisors further down, so an empty box must not get past here.
    if (box.Width <= 0 || box.Height <= 0 || image.FillAmount <= 0 || image.Tint.A <= 0) return;
    Texture texture = White();
    if (const Picture* picture = image.Source.get()) {
        if (image.KeepsAspect) box = Fitted(box, picture->Size());
        // Borders take precedence: a sliced picture ignores the clockwise fill and the hole.
        if (picture->Slice() != Borders{}) return Sliced(image, box);
        const Vec2 stretch = box.Size() / picture->Size();
        texture = picture->Pixels(std::min(Sharpness() * std::max(stretch.x, stretch.y), kMostDensity));
    }
    if (image.FillMethod == Fill::Clockwise) return Pie(texture, box, Clamp01(image.FillAmount), image.Tint);
    const auto paintPart = [&](Vec2 from, Vec2 to) {
        Quad(texture, PartOf(box, from, to), PartOf(kWholeTexture, from, to), image.Tint);
    };
    if (!image.Source || !image.Source->Hole || image.FillAmount < 1) {
        // The clear margins of a picture cost as much to draw as the rest.
        const Rect& shown = texture->Shown;
        // The outer max keeps the width from going negative: with pixels shown from 0.2 and a fill
        // of 0.1, both ends are 0.2.
        return paintPart(shown.Min(), glm::max(glm::min(shown.Max(), FilledPart(image)), shown.Min()));
    }
    // Four strips around the hole, below, left, right and above, leave its middle undrawn.
    const Vec2 low = image.Source->Hole->Min(), high = image.Source->Hole->Max();
    paintPart({0, 0}, {1, low.y});
    paintPart({0, low.y}, {low.x, high.y});
    paintPart({high.x, low.y}, {1, high.y});
    paintPart({0, high.y}, {1, 1});
}

void Brush::Sliced(const Image& image, const Rect& whole) const {
    const Picture& picture = *image.Source;
    const Vec2 low(picture.Slice().Left, picture.Slice().Bottom);
    const Vec2 high(picture.Slice().Right, picture.Slice().Top);
    // Borders that do not fit shrink evenly, so that round corners stay round.
    const Vec2 room = whole.Size() / glm::max(low + high, Vec2(1));
    // Measured on the whole box, not the filled part, so the corners keep their size while a bar
    // fills. Borders of 20 and 20 in a width of 30 shrink to 0.75.
    const float shrink = std::min({1.0f, room.x, room.y});
    const Texture texture = picture.Pixels(Sharpness() * shrink);

    // A partly filled bar keeps both its ends.
    const Rect box = PartOf(whole, Vec2(0), FilledPart(image));
    // The box in unshrunk border units, but never less than both borders, so the cuts cannot
    // cross. With borders of 20 and 20, a width of 100 is cut at 0.2 and 0.8; a width of 10 is cut
    // at 0.5 twice, which leaves two squeezed ends and an empty middle.
    const Vec2 rim = glm::max(box.Size() / shrink, low + high);
    const std::array<Vec2, 4> cuts{Vec2(0), low / rim, 1.0f - high / rim, Vec2(1)};
    const std::array<Vec2, 4> uvs{Vec2(0), low / picture.Size(), 1.0f - high / picture.Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell = PartOf(box, {cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
            if (cell.Width <= 0 || cell.Height <= 0) continue;
            Quad(texture, cell, PartOf(kWholeTexture, {uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}), image.Tint);
        }
    }
}

void Brush::Pie(const Texture& texture, const Rect& box, float amount, Color tint) const {
    // Goes clockwise from the top. Dividing by the longer component pushes the point out to the
    // box's edge: 0.125 turns gives the upper-right corner, 0.25 the middle of the right side.
    const auto edge = [](float turns) {
        const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    constexpr float kWedge = 0.125f; // From the middle of a side to a corner.
    // No wedge may span a corner, or its straight edge would cut the corner off. An amount of 0.3
    // gives two full wedges and one from 0.25 to 0.3.
    for (float turns = 0; turns < amount; turns += kWedge) {
        Triangle(texture, box, kWholeTexture, {Vec2(0.5f), edge(turns), edge(std::min(turns + kWedge, amount))}, tint);
    }
}

void Brush::Paint(const Text& text) const {
    if (text.Value.empty()) return;
    const TextLayout& layout = text.Layout(Where.Local.Size());
    const float onScreen = layout.FontSize * Sharpness();
    // A letter 36 pixels high is drawn from 72, one of 60 from 60.
    const float size = std::ceil(std::min(onScreen < kSmallGlyph ? 2 * onScreen : onScreen, kLargestGlyph));

    const auto pass = [&](Vec2 offset, float outline, const auto& tintOf) {
        // The outline in glyph pixels, relative to the style's font size, so it scales along if
        // the layout uses another size.
        const int fatten = static_cast<int>(std::lround(outline * size / text.Style.FontSize));
        for (const TextLayout::Letter& letter : layout.Letters) {
            const GlyphImage& glyph = DrawGlyph(letter.Shape, static_cast<int>(size), fatten);
            if (!glyph.Page) continue;
            const Vec2 corner = Where.Local.Min() + letter.Pen + offset + glyph.Box.Min() * layout.FontSize;
            const Vec2 extent = glyph.Box.Size() * layout.FontSize;
            Quad(glyph.Page, {corner.x, corner.y, extent.x, extent.y}, glyph.Uv, tintOf(letter));
        }
    };
    // Each pass covers the whole text, so no letter's outline lies over its neighbour's face.
    if (std::max({text.Tint.R, text.Tint.G, text.Tint.B}) > kDarkLetters) {
        const auto behind = [&](const auto&) { return text.OutlineColor.WithAlpha(text.OutlineColor.A * text.Tint.A); };
        if (text.ShadowOffset != Vec2(0)) pass(text.ShadowOffset, text.OutlineWidth, behind);
        if (text.OutlineWidth > 0) pass(Vec2(0), text.OutlineWidth, behind);
    }
    pass(Vec2(0), 0, [&](const TextLayout::Letter& letter) {
        return letter.Tint ? letter.Tint->WithAlpha(letter.Tint->A * text.Tint.A) : text.Tint;
    });
}

void Brush::Quad(const Texture& texture, const Rect& box, const Rect& uv, Color tint) const {
    Triangle(texture, box, uv, {{0, 0}, {1, 0}, {1, 1}}, tint);
    Triangle(texture, box, uv, {{0, 0}, {1, 1}, {0, 1}}, tint);
}

void Brush::Triangle(const Texture& texture, const Rect& box, const Rect& uv, std::initializer_list<Vec2> corners,
                     Color tint) const {
    std::vector<UiBatch>& batches = List->Batches;
    // Only the last batch can grow: a batch is one unbroken run of vertices, and joining an
    // earlier one would change what lies on top.
    if (batches.empty() || batches.back().Texture != texture || batches.back().Scissor != Scissor) {
        batches.push_back({texture, Scissor, static_cast<int>(List->Vertices.size())});
    }
    // Opacities multiply: a tint of 0.5 in a widget of 0.5 gives 0.25.
    const float alpha = Clamp01(tint.A * Opacity);
    for (const Vec2& corner : corners) {
        const Vec3 point(Where.ToCanvas(box.Min() + box.Size() * corner), 0);
        List->Vertices.push_back({ToWorld ? TransformPoint(*ToWorld, point) : point, uv.Min() + uv.Size() * corner,
                                  tint.Shaded(alpha).WithAlpha(alpha)});
        ++batches.back().VertexCount;
    }
}

} // namespace stillpoint
