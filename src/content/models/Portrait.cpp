#include "content/models/Portrait.h"

#include <limits>

namespace stillpoint::models {
namespace {

/// Samples along each side of a pixel.
constexpr int kSamples = 2;
/// Shares of the picture's height.
constexpr float kMargin = 0.05f;
constexpr float kInkWidth = 0.014f;
constexpr Vec3 kInkColor{0.04f, 0.11f, 0.14f};
constexpr float kNothing = std::numeric_limits<float>::max();

struct Canvas {
    int Width;
    int Height;
    std::vector<float> Depth = std::vector<float>(Width * Height, kNothing);
    /// Alpha is 1 where anything was drawn.
    std::vector<Vec4> Colors = std::vector<Vec4>(Width * Height);
};

Vec3 Lit(const Vertex& vertex) {
    static const Vec3 toLight = Normalized(Vec3(-0.45f, 0.7f, -0.6f));
    static const Vec3 halfway = Normalized(toLight - kForward);
    const Paint paint = vertex.GetPaint();
    const Vec3 normal = vertex.Normal();
    const Vec3 light = Vec3(0.56f, 0.58f, 0.68f) + Vec3(0.62f, 0.57f, 0.44f) * std::max(0.0f, Dot(normal, toLight));
    const float gleam = 0.4f * paint.Shine * std::pow(std::max(0.0f, Dot(normal, halfway)), 14.0f);
    return glm::min(Vec3(paint.Tint.R, paint.Tint.G, paint.Tint.B) * Lerp(light, Vec3(1), paint.Glow) + gleam, Vec3(1));
}

void Fill(Canvas& canvas, Vec3 a, Vec3 b, Vec3 c, Vec3 color) {
    const auto area = [](Vec3 p, Vec3 q, Vec3 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const float whole = area(a, b, c);
    if (whole <= 0) return;
    const Vec3 low = glm::min(a, glm::min(b, c));
    const Vec3 high = glm::max(a, glm::max(b, c));
    for (int y = std::max(0, static_cast<int>(low.y)); y < canvas.Height && y <= high.y; ++y) {
        for (int x = std::max(0, static_cast<int>(low.x)); x < canvas.Width && x <= high.x; ++x) {
            const Vec3 at(x + 0.5f, y + 0.5f, 0);
            const Vec3 share{area(b, c, at), area(c, a, at), area(a, b, at)};
            if (share.x < 0 || share.y < 0 || share.z < 0) continue;
            const float depth = Dot(share, {a.z, b.z, c.z}) / whole;
            if (const int i = y * canvas.Width + x; depth < canvas.Depth[i]) {
                canvas.Depth[i] = depth;
                canvas.Colors[i] = {color, 1};
            }
        }
    }
}

/// Inks the empty samples within `reach` of a drawn one, measuring by one sweep down and one back up.
void Ink(Canvas& canvas, float reach) {
    std::vector<float> distance(canvas.Depth.size());
    std::ranges::transform(canvas.Depth, distance.begin(), [](float depth) { return depth == kNothing ? depth : 0; });
    const int row = canvas.Width;
    const int count = static_cast<int>(distance.size());
    const auto relax = [&](int i, int back) {
        const float straight = std::min(distance[i + back], distance[i + back * row]);
        const float slanted = std::min(distance[i + back * row - 1], distance[i + back * row + 1]);
        distance[i] = std::min({distance[i], straight + 1, slanted + 1.414f});
    };
    for (int i = row + 1; i < count; ++i) relax(i, -1);
    for (int i = count - row - 2; i >= 0; --i) relax(i, 1);
    for (int i = 0; i < count; ++i) {
        if (distance[i] > 0 && distance[i] <= reach) canvas.Colors[i] = {kInkColor, 1};
    }
}

Bitmap Resolve(const Canvas& canvas) {
    Bitmap bitmap{canvas.Width / kSamples, canvas.Height / kSamples};
    for (int y = 0; y < canvas.Height; y += kSamples) {
        for (int x = 0; x < canvas.Width; x += kSamples) {
            Vec4 sum{0};
            for (int i = 0; i < kSamples * kSamples; ++i)
                sum += canvas.Colors[(y + i / kSamples) * canvas.Width + x + i % kSamples];
            for (int channel = 0; channel < 4; ++channel)
                bitmap.Pixels.push_back(static_cast<std::uint8_t>(sum[channel] * 255 / (kSamples * kSamples) + 0.5f));
        }
    }
    return bitmap;
}

} // namespace

Bitmap DrawPortrait(const Mesh& mesh, int width, int height) {
    Canvas canvas{width * kSamples, height * kSamples};
    const Vec2 size(canvas.Width, canvas.Height);
    const Vec2 fit = (size - 2 * kMargin * size.y) / Vec2(mesh.Bounds.Size());
    const float scale = std::min(fit.x, fit.y);
    const auto place = [&](std::size_t corner) {
        const Vec3 offset = (mesh.Vertices[mesh.Indices[corner]].Position - mesh.Bounds.Center()) * scale;
        return Vec3(size.x / 2 + offset.x, size.y / 2 - offset.y, offset.z);
    };
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3)
        Fill(canvas, place(i), place(i + 1), place(i + 2), Lit(mesh.Vertices[mesh.Indices[i]]));
    Ink(canvas, kInkWidth * size.y);
    return Resolve(canvas);
}

} // namespace stillpoint::models
