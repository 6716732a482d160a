/*
 * Checks MeshBuilder's shapes by measuring the meshes. The volume that the triangles enclose is
 * compared with the one known from geometry, so a missing or inward-facing side gives a wrong sum.
 * A second test reads the far corner of the bounds to see which axis each argument runs along.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

namespace stillpoint {
namespace {

constexpr Color kWhite;
const std::vector<Vec2> kLetterL{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 0}};

/// Right only for a closed mesh whose triangles all face outward.
float VolumeOf(const Mesh& mesh) {
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. The cross
    // product is twice the triangle's area, hence the division by 6.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const Vertex& a = mesh.Vertices[mesh.Indices[i]];
        const Vec3 area = Cross(mesh.Vertices[mesh.Indices[i + 1]].Position - a.Position,
                                mesh.Vertices[mesh.Indices[i + 2]].Position - a.Position);
        EXPECT_GT(Dot(a.Normal(), area / Length(area)), 0.9f) << "a normal disagrees with its triangle";
        volume += Dot(a.Position, area) / 6;
    }
    return volume;
}

TEST(MeshBuilder, ShapesAreClosedAndFaceOutwardAlsoWhenMirrored) {
    struct Case {
        const char* Name;
        float Volume;
        std::function<void(MeshBuilder&)> Add;
    };
    // The volumes are worked out by hand. The four-sided cone, for one, stands on a square of area
    // 2 and is 3 high: 2 * 3 / 3 = 2.
    const Case cases[] = {
        {"box", 6,
         [](auto& m) {
             m.Box({}, {1, 2, 3}, kWhite);
         }},
        {"bevelled box", 7.885f,
         [](auto& m) {
             m.BevelBox({}, {2, 2, 2}, 0.1f, kWhite);
         }},
        {"roof", 2,
         [](auto& m) {
             m.TaperedBox({}, {2, 2}, {2, 0}, 1, kWhite);
         }},
        {"upright beam", 6,
         [](auto& m) {
             m.Beam({}, {0, 3, 0}, {1, 2}, kWhite);
         }},
        {"hanging cone", 2, [](auto& m) { m.Cone({}, 1, 0, -3, kWhite, 4); }},
        {"ellipsoid", 8 * kPi,
         [](auto& m) {
             m.Ellipsoid({}, {1, 2, 3}, kWhite, 64);
         }},
        {"torus", kPi * kPi, [](auto& m) { m.Torus({}, 2, 0.5f, kWhite, 64, 64); }},
        {"pipe", 8,
         [](auto& m) {
             m.Pipe({{0, 0, 0}, {2, 0, 0}, {4, 0.1f, 0}}, 1, kWhite, 4);
         }},
        {"concave outline", 8, [](auto& m) { m.Extrude({}, kLetterL, 2, kWhite); }},
        {"bevelled outline", 7.903f, [](auto& m) { m.ExtrudeUp({}, kLetterL, 2, kWhite, 0.1f); }},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.Name);
        MeshBuilder model;
        // MirrorX adds the shape and its mirror image, hence twice the volume. If the mirrored
        // triangles kept their winding, the two would cancel to 0.
        model.MirrorX([&] { model.At({{5, 1, 2}, {20, 30, 40}}, [&] { shape.Add(model); }); });
        EXPECT_NEAR(VolumeOf(model.Build()), 2 * shape.Volume, shape.Volume * 0.015f);
    }
}

TEST(MeshBuilder, OutlinesAndBeamsLieAlongTheAxesTheyName) {
    MeshBuilder model;
    // Build must leave the builder empty, or the first outline's height of 3 would still show in
    // the second one's reach.
    const auto expectReach = [&](Vec3 reach) { EXPECT_LT(Distance(model.Build().Bounds.Max, reach), 1e-4f); };
    model.ExtrudeSide({}, kLetterL, 1, kWhite);
    expectReach({0.5f, 3, 2});
    model.ExtrudeUp({}, kLetterL, 1, kWhite);
    expectReach({2, 1, 3});
    model.Beam({}, {0, 0, 5}, {1, 2}, kWhite);
    expectReach({0.5f, 1, 5});
}

} // namespace
} // namespace stillpoint
