/*
 * Draws a mesh into a bitmap on the CPU, looking along +z without perspective. DrawPortrait fits
 * the mesh into a Sheet of twice the resolution and fills its triangles with one lit colour each.
 * Ink then outlines the result, and Resolve averages it down. Ink has to follow the last triangle,
 * because it finds the outline from what is still empty, and precede Resolve, which smooths it.
 */
#include "content/models/Portrait.h"

#include "content/models/Sheet.h"

namespace stillpoint::models {
namespace {

/// Samples along each side of a pixel.
constexpr int kSamples = 2;
/// Shares of the picture's height.
constexpr float kMargin = 0.05f;
// Must stay below kMargin, or the outline would not fit beside the drawing.
constexpr float kInkWidth = 0.014f;

using Sample = std::array<std::uint8_t, 4>;

constexpr Sample kInk{10, 28, 36, 255};

// The eye is towards -kForward, hence the halfway vector. Glow blends the light towards 1, so at
// full glow the tint appears unshaded.
Sample Lit(const Vertex& vertex) {
    static const Vec3 toLight = Normalized(Vec3(-0.45f, 0.7f, -0.6f));
    static const Vec3 halfway = Normalized(toLight - kForward);
    const Paint paint = vertex.GetPaint();
    const Vec3 normal = vertex.Normal();
    const Vec3 light = Vec3(0.56f, 0.58f, 0.68f) + Vec3(0.62f, 0.57f, 0.44f) * std::max(0.0f, Dot(normal, toLight));
    const float gleam = 0.4f * paint.Shine * std::pow(std::max(0.0f, Dot(normal, halfway)), 14.0f);
    const Vec3 color = Vec3(paint.Tint.R, paint.Tint.G, paint.Tint.B) * Lerp(light, Vec3(1), paint.Glow) + gleam;
    // Full light adds up to more than 1, and converting a float beyond 255 to a byte is undefined,
    // so the clamp is needed.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(255 * Clamp01(channel)); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
}

/// Inks the empty samples within `reach` of the drawing's edge.
void Ink(Sheet<Sample>& sheet, int reach) {
    // Tests depth, which inking leaves alone. Inked samples therefore still count as empty, and
    // the line cannot grow from itself.
    const auto isEmpty = [&](int x, int y) { return sheet.Depth[y * sheet.Width + x] == sheet.kNothing; };
    const auto blot = [&](int x, int y) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // The limit reach * (reach + 1) gives a rounder blot than reach squared: for 5 it
                // is 30, which lets in (5, 2).
                if (dx * dx + dy * dy <= reach * (reach + 1) && isEmpty(x + dx, y + dy))
                    sheet.Values[(y + dy) * sheet.Width + x + dx] = kInk;
            }
        }
    };
    // Staying `reach` away from the border keeps each blot inside the sheet.
    for (int y = reach; y < sheet.Height - reach; ++y) {
        for (int x = reach; x < sheet.Width - reach; ++x) {
            if (!isEmpty(x, y) && (isEmpty(x - 1, y) || isEmpty(x + 1, y) || isEmpty(x, y - 1) || isEmpty(x, y + 1)))
                blot(x, y);
        }
    }
}

/// Averages each two by two samples.
Bitmap Resolve(const Sheet<Sample>& sheet) {
    Bitmap bitmap{sheet.Width / kSamples, sheet.Height / kSamples};
    // Four samples make a pixel and a pixel has four bytes, so the counts agree only while
    // kSamples is 2.
    bitmap.Pixels.resize(sheet.Values.size());
    std::uint8_t* out = bitmap.Pixels.data();
    for (int y = 0; y < sheet.Height; y += kSamples) {
        const Sample* upper = &sheet.Values[y * sheet.Width];
        const Sample* lower = upper + sheet.Width;
        for (int x = 0; x < sheet.Width; x += kSamples) {
            for (int c = 0; c < 4; ++c) *out++ = (upper[x][c] + upper[x + 1][c] + lower[x][c] + lower[x + 1][c]) / 4;
        }
    }
    return bitmap;
}

} // namespace

Bitmap DrawPortrait(const Mesh& mesh, int width, int height) {
    Sheet<Sample> sheet{width * kSamples, height * kSamples};
    const Vec2 size(sheet.Width, sheet.Height);
    const Vec2 fit = (size - 2 * kMargin * size.y) / Vec2(mesh.Bounds.Size());
    // The smaller factor keeps the whole mesh inside the margins.
    const float scale = std::min(fit.x, fit.y);
    const auto place = [&](std::size_t corner) {
        const Vec3 offset = (mesh.Vertices[mesh.Indices[corner]].Position - mesh.Bounds.Center()) * scale;
        // Rows run downward, so y is flipped.
        return Vec3(size.x / 2 + offset.x, size.y / 2 - offset.y, offset.z);
    };
    // The first corner alone gives the triangle its normal and paint.
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3)
        sheet.Fill(place(i), place(i + 1), place(i + 2), Lit(mesh.Vertices[mesh.Indices[i]]));
    Ink(sheet, std::max(1, static_cast<int>(kInkWidth * size.y)));
    return Resolve(sheet);
}

} // namespace stillpoint::models
