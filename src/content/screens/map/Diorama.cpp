#include "content/screens/map/Diorama.h"

#include <future>

namespace stillpoint::screens {
namespace {

using models::Sheet;
using Piece = Diorama::Piece;

/// Of the angle at which the model is looked down on.
constexpr float kSine = 0.66f, kCosine = 0.7513f;
constexpr Vec3 kToSun{-0.55f, 0.7f, -0.456f};
/// The threads that share the filling in and the colouring.
constexpr int kWorkers = 4;

constexpr Vec3 kDayShade{0.64f, 0.67f, 0.8f}, kSunlight{0.58f, 0.48f, 0.24f};
constexpr Vec3 kNightShade{0.38f, 0.42f, 0.64f}, kMoonlight{0.22f, 0.27f, 0.28f};
constexpr Vec3 kLamplight{0.8f, 0.55f, 0.05f};

/// The matrix that does what `project` does, which must keep straight lines straight and parallel ones parallel.
Mat4 MatrixOf(const std::function<Vec3(Vec3)>& project) {
    const Vec3 origin = project(Vec3(0));
    // Measured over a long way, so that rounding does not shift one tile against the next.
    constexpr float kSpan = 512;
    const auto axis = [&](Vec3 direction) { return Vec4((project(direction * kSpan) - origin) / kSpan, 0); };
    return {axis(kRight), axis(kUp), axis(kForward), Vec4(origin, 1)};
}

template <class Value>
struct Triangle {
    Vec3 A, B, C;
    Value Of;
};

/// The piece's triangles where `projection` takes them, that face the eye and fall on the sheet. `value` is asked for
/// each of them, in order.
template <class Value, class ValueOf>
void AddTriangles(std::vector<Triangle<Value>>& triangles, const Sheet<Value>& sheet, const Piece& piece,
                  const Mat4& projection, ValueOf value) {
    const auto misses = [&](Vec3 low, Vec3 high) {
        return high.x < 0 || high.y < 0 || low.x > sheet.Width || low.y > sheet.Height;
    };
    if (const Extent seen = piece.Bounds.Transformed(projection); misses(seen.Min, seen.Max)) return;
    const Mesh& mesh = *piece.Shape;
    const Mat4 toSheet = projection * piece.Pose;
    std::vector<Vec3> corners(mesh.Vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = TransformPoint(toSheet, mesh.Vertices[i].Position);
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const Vec3 a = corners[mesh.Indices[i]], b = corners[mesh.Indices[i + 1]], c = corners[mesh.Indices[i + 2]];
        if (Cross(b - a, c - a).z <= 0 || misses(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)))) continue;
        triangles.push_back({a, b, c, value(mesh.Vertices[mesh.Indices[i]])});
    }
}

/// Each band of rows takes every triangle in the same order, so the sheet comes out as if filled by one thread.
template <class Value>
void FillInBands(Sheet<Value>& sheet, const std::vector<Triangle<Value>>& triangles) {
    const auto fillBand = [&](int band) {
        const int first = sheet.Height * band / kWorkers;
        const int end = sheet.Height * (band + 1) / kWorkers;
        for (const Triangle<Value>& triangle : triangles) {
            sheet.Fill(triangle.A, triangle.B, triangle.C, triangle.Of, first, end);
        }
    };
    std::vector<std::future<void>> others;
    for (int band = 1; band < kWorkers; ++band) others.push_back(std::async(std::launch::async, fillBand, band));
    fillBand(0);
    for (std::future<void>& other : others) other.get();
}

/// The model as the sun sees it, laid out on the ground.
class Shadows {
public:
    Shadows(Sheet<char>& sheet, const std::vector<Piece>& pieces, const Rect& view) : mSheet(sheet) {
        Extent reach;
        for (const float height : {0.0f, kHighestShadow}) {
            for (const Vec2& corner : {Vec2(view.X, view.Y), view.Max()})
                reach.Include(Project(Diorama::PointAt(corner, height)));
        }
        mOrigin = Vec3(glm::floor(Vec2(reach.Min)) - kRim, 0);
        const Vec2 size = Vec2(reach.Size()) + 2 * kRim + 1.0f;
        mSheet.Clear(static_cast<int>(size.x), static_cast<int>(size.y));
        const Mat4 projection = MatrixOf([this](Vec3 point) { return Project(point); });
        std::vector<Triangle<char>> triangles;
        for (const Piece& piece : pieces) {
            if (piece.CastsShadow)
                AddTriangles(triangles, mSheet, piece, projection, [](const Vertex&) { return '\0'; });
        }
        FillInBands(mSheet, triangles);
    }

