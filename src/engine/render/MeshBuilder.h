#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace stillpoint {

/// A place within a model: `{{0, 1, 0}}`, `{{0, 1, 0}, {90, 0, 0}}` or `{.Scale = {1, 2, 1}}`. Mirroring scales are
/// fine.
struct MeshPlace {
    Vec3 Position{0};
    Vec3 Angles{0};
    Vec3 Scale{1};
};

/// The modelling kit. Every shape is faceted, closed unless it says otherwise, and added in the current frame:
///
///     MeshBuilder model;
///     model.BevelBox({0, 0.5f, 0}, {0.4f, 0.6f, 0.3f}, 0.03f, kRed);
///     model.MirrorX([&] { model.Tube({0.2f, 0.7f, 0}, {0.4f, 0.4f, 0}, 0.05f, Shiny(kBrass)); });
///     model.At({{0, 0.6f, -0.2f}, {90, 0, 0}}, [&] { model.Torus({}, 0.1f, 0.02f, kBrass); });
///     object.Add<MeshRenderer>(model.Share());
class MeshBuilder {
public:
    // Frames

    /// Runs `add` in a frame placed within the current one.
    void At(const MeshPlace& placement, const std::function<void()>& add);
    /// Runs `add` twice: as it is, and mirrored from left to right.
    void MirrorX(const std::function<void()>& add);
    /// Runs `add` twice: as it is, and mirrored from front to back.
    void MirrorZ(const std::function<void()>& add);
    /// Runs `add` `count` times, turned evenly round an axis through the origin.
    void Around(Vec3 axis, int count, const std::function<void()>& add);
    void Push(const MeshPlace& placement);
    void Push(const Mat4& matrix);
    void Pop();

    // Boxes

    /// 12 triangles.
    void Box(Vec3 center, Vec3 size, Paint paint);
    /// Every edge cut back by `bevel`; 44 triangles.
    void BevelBox(Vec3 center, Vec3 size, float bevel, Paint paint);
    /// Stands on `base`, with widths (x, z) at its bottom and its top. A top of (x, 0) makes a roof, (0, 0) a pyramid.
    void TaperedBox(Vec3 base, Vec2 bottom, Vec2 top, float height, Paint paint, float bevel = 0);
    /// A bar between two points with a section of (width, height).
    void Beam(Vec3 from, Vec3 to, Vec2 section, Paint paint, float bevel = 0);

    // Round shapes. Their axis is y; with an even number of sides a flat side faces along z.

    /// Stands on `base`.
    void Cylinder(Vec3 base, float radius, float height, Paint paint, int sides = 10, float bevel = 0);
    /// Stands on `base`; either radius may be 0.
    void Cone(Vec3 base, float bottomRadius, float topRadius, float height, Paint paint, int sides = 10);
    void Sphere(Vec3 center, float radius, Paint paint, int sides = 10);
    void Ellipsoid(Vec3 center, Vec3 radii, Paint paint, int sides = 10);
    /// Turns a profile of (radius, height) points about the y axis through `base`. Go from the bottom up along the
    /// outside. An end that is off the axis is capped, unless the profile ends where it began, as a ring's does.
    void Lathe(Vec3 base, const std::vector<Vec2>& profile, Paint paint, int sides = 10);
    /// Lies flat. `radius` reaches to the middle of the ring's body, whose own radius is `thickness`.
    void Torus(Vec3 center, float radius, float thickness, Paint paint, int sides = 12, int bodySides = 6);
    void Tube(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 8);
    void TaperedTube(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint, int sides = 8);
    /// One bent tube through all the points: a spring, a handle, a cable.
    void Pipe(const std::vector<Vec3>& path, float radius, Paint paint, int sides = 6);

    // Outlines. They may be concave and run either way round, but not cross themselves.

    /// An outline of (x, y) points about `center`, made `depth` thick along z, half to each side.
    void Extrude(Vec3 center, const std::vector<Vec2>& outline, float depth, Paint paint, float bevel = 0);
    /// An outline of (z, y) points, as seen from the side, made `width` thick along x, half to each side.
    void ExtrudeSide(Vec3 center, const std::vector<Vec2>& outline, float width, Paint paint, float bevel = 0);
    /// A floor plan of (x, z) points about `base`, raised by `height`.
    void ExtrudeUp(Vec3 base, const std::vector<Vec2>& outline, float height, Paint paint, float bevel = 0);

    // Single faces. They show from the side on which their corners run clockwise.

    void Triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint);
    /// A convex face.
    void Face(const std::vector<Vec3>& corners, Paint paint);
    /// A level rectangle of size (x, z) that faces up: a plank, a paving stone. 2 triangles.
    void Tile(Vec3 center, Vec2 size, Paint paint);
    /// A quad whose outermost `rim` is darker, at no cost in triangles. Overlapping rims make the joints of a paving.
    void RimmedQuad(const std::array<Vec3, 4>& corners, float rim, Paint paint);

    // Whole meshes

    void Append(const Mesh& mesh, const MeshPlace& placement = {});
    /// Runs `add`, then lets `repaint` choose the paint of each new corner from its position in the current frame:
    /// gradients, darker feet of walls, beams that fade out.
    void Repaint(const std::function<Paint(Vec3 position, Paint paint)>& repaint, const std::function<void()>& add);

    std::size_t TriangleCount() const { return mMesh.TriangleCount(); }
    /// Hands over what was built and starts afresh.
    Mesh Build();
    SharedMesh Share() { return std::make_shared<const Mesh>(Build()); }

private:
    struct Frame {
        Mat4 Matrix{1};
        bool IsMirrored = false;
    };
    using Ring = std::vector<Vec3>;

    void AddFace(const Vec3* corners, std::size_t count, const Paint& paint);
    /// The end of an extrusion: an anticlockwise outline at depth `z`, facing away from z = 0.
    void AddCap(const std::vector<Vec2>& outline, float z, const Paint& paint);
    /// Each ring runs so that, as a face, it would look toward the next one.
    void Loft(const std::vector<Ring>& rings, const Paint& paint, bool capped = true);

    Mesh mMesh;
    std::vector<Frame> mFrames = std::vector<Frame>(1);
};

} // namespace stillpoint
