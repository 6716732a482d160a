#include "content/models/Portrait.h"

#include <limits>

namespace stillpoint::models {
namespace {

/// Samples along each side of a pixel.
constexpr int kSamples = 2;
/// Shares of the picture's height.
constexpr float kMargin = 0.05f;
constexpr float kInkWidth = 0.014f;

constexpr float kNothing = std::numeric_limits<float>::max();

using Sample = std::array<std::uint8_t, 4>;

constexpr Sample kInk{10, 28, 36, 255};

struct Sheet {
    int Width;
    int Height;
    std::vector<float> Depth = std::vector<float>(Width * Height, kNothing);
    /// Opaque where anything was drawn.
    std::vector<Sample> Colors = std::vector<Sample>(Width * Height);
};

Sample Lit(const Vertex& vertex) {
    static const Vec3 toLight = Normalized(Vec3(-0.45f, 0.7f, -0.6f));
    static const Vec3 halfway = Normalized(toLight - kForward);
    const Paint paint = vertex.GetPaint();
    const Vec3 normal = vertex.Normal();
    const Vec3 light = Vec3(0.56f, 0.58f, 0.68f) + Vec3(0.62f, 0.57f, 0.44f) * std::max(0.0f, Dot(normal, toLight));
    const float gleam = 0.4f * paint.Shine * std::pow(std::max(0.0f, Dot(normal, halfway)), 14.0f);
    const Vec3 color = Vec3(paint.Tint.R, paint.Tint.G, paint.Tint.B) * Lerp(light, Vec3(1), paint.Glow) + gleam;
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(255 * Clamp01(channel)); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
}

void Fill(Sheet& sheet, Vec3 a, Vec3 b, Vec3 c, Sample color) {
    const auto area = [](Vec3 p, Vec3 q, Vec3 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const float whole = area(a, b, c);
    if (whole <= 0) return;
    const auto sharesAt = [&](Vec3 at) { return Vec3(area(b, c, at), area(c, a, at), area(a, b, at)) / whole; };
    const Vec3 perColumn = Vec3(b.y - c.y, c.y - a.y, a.y - b.y) / whole;
    const Vec3 low = glm::max(glm::min(a, glm::min(b, c)), Vec3(0));
    const Vec3 high = glm::min(glm::max(a, glm::max(b, c)), Vec3(sheet.Width - 1, sheet.Height - 1, 0));
    for (int y = static_cast<int>(low.y); y <= high.y; ++y) {
        // Most triangles are long slivers, so each row is cut down to where no corner's share is negative.
        const Vec3 shares = sharesAt({0.5f, y + 0.5f, 0});
        float from = low.x - 0.5f, to = high.x;
        for (int corner = 0; corner < 3; ++corner) {
            if (perColumn[corner] > 0) from = std::max(from, -shares[corner] / perColumn[corner]);
            if (perColumn[corner] < 0) to = std::min(to, -shares[corner] / perColumn[corner]);
            if (perColumn[corner] == 0 && shares[corner] < 0) to = -1;
        }
        if (from > to) continue;
        for (int x = static_cast<int>(std::ceil(from)); x <= to; ++x) {
            const float depth = glm::dot(shares + perColumn * static_cast<float>(x), Vec3(a.z, b.z, c.z));
            if (const int i = y * sheet.Width + x; depth < sheet.Depth[i]) {
                sheet.Depth[i] = depth;
                sheet.Colors[i] = color;
            }
        }
    }
}

/// Inks the empty samples within `reach` of the drawing's edge.
void Ink(Sheet& sheet, int reach) {
    const auto isEmpty = [&](int x, int y) { return sheet.Depth[y * sheet.Width + x] == kNothing; };
    const auto blot = [&](int x, int y) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (dx * dx + dy * dy <= reach * (reach + 1) && isEmpty(x + dx, y + dy))
                    sheet.Colors[(y + dy) * sheet.Width + x + dx] = kInk;
            }
        }
    };
    for (int y = reach; y < sheet.Height - reach; ++y) {
        for (int x = reach; x < sheet.Width - reach; ++x) {
            if (!isEmpty(x, y) && (isEmpty(x - 1, y) || isEmpty(x + 1, y) || isEmpty(x, y - 1) || isEmpty(x, y + 1)))
                blot(x, y);
        }
    }
}

/// Averages each two by two samples.
Bitmap Resolve(const Sheet& sheet) {
    Bitmap bitmap{sheet.Width / kSamples, sheet.Height / kSamples};
    bitmap.Pixels.resize(sheet.Colors.size());
    std::uint8_t* out = bitmap.Pixels.data();
    for (int y = 0; y < sheet.Height; y += kSamples) {
        const Sample* upper = &sheet.Colors[y * sheet.Width];
        const Sample* lower = upper + sheet.Width;
        for (int x = 0; x < sheet.Width; x += kSamples) {
            for (int c = 0; c < 4; ++c) *out++ = (upper[x][c] + upper[x + 1][c] + lower[x][c] + lower[x + 1][c]) / 4;
        }
    }
    return bitmap;
}

} // namespace

Bitmap DrawPortrait(const Mesh& mesh, int width, int height) {
    Sheet sheet{width * kSamples, height * kSamples};
    const Vec2 size(sheet.Width, sheet.Height);
    const Vec2 fit = (size - 2 * kMargin * size.y) / Vec2(mesh.Bounds.Size());
    const float scale = std::min(fit.x, fit.y);
    const auto place = [&](std::size_t corner) {
        const Vec3 offset = (mesh.Vertices[mesh.Indices[corner]].Position - mesh.Bounds.Center()) * scale;
        return Vec3(size.x / 2 + offset.x, size.y / 2 - offset.y, offset.z);
    };
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3)
        Fill(sheet, place(i), place(i + 1), place(i + 2), Lit(mesh.Vertices[mesh.Indices[i]]));
    Ink(sheet, std::max(1, static_cast<int>(kInkWidth * size.y)));
    return Resolve(sheet);
}

} // namespace stillpoint::models
