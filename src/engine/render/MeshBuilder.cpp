/*
 * Collects triangles in one mesh under a stack of frames. Corners are moved by the top frame as
 * they are added, so later pushes and pops leave them alone. Where that frame mirrors, faces and
 * appended meshes have their corner order turned round to keep facing outward. Faces share no
 * corners with each other, which keeps the shading flat. Build adds the bounds and empties the
 * mesh, but leaves the frames as they are.
 */
#include "engine/render/MeshBuilder.h"

#include <utility>

#include "engine/render/Polygon.h"

namespace stillpoint {

void MeshBuilder::At(const MeshPlace& placement, const std::function<void()>& add) {
    Push(placement);
    add();
    Pop();
}

void MeshBuilder::MirrorX(const std::function<void()>& add) {
    add();
    At({.Scale = {-1, 1, 1}}, add);
}

void MeshBuilder::MirrorZ(const std::function<void()>& add) {
    add();
    At({.Scale = {1, 1, -1}}, add);
}

void MeshBuilder::Around(Vec3 axis, int count, const std::function<void()>& add) {
    for (int i = 0; i < count; ++i) {
        Push(Compose({}, AngleAxis(360.0f * i / count, axis), Vec3(1)));
        add();
        Pop();
    }
}

void MeshBuilder::Push(const MeshPlace& placement) {
    Push(Compose(placement.Position, FromEuler(placement.Angles), placement.Scale));
}

void MeshBuilder::Push(const Mat4& matrix) {
    const Mat4 combined = mFrames.back().Matrix * matrix;
    // The sign comes from the combined matrix, so a mirror within a mirror counts as unmirrored.
    mFrames.push_back({combined, glm::determinant(glm::mat3(combined)) < 0});
}

void MeshBuilder::Pop() {
    // The bottom frame stays, since the other methods read back() without a check.
    if (mFrames.size() > 1) mFrames.pop_back();
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint) {
    const Vec3 corners[] = {a, b, c};
    AddFace(corners, 3, paint);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint) {
    const Vec3 corners[] = {a, b, c, d};
    AddFace(corners, 4, paint);
}

void MeshBuilder::Face(const std::vector<Vec3>& corners, Paint paint) {
    AddFace(corners.data(), corners.size(), paint);
}

void MeshBuilder::Tile(Vec3 center, Vec2 size, Paint paint) {
    const Vec3 x{size.x / 2, 0, 0};
    const Vec3 z{0, 0, size.y / 2};
    Quad(center - x - z, center - x + z, center + x + z, center + x - z, paint);
}

void MeshBuilder::RimmedQuad(const std::array<Vec3, 4>& corners, float rim, Paint paint) {
    constexpr Vec2 kSides[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const std::size_t first = mMesh.Vertices.size();
    AddFace(corners.data(), corners.size(), paint);
    // AddFace may have dropped corners or the whole face, and the sides below are matched to all
    // four by index.
    if (rim <= 0 || mMesh.Vertices.size() != first + corners.size()) return;
    const auto& [a, b, c, d] = corners;
    const Vec2 size = Vec2(Distance(a + b, c + d), Distance(a + d, b + c)) / 2.0f;
    // A 2 by 2 quad with a rim of 0.2 has 1 - 0.2 = 0.8 of each half width within the rim, a share
    // of 0.25. The divisor is never less than the rim, so a rim too wide for the quad gives a
    // share of 1.
    const Vec2 share = rim / glm::max(size / 2.0f - rim, rim);
    // A mirrored frame stored the corners from last to first, so their sides are read in that
    // order too.
    for (int i = 0; i < 4; ++i) mMesh.Vertices[first + i].SetRim(share * kSides[mFrames.back().IsMirrored ? 3 - i : i]);
}

void MeshBuilder::Append(const Mesh& mesh, const MeshPlace& placement) {
    Push(placement);
    const Frame frame = mFrames.back();
    Pop();
    // The inverse transpose keeps normals square to their surfaces under uneven scales. It needs a
    // scale other than 0 on every axis.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(frame.Matrix)));
    const auto first = static_cast<std::uint32_t>(mMesh.Vertices.size());
    for (Vertex vertex : mesh.Vertices) {
        vertex.Position = TransformPoint(frame.Matrix, vertex.Position);
        vertex.SetNormal(Normalized(normals * vertex.Normal()));
        mMesh.Vertices.push_back(vertex);
    }
    // When mirrored, the corners are taken as i, i + 2, i + 1, which turns the triangle round.
    const std::size_t second = frame.IsMirrored ? 2 : 1;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        for (const std::size_t corner : {i, i + second, i + 3 - second}) {
            mMesh.Indices.push_back(first + mesh.Indices[corner]);
        }
    }
}

void MeshBuilder::Repaint(const std::function<Paint(Vec3, Paint)>& repaint, const std::function<void()>& add) {
    const std::size_t first = mMesh.Vertices.size();
    // Stored corners are already in the model's space, so this brings them back to the frame that
    // `repaint` expects.
    const Mat4 toFrame = glm::inverse(mFrames.back().Matrix);
    add();
    for (std::size_t i = first; i < mMesh.Vertices.size(); ++i) {
        Vertex& vertex = mMesh.Vertices[i];
        vertex.SetPaint(repaint(TransformPoint(toFrame, vertex.Position), vertex.GetPaint()));
    }
}

Mesh MeshBuilder::Build() {
    for (const Vertex& vertex : mMesh.Vertices) mMesh.Bounds.Include(vertex.Position);
    mMesh.Vertices.shrink_to_fit();
    mMesh.Indices.shrink_to_fit();
    // This resets the bounds as well, so the next mesh starts from an empty box.
    return std::exchange(mMesh, {});
}

// Shapes that narrow to an edge or a point pass repeated corners, which are dropped here.
void MeshBuilder::AddFace(const Vec3* corners, std::size_t count, const Paint& paint) {
    const Frame& frame = mFrames.back();
    std::vector<Vertex>& vertices = mMesh.Vertices;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    Vertex vertex({}, {}, paint);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = frame.IsMirrored ? count - 1 - i : i;
        // Of a run of equal corners the last one stays: a, b, c, c becomes the triangle a, b, c.
        // The last corner is compared with the first.
        if (corners[at] == corners[(at + 1) % count]) continue;
        vertex.Position = TransformPoint(frame.Matrix, corners[at]);
        vertices.push_back(vertex);
    }

