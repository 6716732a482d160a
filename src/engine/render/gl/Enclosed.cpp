#include "engine/render/gl/Enclosed.h"

#include <bit>
#include <numeric>

namespace stillpoint {
namespace {

/// A closed part with more triangles than this is seldom convex, and testing it would cost more than it saves.
constexpr std::size_t kMostPartTriangles = 512;
/// Larger meshes are the ground and buildings of an arena, which are seldom made of parts inside each other, and
/// whose search would add tens of milliseconds to a load.
constexpr std::size_t kMostMeshTriangles = 6000;
/// Of a part's size: how far outside one of its faces a corner of its own may lie and the part still count as
/// convex, and how far inside all of them a corner of another part must lie to be hidden.
constexpr float kMargin = 1e-4f;
constexpr float kSamePlane = 0.999999f;
/// The grid that finds the parts round a point has at most this many cells along each side.
constexpr int kMostCells = 16;

/// A table of indices into the caller's own list, found by probing on from a hash: a mesh has thousands of corners
/// and edges, and a map that allocates for each took most of the time.
class Slots {
public:
    static constexpr std::uint32_t kEmpty = ~0u;

    explicit Slots(std::size_t most) : mSlots(std::bit_ceil(std::max<std::size_t>(2 * most, 16)), kEmpty) {}

    /// The slot that holds an index for which `isMatch` holds, or else the empty one where it is to go.
    template <class IsMatch>
    std::uint32_t& Find(std::uint64_t hash, IsMatch isMatch) {
        const std::size_t mask = mSlots.size() - 1;
        hash = (hash ^ hash >> 33) * 0xFF51AFD7ED558CCDu;
        for (std::size_t at = (hash ^ hash >> 33) & mask;; at = (at + 1) & mask) {
            std::uint32_t& slot = mSlots[at];
            if (slot == kEmpty || isMatch(slot)) return slot;
        }
    }

private:
    std::vector<std::uint32_t> mSlots;
};

std::uint64_t HashOf(const Vec3& p) {
    const std::uint64_t xy = std::uint64_t{std::bit_cast<std::uint32_t>(p.x)} << 32 | std::bit_cast<std::uint32_t>(p.y);
    return xy * 0x9E3779B97F4A7C15u ^ std::bit_cast<std::uint32_t>(p.z);
}

/// Triangles that share an edge end up with one root.
class Groups {
public:
    explicit Groups(std::size_t count) : mParent(count) { std::iota(mParent.begin(), mParent.end(), 0u); }

    std::uint32_t Root(std::uint32_t at) {
        while (mParent[at] != at) at = mParent[at] = mParent[mParent[at]];
        return at;
    }
    void Join(std::uint32_t a, std::uint32_t b) { mParent[Root(a)] = Root(b); }

private:
    std::vector<std::uint32_t> mParent;
};

/// Triangles joined by their edges. It is closed when each of its edges is shared by two of its triangles that run
/// along it in turn, the one against the other.
struct Part {
    std::vector<std::uint32_t> Triangles;
    bool IsClosed = true;
    Extent Bounds;
    /// Facing out.
    std::vector<Vec4> Planes;
    float Margin = 0;

    bool Hides(Vec3 point) const {
        if (glm::any(glm::lessThan(point, Bounds.Min)) || glm::any(glm::greaterThan(point, Bounds.Max))) return false;
        return std::ranges::all_of(Planes,
                                   [&](const Vec4& plane) { return Dot(Vec3(plane), point) + plane.w < -Margin; });
    }
};

class Enclosure {
public:
    explicit Enclosure(const Mesh& mesh) : mMesh(mesh), mGroups(mesh.TriangleCount()) {
        for (const Vertex& vertex : mesh.Vertices) mBounds.Include(vertex.Position);
    }

