#include "engine/ui/Picture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Together.h"
#include "engine/scene/Catalogue.h"

namespace stillpoint {
namespace {

/// Scales are rounded up to this many steps to a pixel, so that near-equal sizes share their pixels.
constexpr float kScaleSteps = 16;
constexpr float kLongestSide = 4096;
constexpr std::size_t kMostSizesKept = 8;
constexpr std::size_t kLargeBytes = 200 << 10;

/// The value of an attribute of the root element, or an empty string.
std::string RootAttribute(const std::string& svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    const std::size_t found = svg.find(" " + name + "=", root);
    if (found == std::string::npos || found > svg.find('>', root)) return {};
    const std::size_t quote = found + name.size() + 2;
    return svg.substr(quote + 1, svg.find(svg[quote], quote + 1) - quote - 1);
}

Borders ParseBorders(const std::string& text) {
    Borders borders;
    const int read =
        std::sscanf(text.c_str(), "%f %f %f %f", &borders.Left, &borders.Bottom, &borders.Right, &borders.Top);
    return read == 1 ? Borders{borders.Left, borders.Left, borders.Left, borders.Left} : borders;
}

Bitmap Rasterise(const std::string& svg, int width) {
    Bitmap drawn = Host::Get().DrawSvg(svg, width);
    return Picture::ToBitmap(drawn.Width, drawn.Height, std::move(drawn.Pixels));
}

/// The part of the bitmap outside of which it is clear, with a pixel to spare so that sampling between pixels finds
/// nothing either.
Rect ShownPart(const Bitmap& bitmap) {
    glm::ivec2 low(bitmap.Width, bitmap.Height), high(-1);
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            if (bitmap.Pixels[(y * bitmap.Width + x) * 4 + 3] == 0) continue;
            low = glm::min(low, glm::ivec2(x, y));
            high = glm::max(high, glm::ivec2(x, y));
        }
    }
    if (high.x < 0) return {};
    const Vec2 size(bitmap.Width, bitmap.Height);
    // Rows run from the top down.
    const Vec2 from = glm::max(Vec2(low.x - 1, bitmap.Height - 2 - high.y), Vec2(0)) / size;
    const Vec2 to = glm::min(Vec2(high.x + 2, bitmap.Height + 1 - low.y), size) / size;
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

/// The pictures asked for on this thread are noted here, when they are to be painted together.
thread_local PaintingTogether* tTogether = nullptr;

/// Stands in for a picture that is yet to be painted.
const std::shared_ptr<const Bitmap>& Clear() {
    static const auto clear = std::make_shared<const Bitmap>(
        Bitmap{.Width = 1, .Height = 1, .Pixels = std::vector<std::uint8_t>(4), .Shown = {}});
    return clear;
}

int StepsOf(float scale, Vec2 size) {
    scale = std::min(scale, kLongestSide / std::max(size.x, size.y));
    return std::max(1, static_cast<int>(std::ceil(scale * kScaleSteps - 0.01f)));
}

} // namespace

Picture Picture::FromSvg(std::string svg) {
    const Vec2 size(std::atof(RootAttribute(svg, "width").c_str()), std::atof(RootAttribute(svg, "height").c_str()));
    if (size.x <= 0 || size.y <= 0) Fail("An SVG picture needs a width and a height");
    const Borders slice = ParseBorders(RootAttribute(svg, "data-slice"));
    const Borders frame = ParseBorders(RootAttribute(svg, "data-hole"));
    auto paint = [svg = std::move(svg), size](float scale) {
        return Rasterise(svg, static_cast<int>(std::ceil(size.x * scale)));
    };
    Picture picture(size, std::move(paint), slice);
    picture.mPaintsAlone = true;
    const Vec2 low = Vec2(frame.Left, frame.Bottom) / size, high = 1.0f - Vec2(frame.Right, frame.Top) / size;
    if (frame != Borders{}) picture.Hole = Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    return picture;
}

Bitmap Picture::ToBitmap(int width, int height, std::vector<std::uint8_t> rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        for (int channel = 0; channel < 3; ++channel) rgba[i + channel] = (rgba[i + channel] * rgba[i + 3] + 127) / 255;
    }
    return {width, height, std::move(rgba)};
}

std::shared_ptr<const Bitmap> Picture::Pixels(float scale) const {
    const int steps = StepsOf(scale, mSize);
    if (const auto painted = mPainted.find(steps); painted != mPainted.end()) return painted->second;
    if (mPaintsAlone && tTogether) {
        tTogether->mAsked.push_back({this, steps});
        return Clear();
    }
    return Keep(steps, Paint(steps));
}

Bitmap Picture::Paint(int steps) const {
    Bitmap painted = mPaint(steps / kScaleSteps);
    painted.Shown = ShownPart(painted);
    return painted;
}

std::shared_ptr<const Bitmap> Picture::Keep(int steps, Bitmap painted) const {
    if (mPainted.size() >= kMostSizesKept) mPainted.clear();
    return mPainted[steps] = std::make_shared<const Bitmap>(std::move(painted));
}

PaintingTogether::PaintingTogether() : mOuter(std::exchange(tTogether, this)) {}

PaintingTogether::~PaintingTogether() {
    tTogether = mOuter;
}

bool PaintingTogether::PaintAsked() {
    std::ranges::sort(mAsked);
    const auto [end, last] = std::ranges::unique(mAsked);
    mAsked.erase(end, last);
    if (mAsked.empty()) return false;

    std::vector<Bitmap> painted(mAsked.size());
    ForEachTogether(mAsked.size(), [&](std::size_t i) { painted[i] = mAsked[i].Whose->Paint(mAsked[i].Steps); });
    // Kept as copies made here: pixels kept from a painter's heap would hold it for as long as they are shown, and
    // much of it after, where the painters' heaps empty and shrink now.
    for (std::size_t i = 0; i < mAsked.size(); ++i) mAsked[i].Whose->Keep(mAsked[i].Steps, Bitmap(painted[i]));
    mAsked.clear();
    return true;
}

void Picture::ReleaseLargePixels() const {
    std::erase_if(mPainted, [](const auto& painted) { return painted.second->Pixels.size() > kLargeBytes; });
}

void ReleaseUnusedPictures() {
    for (const Picture* picture : Catalogue::Get().Unused<Picture>()) picture->ReleaseLargePixels();
}

PicturePtr LoadPicture(const std::string& path) {
    Catalogue& catalogue = Catalogue::Get();
    if (PicturePtr known = catalogue.Load<Picture>(path)) return known;
    std::ifstream file(AssetPath("pictures/" + path + ".svg"));
    if (!file) return nullptr;
    const std::string svg(std::istreambuf_iterator<char>(file), {});
    return catalogue.Shared<Picture>(path, [svg] { return Picture::FromSvg(svg); });
}

} // namespace stillpoint