    Vec3 area{0};
    // The cross products add up to the normal times twice the area. Summing the whole fan gives a
    // direction even if the first three corners lie in one line. With fewer than three corners the
    // sum stays 0 and the face is taken out again.
    for (std::uint32_t i = first + 2; i < vertices.size(); ++i) {
        const Vec3 origin = vertices[first].Position;
        area += Cross(vertices[i - 1].Position - origin, vertices[i].Position - origin);
    }
    constexpr float kLeastArea = 1e-12f;
    if (Length(area) < kLeastArea) {
        vertices.resize(first);
        return;
    }

    vertex.SetNormal(area / Length(area));
    for (std::uint32_t i = first; i < vertices.size(); ++i) {
        vertices[i].PackedNormal = vertex.PackedNormal;
        // A fan from the first corner, which is why faces must be convex. Four corners give 0, 1,
        // 2 and 0, 2, 3.
        if (i >= first + 2) mMesh.Indices.insert(mMesh.Indices.end(), {first, i - 1, i});
    }
}

void MeshBuilder::AddCap(const std::vector<Vec2>& outline, float z, const Paint& paint) {
    Mesh cap;
    for (const Vec2& corner : outline) cap.Vertices.emplace_back(Vec3(corner, std::abs(z)), kForward, paint);
    for (const auto& triangle : Triangulate(outline)) {
        cap.Indices.insert(cap.Indices.end(), triangle.begin(), triangle.end());
    }
    // The cap was made at the positive depth. For a negative `z` the scale mirrors it to the other
    // side, and Append turns its normals and corner order to match.
    Append(cap, {.Scale = {1, 1, std::copysign(1.0f, z)}});
}

void MeshBuilder::Loft(const std::vector<Ring>& rings, const Paint& paint, bool capped) {
    if (rings.empty()) return;
    // Corners are joined by index, so the rings must all have as many as the first. A ring may
    // shrink to a point: its quads become triangles and its cap vanishes in AddFace.
    const std::size_t count = rings.front().size();
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t next = (i + 1) % count;
            Quad(lower[i], lower[next], upper[next], upper[i], paint);
        }
    }
    if (!capped) return;
    // Reversed, so that this cap looks away from the next ring.
    Face(Ring(rings.front().rbegin(), rings.front().rend()), paint);
    Face(rings.back(), paint);
}

} // namespace stillpoint
