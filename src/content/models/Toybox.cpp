/*
 * Small parts composed from MeshBuilder's primitives, and the cache through which finished models
 * are shared. The builder's lathe and torus stand about the y axis, so the parts that face along z
 * draw them inside a frame turned by 90 degrees about x. Outlines and coils take their points from
 * one helper that measures angles in turns.
 */
#include "content/models/Toybox.h"

#include "engine/scene/Catalogue.h"

namespace stillpoint::models {
namespace {

// Starts straight up and goes toward +x: 0 turns gives (0, radius), 0.25 gives (radius, 0).
Vec2 OnCircle(float turns, float radius) {
    return Vec2(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)) * radius;
}

} // namespace

// The name alone identifies the mesh, so whatever changes the shape or colour must be part of it.
SharedMesh Modelled(const std::string& name, const Modeller& build) {
    return Catalogue::Get().Shared<Mesh>("Models/" + name, [build] {
        MeshBuilder m;
        build(m);
        return m.Build();
    });
}

void Disc(MeshBuilder& m, Vec3 center, float radius, float depth, Paint paint, int sides) {
    m.Tube(center - kForward * (depth / 2), center + kForward * (depth / 2), radius, paint, sides);
}

void Ring(MeshBuilder& m, Vec3 center, float radius, float thickness, Paint paint, int sides) {
    m.At({center, {90, 0, 0}}, [&] { m.Torus({}, radius, thickness, paint, sides, 4); });
}

void Cog(MeshBuilder& m, Vec3 center, float radius, float depth, Paint paint, int teeth) {
    std::vector<Vec2> outline;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // Each corner is a share of one tooth's pitch and a share of the radius. With 8 teeth the
        // first tooth ends at 0.3 / 8 = 0.0375 turns and the next begins at 0.7 / 8 = 0.0875,
        // which leaves the gap between them.
        for (const Vec2& corner : {Vec2{-0.3f, 0.74f}, {-0.17f, 1}, {0.17f, 1}, {0.3f, 0.74f}})
            outline.push_back(OnCircle((tooth + corner.x) / teeth, radius * corner.y));
    }
    m.Extrude(center, outline, depth, paint);
    Disc(m, center, radius * 0.3f, depth * 1.3f, paint.Shaded(0.5f), 6);
}

void Spring(MeshBuilder& m, Vec3 base, float radius, float height, float wire, Paint paint, int turns) {
    constexpr int kStepsPerTurn = 6;
    std::vector<Vec3> path;
    // Includes the last step, so that the wire ends at the full height: 4 turns give 25 points.
    for (int step = 0; step <= turns * kStepsPerTurn; ++step) {
        const float turn = static_cast<float>(step) / kStepsPerTurn;
        const Vec2 round = OnCircle(turn, radius);
        path.push_back(base + Vec3(round.x, height * turn / turns, round.y));
    }
    m.Pipe(path, wire, paint, 3);
}

void WindUpKey(MeshBuilder& m, float reach, float stem, Paint paint) {
    m.Tube({}, {0, 0, -stem - reach * 0.08f}, reach * 0.1f, paint, 6);
    m.MirrorX([&] {
        m.Box({reach * 0.2f, 0, -stem}, Vec3(0.4f, 0.22f, 0.11f) * reach, paint);
        Ring(m, {reach * 0.65f, 0, -stem}, reach * 0.28f, reach * 0.1f, paint, 8);
    });
}

void LatheAlongZ(MeshBuilder& m, Vec3 base, const std::vector<Vec2>& profile, Paint paint, int sides) {
    m.At({base, {90, 0, 0}}, [&] { m.Lathe({}, profile, paint, sides); });
}

std::vector<Vec2> StarOutline(int points, float outer, float inner) {
    std::vector<Vec2> outline;
    // Tips and notches alternate, beginning with a tip: 5 points give 10 corners, 0.1 turns apart.
    for (int i = 0; i < 2 * points; ++i) outline.push_back(OnCircle(0.5f * i / points, i % 2 ? inner : outer));
    return outline;
}

} // namespace stillpoint::models