    /// How much of the sun reaches a point, from 0 to 1.
    float SunAt(Vec3 point) const {
        const Vec3 at = Project(point) - Vec3(0.5f, 0.5f, 0);
        if (at.x < 0 || at.y < 0 || at.x >= mSheet.Width - 1 || at.y >= mSheet.Height - 1) return 1;
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        const auto row = [&](int i) {
            return Lerp<float>(at.z <= mSheet.Depth[i], at.z <= mSheet.Depth[i + 1], at.x - x);
        };
        return Lerp(row(y * mSheet.Width + x), row((y + 1) * mSheet.Width + x), at.y - y);
    }

private:
    /// Samples to a unit.
    static constexpr float kDensity = 11;
    static constexpr float kRim = 4;
    /// Nothing is shaded above this height.
    static constexpr float kHighestShadow = 9;

    Vec3 Project(Vec3 point) const {
        const Vec3 ground = point - kToSun * (point.y / kToSun.y);
        return Vec3(ground.x * kDensity, -ground.z * kDensity, -point.y) - mOrigin;
    }

    Sheet<char>& mSheet;
    Vec3 mOrigin{0};
};

/// What it takes to light a triangle.
struct Facet {
    Vec3 Color{0};
    /// From the surface to where its shadow is looked up, so that it does not shade itself.
    Vec3 Lift{0};
    float Sun = 0, Sky = 0, Glow = 0;
};

Facet FacetOf(const Vertex& vertex, const Mat4& pose) {
    const Paint paint = vertex.GetPaint();
    const Vec3 normal = Normalized(Vec3(pose * Vec4(vertex.Normal(), 0)));
    return {Vec3(paint.Tint.R, paint.Tint.G, paint.Tint.B) * 255.0f, normal * 0.16f,
            std::max(0.0f, Dot(normal, kToSun)), 0.93f + 0.07f * normal.y, paint.Glow};
}

/// The light along one row of pixels.
class Lighting {
public:
    Lighting(const Shadows& shadows, float night, const std::vector<Diorama::Lamp>& lamps, const Rect& row)
        : mShadows(shadows),
          mShade(Lerp(kDayShade, kNightShade, night)),
          mSunlight(Lerp(kSunlight, kMoonlight, night)),
          mLamplight(kLamplight * night) {
        for (const Diorama::Lamp& lamp : lamps) {
            const Vec2 away = glm::abs(Diorama::PlaceOf(lamp.Point) - row.Center()) - row.Size() / 2.0f;
            if (night > 0 && std::max(away.x, away.y) < lamp.Radius * Diorama::kScale) mLamps.push_back(lamp);
        }
    }

    Vec3 On(const Facet& facet, Vec3 point) const {
        Vec3 light = mShade * facet.Sky;
        if (facet.Sun > 0) light += mSunlight * (facet.Sun * mShadows.SunAt(point + facet.Lift));
        for (const Diorama::Lamp& lamp : mLamps) {
            const float near = 1 - Dot(point - lamp.Point, point - lamp.Point) / (lamp.Radius * lamp.Radius);
            if (near > 0) light += mLamplight * (near * near);
        }
        return facet.Color * Lerp(light, Vec3(1), facet.Glow);
    }

private:
    const Shadows& mShadows;
    Vec3 mShade, mSunlight, mLamplight;
    std::vector<Diorama::Lamp> mLamps;
};