    std::vector<bool> Find() {
        std::vector<bool> enclosed(mMesh.TriangleCount(), false);
        JoinAlongEdges();
        FindConvexParts();
        if (mConvex.empty()) return enclosed;
        FileInCells();
        for (std::uint32_t t = 0; t < enclosed.size(); ++t) {
            const Vec3 a = Corner(t, 0), b = Corner(t, 1), c = Corner(t, 2);
            for (const Part* part : mCells[CellOf(a)]) {
                if (part->Hides(a) && part->Hides(b) && part->Hides(c)) {
                    enclosed[t] = true;
                    break;
                }
            }
        }
        return enclosed;
    }

private:
    Vec3 Corner(std::uint32_t triangle, int at) const {
        return mMesh.Vertices[mMesh.Indices[triangle * 3 + at]].Position;
    }

    // Corners in one place are one corner, whichever face they were made for.
    void JoinAlongEdges() {
        Slots places(mMesh.Vertices.size());
        mPlaceOf.resize(mMesh.Vertices.size());
        for (std::size_t i = 0; i < mPlaceOf.size(); ++i) {
            const Vec3& position = mMesh.Vertices[i].Position;
            std::uint32_t& place =
                places.Find(HashOf(position), [&](std::uint32_t at) { return mPlaces[at] == position; });
            if (place == Slots::kEmpty) {
                place = static_cast<std::uint32_t>(mPlaces.size());
                mPlaces.push_back(position);
            }
            mPlaceOf[i] = place;
        }

        // Each edge, by its two places: how often it runs each way, and a triangle along it.
        struct Edge {
            std::uint64_t Ends;
            int Forward = 0;
            int Backward = 0;
            std::uint32_t Triangle = 0;
        };
        std::vector<Edge> edges;
        Slots edgeSlots(mMesh.Indices.size());
        std::vector<bool> isFlat(mMesh.TriangleCount(), false);
        for (std::uint32_t t = 0; t < isFlat.size(); ++t) {
            const std::array<std::uint32_t, 3> at{mPlaceOf[mMesh.Indices[t * 3]], mPlaceOf[mMesh.Indices[t * 3 + 1]],
                                                  mPlaceOf[mMesh.Indices[t * 3 + 2]]};
            if (at[0] == at[1] || at[1] == at[2] || at[2] == at[0]) {
                isFlat[t] = true;
                continue;
            }
            for (int i = 0; i < 3; ++i) {
                const std::uint32_t from = at[i], to = at[(i + 1) % 3];
                const std::uint64_t ends = std::uint64_t{std::min(from, to)} << 32 | std::max(from, to);
                std::uint32_t& slot = edgeSlots.Find(ends, [&](std::uint32_t e) { return edges[e].Ends == ends; });
                if (slot == Slots::kEmpty) {
                    slot = static_cast<std::uint32_t>(edges.size());
                    edges.push_back({.Ends = ends, .Triangle = t});
                } else {
                    mGroups.Join(t, edges[slot].Triangle);
                }
                ++(from < to ? edges[slot].Forward : edges[slot].Backward);
            }
        }

        std::vector<std::uint32_t> partOf(isFlat.size(), Slots::kEmpty);
        const auto partAt = [&](std::uint32_t triangle) -> Part& {
            std::uint32_t& part = partOf[mGroups.Root(triangle)];
            if (part == Slots::kEmpty) {
                part = static_cast<std::uint32_t>(mParts.size());
                mParts.emplace_back();
            }
            return mParts[part];
        };
        for (std::uint32_t t = 0; t < isFlat.size(); ++t) {
            if (!isFlat[t]) partAt(t).Triangles.push_back(t);
        }
        for (const Edge& edge : edges) {
            if (edge.Forward != 1 || edge.Backward != 1) partAt(edge.Triangle).IsClosed = false;
        }
    }

