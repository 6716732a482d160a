/*
 * Builds the solid shapes, nearly all as rings of corners that Loft joins into walls. Bevelled
 * boxes and beams go through TaperedBox, and round shapes other than Pipe go through Lathe. The
 * other two extrusions turn a frame and call Extrude, which closes its ends with triangulated caps
 * because an outline may be concave. Beams and tubes are made upright in a frame whose y axis runs
 * between their ends.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/Polygon.h"

namespace stillpoint {
namespace {

/// A level rectangle with its corners cut off.
std::vector<Vec3> CutRectangle(Vec3 center, Vec2 half, float cut) {
    const Vec2 inner = glm::max(half - cut, Vec2(0));
    // There are eight corners even without a cut, so that cut and uncut rings can be joined. With
    // a cut of 0 they coincide in pairs, and AddFace drops the repeats.
    std::vector<Vec3> ring{{inner.x, 0, half.y},  {half.x, 0, inner.y},   {half.x, 0, -inner.y},
                           {inner.x, 0, -half.y}, {-inner.x, 0, -half.y}, {-half.x, 0, -inner.y},
                           {-half.x, 0, inner.y}, {-inner.x, 0, half.y}};
    for (Vec3& corner : ring) corner += center;
    return ring;
}

std::vector<Vec3> UnitCircle(int sides) {
    std::vector<Vec3> circle;
    for (int i = 0; i < sides; ++i) {
        // The half step turns a flat side toward z. Four sides have their corners at 45, 135, 225
        // and 315 degrees.
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        circle.emplace_back(std::sin(angle), 0, std::cos(angle));
    }
    return circle;
}

/// A frame at `from` whose y axis points at `to` and whose x axis is level.
Mat4 Along(Vec3 from, Vec3 to) {
    // The quarter turn acts first and lays y along z, the direction that LookRotation then points
    // at `to`.
    return Compose(from, LookRotation(to - from) * AngleAxis(90, kRight), Vec3(1));
}

} // namespace

void MeshBuilder::Box(Vec3 center, Vec3 size, Paint paint) {
    const Vec3 half = glm::abs(size) / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 out{0}, u{0}, v{0};
        out[axis] = half[axis];
        u[(axis + 1) % 3] = half[(axis + 1) % 3];
        v[(axis + 2) % 3] = half[(axis + 2) % 3];
        const Vec3 front = center + out;
        const Vec3 back = center - out;
        // `u` and `v` follow the axis in cyclic order, so Cross(u, v) points along `out`. The back
        // quad goes along `v` first, which turns its normal the other way.
        Quad(front - u - v, front + u - v, front + u + v, front - u + v, paint);
        Quad(back - u - v, back - u + v, back + u + v, back + u - v, paint);
    }
}

void MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel, Paint paint) {
    size = glm::abs(size);
    TaperedBox(center - kUp * (size.y / 2), {size.x, size.z}, {size.x, size.z}, size.y, paint, bevel);
}

void MeshBuilder::TaperedBox(Vec3 base, Vec2 bottom, Vec2 top, float height, Paint paint, float bevel) {
    // A negative height would turn the walls inside out, so the ends swap instead: -2 from a base
    // at y = 5 becomes 2 from y = 3, with `top` as the lower end.
    if (height < 0) return TaperedBox(base + kUp * height, top, bottom, -height, paint, bevel);
    if (height == 0) return;
    const Vec2 widest = glm::max(bottom, top);
    // Beyond half the height the bevelled rings would pass each other. The limit comes from the
    // wider end, so `ring` also stops a narrow end's inset at 0.
    bevel = std::min({bevel, height / 2, widest.x / 2, widest.y / 2});
    const auto ring = [&](float y, float inset, float cut) {
        const Vec2 half = Lerp(bottom, top, y / height) / 2.0f;
        return CutRectangle(base + kUp * y, glm::max(half - inset, Vec2(0)), cut);
    };
    if (bevel <= 0) return Loft({ring(0, 0, 0), ring(height, 0, 0)}, paint);
    // The end rings are uncut, so each corner of the box becomes a triangle. The three walls have
    // 12, 16 and 12 triangles and the ends 2 each, 44 in all.
    Loft({ring(0, bevel, 0), ring(bevel, 0, bevel), ring(height - bevel, 0, bevel), ring(height, bevel, 0)}, paint);
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, Paint paint, float bevel) {
    Push(Along(from, to));
    TaperedBox({}, section, section, Distance(from, to), paint, bevel);
    Pop();
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, Paint paint, int sides, float bevel) {
    // A negative height makes the bevel negative too and takes the plain path, where Lathe puts
    // the rings in order.
    bevel = std::min({bevel, radius, height / 2});
    if (bevel <= 0) return Cone(base, radius, radius, height, paint, sides);
    Lathe(base, {{radius - bevel, 0}, {radius, bevel}, {radius, height - bevel}, {radius - bevel, height}}, paint,
          sides);
}

void MeshBuilder::Cone(Vec3 base, float bottomRadius, float topRadius, float height, Paint paint, int sides) {
    Lathe(base, {{bottomRadius, 0}, {topRadius, height}}, paint, sides);
}

void MeshBuilder::Sphere(Vec3 center, float radius, Paint paint, int sides) {
    Ellipsoid(center, Vec3(radius), paint, sides);
}

void MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, Paint paint, int sides) {
    // Ten sides give 6 bands and four give 2, which is also the least.
    const int bands = std::max(2, sides / 2 + (sides > 4));
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < bands; ++i) profile.emplace_back(std::sin(kPi * i / bands), -std::cos(kPi * i / bands));
    // Both poles are written out because a computed sine of kPi is not exactly 0, and AddFace only
    // merges corners that are exactly equal.
    profile.emplace_back(0, 1);
    At({.Position = center, .Scale = radii}, [&] { Lathe({}, profile, paint, sides); });
}

void MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, Paint paint, int sides) {
    if (profile.size() < 2) return;
    const bool isRing = profile.front() == profile.back();
    const Ring circle = UnitCircle(sides);
    std::vector<Ring> rings;
    float volume = 0;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // Adds up twice the area between the profile and the axis, positive where the profile
        // climbs. A radius of 1 and a height of 2 give (1 + 1) * 2 = 4, or -4 when listed from the
        // top down.
        if (i > 0) volume += (profile[i].x + profile[i - 1].x) * (profile[i].y - profile[i - 1].y);
        for (Vec3& corner : rings.emplace_back(circle)) corner = base + corner * profile[i].x + kUp * profile[i].y;
    }
    // A profile that runs from the top down would otherwise come out inside out.
    if (volume < 0) std::ranges::reverse(rings);
    Loft(rings, paint, !isRing);
}

void MeshBuilder::Torus(Vec3 center, float radius, float thickness, Paint paint, int sides, int bodySides) {
    std::vector<Vec2> profile;
    for (const Vec3& point : UnitCircle(bodySides))
        profile.emplace_back(radius + point.z * thickness, point.x * thickness);
    // An exact copy of the first point tells Lathe that this is a ring, which closes the body and
    // leaves out the caps.
    profile.push_back(profile.front());
    Lathe(center, profile, paint, sides);
}

void MeshBuilder::Tube(Vec3 from, Vec3 to, float radius, Paint paint, int sides) {
    TaperedTube(from, to, radius, radius, paint, sides);
}

void MeshBuilder::TaperedTube(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint, int sides) {
    Push(Along(from, to));
    Cone({}, fromRadius, toRadius, Distance(from, to), paint, sides);
    Pop();
}

void MeshBuilder::Pipe(const std::vector<Vec3>& path, float radius, Paint paint, int sides) {
    if (path.size() < 2) return;
    const Ring circle = UnitCircle(sides);
    std::vector<Ring> rings;
    // Carrying one sideways direction along the path keeps the pipe from twisting.
    Vec3 side = LookRotation(path[1] - path[0]) * kRight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 in = Normalized(path[i] - path[i > 0 ? i - 1 : i]);
        const Vec3 out = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        // The ring at a bend stands midway between the two directions, like a mitre joint, so both
        // stretches meet in it.
        const Vec3 ahead = Normalized(in + out);
        // Takes out the part of `side` that lies along the path. With `side` (1, 0, 0) and `ahead`
        // (0.6, 0, 0.8), (0.64, 0, -0.48) is left, which becomes (0.8, 0, -0.6).
        side = Normalized(side - ahead * Dot(side, ahead));
        const Vec3 across = Cross(side, ahead);
        for (Vec3& corner : rings.emplace_back(circle))
            corner = path[i] + (side * corner.x + across * corner.z) * radius;
    }
    Loft(rings, paint);
}

void MeshBuilder::Extrude(Vec3 center, const std::vector<Vec2>& outline, float depth, Paint paint, float bevel) {
    // AddCap needs this direction, and the walls face outward only with it.
    const Polygon edge = Anticlockwise(outline);
    const float half = std::abs(depth) / 2;
    bevel = std::min(bevel, half);
    const Polygon face = bevel > 0 ? Inset(edge, bevel) : edge;
    const auto ring = [](const Polygon& polygon, float z) {
        Ring corners;
        for (const Vec2& corner : polygon) corners.emplace_back(corner, z);
        return corners;
    };
    At({center}, [&] {
        // With a bevel of 0 the outer rings coincide in pairs, and AddFace drops the empty walls
        // between them. Loft's own caps are off because they would need a convex outline.
        Loft({ring(face, -half), ring(edge, bevel - half), ring(edge, half - bevel), ring(face, half)}, paint, false);
        AddCap(face, -half, paint);
        AddCap(face, half, paint);
    });
}

void MeshBuilder::ExtrudeSide(Vec3 center, const std::vector<Vec2>& outline, float width, Paint paint, float bevel) {
    // The turn lays the outline's first coordinate along z and its depth along x.
    At({center, {0, -90, 0}}, [&] { Extrude({}, outline, width, paint, bevel); });
}

void MeshBuilder::ExtrudeUp(Vec3 base, const std::vector<Vec2>& outline, float height, Paint paint, float bevel) {
    // Extrude works to both sides of its centre, so the frame sits at half the height. A negative
    // height reaches down from `base`, as Extrude ignores the sign of the depth.
    At({base + kUp * (height / 2), {90, 0, 0}}, [&] { Extrude({}, outline, height, paint, bevel); });
}

} // namespace stillpoint
