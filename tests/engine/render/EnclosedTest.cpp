#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/gl/Enclosed.h"

namespace stillpoint {
namespace {

constexpr Color kWhite;

/// How many of the triangles that come after the first `outer` ones are found to be hidden, and how many of the
/// first ones are.
std::pair<int, int> HiddenOf(const Mesh& mesh, std::size_t outer) {
    const std::vector<bool> enclosed = EnclosedTriangles(mesh);
    const auto split = enclosed.begin() + static_cast<std::ptrdiff_t>(outer);
    return {static_cast<int>(std::count(split, enclosed.end(), true)),
            static_cast<int>(std::count(enclosed.begin(), split, true))};
}

TEST(Enclosed, OnlyWhatLiesWhollyInsideAClosedConvexPartIsHidden) {
    struct Case {
        const char* Name;
        std::function<void(MeshBuilder&)> Outer;
        std::function<void(MeshBuilder&)> Inner;
        /// Of the inner shape's triangles; -1 for all of them.
        int Hidden;
    };
    const Case cases[] = {
        {"a box in a box", [](auto& m) { m.Box({}, Vec3(1), kWhite); },
         [](auto& m) {
             m.Box({0.1f, 0, 0}, Vec3(0.5f), kWhite);
         },
         -1},
        {"a pin in a ball", [](auto& m) { m.Sphere({}, 0.5f, kWhite); },
         [](auto& m) {
             m.Tube({-0.2f, 0, 0}, {0.2f, 0, 0}, 0.05f, kWhite);
         },
         -1},
        // Of a box that pokes out of another, or touches its side from within, only the far side is hidden.
        {"a box that pokes out of one", [](auto& m) { m.Box({}, Vec3(1), kWhite); },
         [](auto& m) {
             m.Box({0.4f, 0, 0}, Vec3(0.5f), kWhite);
         },
         2},
        {"a box that only touches one from inside", [](auto& m) { m.Box({}, Vec3(1), kWhite); },
         [](auto& m) {
             m.Box({0.25f, 0, 0}, Vec3(0.5f), kWhite);
         },
         2},
        {"a box in a box without a lid",
         [](auto& m) {
             const float h = 0.5f;
             m.Quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, kWhite);
             m.Quad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, kWhite);
             m.Quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, kWhite);
             m.Quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, kWhite);
             m.Quad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, kWhite);
         },
         [](auto& m) { m.Box({}, Vec3(0.5f), kWhite); }, 0},
        {"a box in a mirrored box",
         [](auto& m) {
             m.At({.Scale = {-1, 1, 1}}, [&] { m.Box({0.2f, 0, 0}, Vec3(1), kWhite); });
         },
         [](auto& m) {
             m.Box({-0.2f, 0, 0}, Vec3(0.5f), kWhite);
         },
         -1},
    };
    for (const Case& c : cases) {
        MeshBuilder m;
        c.Outer(m);
        const std::size_t outer = m.TriangleCount();
        c.Inner(m);
        const std::size_t inner = m.TriangleCount() - outer;
        const auto [hiddenInside, hiddenOutside] = HiddenOf(m.Build(), outer);
        EXPECT_EQ(hiddenInside, c.Hidden < 0 ? static_cast<int>(inner) : c.Hidden) << c.Name;
        EXPECT_EQ(hiddenOutside, 0) << c.Name;
    }
}

} // namespace
} // namespace stillpoint
