#include "engine/render/gl/Coverage.h"

#include <optional>

namespace stillpoint {
namespace {

constexpr int kWordBits = 64;
constexpr std::uint64_t kAllBits = ~std::uint64_t{0};

/// The bits of a column of words that lie among the pixels from `first` to `last`, of which it must hold some.
std::uint64_t BitsOf(int column, int first, int last) {
    const int start = column * kWordBits;
    return kAllBits << std::max(first - start, 0) & kAllBits >> std::max(start + kWordBits - 1 - last, 0);
}

/// The first pixel whose middle lies past `place`, kept between 0 and `most`.
int PixelPast(float place, int most) {
    return static_cast<int>(std::min(std::max(place + 0.5f, 0.0f), static_cast<float>(most)));
}

/// Whether a shape whose side lies at `place` covers the middle of the pixel next to the screen's edge at `edge`, but
/// not that of the pixel beyond. Within the screen a shape is taken to hide only what lies a pixel's width inside what
/// it covers; at an edge there is no pixel beyond to ask, so that pixel is not counted as covered.
bool BarelyReaches(float place, int edge) {
    return place > edge - 0.5f && place < edge + 0.5f;
}

} // namespace

void Coverage::Clear(glm::ivec2 size, float near) {
    mSize = size;
    mNear = near;
    mWords.assign((size.x + kWordBits - 1) / kWordBits * size.y, 0);
    mLeft.resize(size.y);
    mRight.resize(size.y);
}

/// Visits the corners of what is left of a shape once it is cut off at the nearest depth.
template <class Visit>
void Coverage::ForEachCorner(std::span<const ScreenPoint> corners, Visit visit) const {
    const ScreenPoint* from = &corners.back();
    for (const ScreenPoint& to : corners) {
        if ((from->Depth < mNear) != (to.Depth < mNear)) {
            visit(Lerp(from->Scaled, to.Scaled, (mNear - from->Depth) / (to.Depth - from->Depth)) / mNear, mNear);
        }
        if (to.Depth >= mNear) visit(to.Pixel(), to.Depth);
        from = &to;
    }
}

Footprint Coverage::FootprintOf(std::span<const ScreenPoint> corners) const {
    Footprint footprint;
    ForEachCorner(corners, [&](Vec2 pixel, float depth) {
        footprint = {glm::min(footprint.Min, pixel), glm::max(footprint.Max, pixel), std::min(footprint.Near, depth),
                     std::max(footprint.Far, depth)};
    });
    return footprint;
}

bool Coverage::IsOnScreen(const Footprint& footprint) const {
    return footprint.Max.x > 0 && footprint.Max.y > 0 && footprint.Min.x < mSize.x && footprint.Min.y < mSize.y;
}

bool Coverage::Hides(const Footprint& footprint) const {
    if (!IsOnScreen(footprint)) return true;
    const int first = PixelPast(footprint.Min.x - 1, mSize.x - 1);
    const int last = PixelPast(footprint.Max.x, mSize.x - 1);
    const int bottom = PixelPast(footprint.Min.y - 1, mSize.y - 1);
    const int top = PixelPast(footprint.Max.y, mSize.y - 1);
    for (int column = first / kWordBits; column <= last / kWordBits; ++column) {
        const std::uint64_t bits = BitsOf(column, first, last);
        const std::uint64_t* words = &mWords[column * mSize.y];
        for (int row = bottom; row <= top; ++row) {
            if (bits & ~words[row]) return false;
        }
    }
    return true;
}

void Coverage::Cover(std::span<const ScreenPoint> corners) {
    std::optional<Vec2> start;
    Vec2 last;
    float low = 1e30f, high = -1e30f;
    ForEachCorner(corners, [&](Vec2 pixel, float) {
        if (start) TraceEdge(last, pixel);
        if (!start) start = pixel;
        last = pixel;
        low = std::min(low, pixel.y);
        high = std::max(high, pixel.y);
    });
    if (!start) return;
    TraceEdge(last, *start);

    const int bottom = PixelPast(low, mSize.y) + int{BarelyReaches(low, 0)};
    const int top = PixelPast(high, mSize.y) - int{BarelyReaches(-high, -mSize.y)};
    for (int row = bottom; row < top; ++row) {
        const int first = mLeft[row], final = mRight[row] - 1;
        if (first > final) continue;
        for (int column = first / kWordBits; column <= final / kWordBits; ++column) {
            mWords[column * mSize.y + row] |= BitsOf(column, first, final);
        }
    }
}

// Clockwise, the edges that rise are on the left.
void Coverage::TraceEdge(Vec2 from, Vec2 to) {
    int* side = (to.y > from.y ? mLeft : mRight).data();
    if (from.y > to.y) std::swap(from, to);
    const int first = PixelPast(from.y, mSize.y), end = PixelPast(to.y, mSize.y), width = mSize.x;
    if (first == end) return;
    const float slope = (to.x - from.x) / (to.y - from.y);
    const bool isLeft = side == mLeft.data();
    for (int row = first; row < end; ++row) {
        const float x = from.x + (row + 0.5f - from.y) * slope;
        side[row] = PixelPast(x, width) + (isLeft ? int{BarelyReaches(x, 0)} : -int{BarelyReaches(-x, -width)});
    }
}

} // namespace stillpoint
