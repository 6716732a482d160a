#include "engine/render/gl/Outlines.h"

#include <tuple>

#include "engine/render/gl/Stage.h"
#include "engine/render/gl/View.h"

namespace stillpoint {
namespace {

/// Strokes are moved this much of the way to the eye, which lifts them off the floor that a weapon lies on.
constexpr float kLift = 0.03f;

/// As seen from the eye. The widths asked for differ by hundreds of times, so they only nudge it.
float AngleOf(float width) {
    return Radians(Lerp(0.25f, 0.32f, Clamp01(width)));
}

struct Edge {
    Edge(const Vec3& a, const Vec3& b) : Ends{a.x, a.y, a.z, b.x, b.y, b.z} {
        if (std::tie(b.x, b.y, b.z) < std::tie(a.x, a.y, a.z)) std::rotate(Ends.begin(), Ends.begin() + 3, Ends.end());
    }

    Vec3 From() const { return {Ends[0], Ends[1], Ends[2]}; }
    Vec3 To() const { return {Ends[3], Ends[4], Ends[5]}; }
    auto operator<=>(const Edge&) const = default;

    std::array<float, 6> Ends;
};

/// The edges in the world of the triangles that face the eye, sorted.
std::vector<Edge> EdgesFacingTheEye(const Prop& prop, const View& view) {
    const Vec4 eye = prop.ToLocal * Vec4(view.Eye, 1);
    std::vector<Edge> edges;
    for (const Patch& patch : *prop.Patches) {
        for (const Facet& facet : patch.Members) {
            if (!facet.Faces(eye)) continue;
            for (std::uint32_t i = facet.FirstIndex; i < facet.FirstIndex + facet.IndexCount; i += 3) {
                const Vec3 corners[] = {prop.Corner(i), prop.Corner(i + 1), prop.Corner(i + 2)};
                for (int corner = 0; corner < 3; ++corner)
                    edges.emplace_back(corners[corner], corners[(corner + 1) % 3]);
            }
        }
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

void AddStroke(SoftShapes& strokes, const Edge& edge, const Prop& prop, const View& view) {
    const Vec3 from = Lerp(edge.From(), view.Eye, kLift);
    const Vec3 to = Lerp(edge.To(), view.Eye, kLift);
    const Vec3 sight = (from + to) / 2.0f - view.Eye;
    const Vec3 normal = Cross(to - from, sight);
    if (Length(normal) == 0) return;
    const Vec3 side = normal * (Length(sight) * AngleOf(prop.OutlineWidth) / Length(normal));
    // Overshooting both ends closes the gaps at the corners.
    const Vec3 past = Cross(Normalized(sight), side) * 0.55f;
    const Color color = Blended(prop.OutlineColor);
    strokes.Quad({from - past - side, {}, color}, {from - past + side, {}, color}, {to + past + side, {}, color},
                 {to + past - side, {}, color});
}

} // namespace

Outlines::Outlines(const Stage& stage, const View& view) {
    for (const Prop& prop : stage.Solid) {
        if (!prop.IsOutlined() || !view.Sees(prop.Bounds)) continue;
        const std::vector<Edge> edges = EdgesFacingTheEye(prop, view);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const bool isShared =
                (i > 0 && edges[i] == edges[i - 1]) || (i + 1 < edges.size() && edges[i] == edges[i + 1]);
            if (!isShared) AddStroke(Strokes, edges[i], prop, view);
        }
    }
}

} // namespace stillpoint