/// Which triangle is seen at each of the two by two samples of a pixel. A sample's depth is how far below the ground
/// it lies, which along one line of sight is as good as a distance.
class Sketch {
public:
    Sketch(Sheet<int>& sheet, const std::vector<Piece>& pieces, const Rect& view, int width, int height)
        : mCorner(view.X, view.Max().y), mPixelSize(view.Size() / Vec2(width, -height)), mSheet(sheet) {
        mSheet.Clear(2 * width, 2 * height);
        const Mat4 projection = MatrixOf(
            [this](Vec3 point) { return Vec3((Diorama::PlaceOf(point) - mCorner) * 2.0f / mPixelSize, -point.y); });
        std::vector<Triangle<int>> triangles;
        for (const Piece& piece : pieces) {
            AddTriangles(triangles, mSheet, piece, projection, [&](const Vertex& vertex) {
                mFacets.push_back(FacetOf(vertex, piece.Pose));
                return static_cast<int>(mFacets.size()) - 1;
            });
        }
        FillInBands(mSheet, triangles);
    }

    Vec2 PlaceOfPixel(int x, int y) const { return mCorner + (Vec2(x, y) + 0.5f) * mPixelSize; }

    // Most pixels lie within one triangle, and are lit once.
    Vec3 ColorAt(int x, int y, const Lighting& lighting) const {
        const int first = 2 * (y * mSheet.Width + x);
        Vec3 sum(0), color(0);
        int lit = kNoFacet;
        for (const int sample : {first, first + 1, first + mSheet.Width + 1, first + mSheet.Width}) {
            if (const int facet = mSheet.Values[sample]; facet != lit && facet != kNoFacet) {
                lit = facet;
                color = lighting.On(mFacets[facet], Diorama::PointAt(PlaceOfPixel(x, y), -mSheet.Depth[sample]));
            }
            sum += color;
        }
        return sum / 4.0f;
    }

private:
    static constexpr int kNoFacet = 0;

    Vec2 mCorner, mPixelSize;
    Sheet<int>& mSheet;
    std::vector<Facet> mFacets = std::vector<Facet>(kNoFacet + 1);
};

} // namespace

Vec2 Diorama::PlaceOf(Vec3 point) {
    return Vec2(point.x, point.z * kSine + point.y * kCosine) * kScale;
}

Vec3 Diorama::PointAt(Vec2 place, float height) {
    return {place.x / kScale, height, (place.y / kScale - height * kCosine) / kSine};
}

void Diorama::RemovePart(std::size_t part) {
    const auto isOfPart = [part](const auto& thing) { return thing.Part == part; };
    std::erase_if(mPieces, isOfPart);
    std::erase_if(mLamps, isOfPart);
}

void Diorama::Add(SharedMesh mesh, const Mat4& pose, bool castsShadow) {
    if (mesh->TriangleCount() > 0) mPieces.push_back({mesh, pose, mesh->Bounds.Transformed(pose), castsShadow, mPart});
}

void Diorama::AddLamp(Vec3 point, float radius) {
    mLamps.push_back({point, radius, mPart});
}

Bitmap Diorama::Draw(const Rect& view, float scale) {
    Bitmap bitmap{static_cast<int>(std::ceil(view.Width * scale)), static_cast<int>(std::ceil(view.Height * scale))};
    bitmap.Pixels.assign(bitmap.Width * bitmap.Height * 4, 255);
    auto casting = std::async(std::launch::async, [&] { return Shadows(mShadowSamples, mPieces, view); });
    const Sketch sketch(mSamples, mPieces, view, bitmap.Width, bitmap.Height);
    const Shadows shadows = casting.get();

    const auto colorRows = [&](int first) {
        for (int y = first; y < bitmap.Height; y += kWorkers) {
            const float mapY = sketch.PlaceOfPixel(0, y).y;
            const Lighting lighting(shadows, mNightAt(mapY), mLamps, {view.X, mapY, view.Width, 0});
            for (int x = 0; x < bitmap.Width; ++x) {
                const Vec3 color = glm::min(sketch.ColorAt(x, y, lighting), 255.0f);
                for (int c = 0; c < 3; ++c)
                    bitmap.Pixels[(y * bitmap.Width + x) * 4 + c] = static_cast<std::uint8_t>(color[c]);
            }
        }
    };
    std::vector<std::future<void>> workers;
    for (int first = 0; first < kWorkers; ++first) workers.push_back(std::async(std::launch::async, colorRows, first));
    for (auto& worker : workers) worker.get();
    return bitmap;
}

} // namespace stillpoint::screens