    void FindConvexParts() {
        std::vector<std::uint32_t> places;
        std::vector<Vec3> corners;
        for (Part& part : mParts) {
            if (!part.IsClosed || part.Triangles.size() > kMostPartTriangles) continue;
            places.clear();
            corners.clear();
            for (const std::uint32_t t : part.Triangles) {
                for (int i = 0; i < 3; ++i) places.push_back(mPlaceOf[mMesh.Indices[t * 3 + i]]);
            }
            std::ranges::sort(places);
            for (std::size_t i = 0; i < places.size(); ++i) {
                if (i == 0 || places[i] != places[i - 1]) corners.push_back(mPlaces[places[i]]);
            }
            for (const Vec3& corner : corners) part.Bounds.Include(corner);
            const Vec3 size = part.Bounds.Size();
            part.Margin = kMargin * std::max({size.x, size.y, size.z});

            for (const std::uint32_t t : part.Triangles) {
                const Vec3 area = Cross(Corner(t, 1) - Corner(t, 0), Corner(t, 2) - Corner(t, 0));
                if (Length(area) == 0) continue;
                const Vec3 normal = area / Length(area);
                const Vec4 plane(normal, -Dot(normal, Corner(t, 0)));
                // The triangles of a face come one after another, and need only one plane.
                if (!part.Planes.empty() && Dot(Vec3(part.Planes.back()), normal) > kSamePlane &&
                    std::abs(part.Planes.back().w - plane.w) < part.Margin) {
                    continue;
                }
                part.Planes.push_back(plane);
            }
            const auto hasAllBehind = [&](const Vec4& plane) {
                return std::ranges::all_of(
                    corners, [&](const Vec3& corner) { return Dot(Vec3(plane), corner) + plane.w <= part.Margin; });
            };
            if (std::ranges::all_of(part.Planes, hasAllBehind)) mConvex.push_back(&part);
        }
    }

    /// Each convex part is filed in every cell that its bounds reach into.
    void FileInCells() {
        const Vec3 size = glm::max(mBounds.Size(), Vec3(1e-6f));
        mCellSize = Vec3(std::max({size.x, size.y, size.z}) / kMostCells);
        mCounts = glm::clamp(glm::ivec3(glm::ceil(size / mCellSize)), 1, kMostCells);
        mCells.assign(static_cast<std::size_t>(mCounts.x * mCounts.y * mCounts.z), {});
        for (const Part* part : mConvex) {
            const glm::ivec3 low = CellPlace(part->Bounds.Min), high = CellPlace(part->Bounds.Max);
            for (int z = low.z; z <= high.z; ++z) {
                for (int y = low.y; y <= high.y; ++y) {
                    for (int x = low.x; x <= high.x; ++x) mCells[Index({x, y, z})].push_back(part);
                }
            }
        }
    }

    glm::ivec3 CellPlace(Vec3 point) const {
        return glm::clamp(glm::ivec3(glm::floor((point - mBounds.Min) / mCellSize)), glm::ivec3(0), mCounts - 1);
    }
    std::size_t Index(glm::ivec3 cell) const {
        return static_cast<std::size_t>((cell.z * mCounts.y + cell.y) * mCounts.x + cell.x);
    }
    std::size_t CellOf(Vec3 point) const { return Index(CellPlace(point)); }

    const Mesh& mMesh;
    Extent mBounds;
    /// Each vertex's place, and each place's position.
    std::vector<std::uint32_t> mPlaceOf;
    std::vector<Vec3> mPlaces;
    Groups mGroups;
    std::vector<Part> mParts;
    std::vector<const Part*> mConvex;
    Vec3 mCellSize{1};
    glm::ivec3 mCounts{1};
    std::vector<std::vector<const Part*>> mCells;
};

} // namespace

std::vector<bool> EnclosedTriangles(const Mesh& mesh) {
    if (mesh.TriangleCount() > kMostMeshTriangles) return std::vector<bool>(mesh.TriangleCount(), false);
    return Enclosure(mesh).Find();
}

} // namespace stillpoint
