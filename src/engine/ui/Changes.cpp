#include "engine/ui/Changes.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace stillpoint {
namespace {

/// The screen is redrawn in whole cells of this many pixels square, which the drawing splits into anyway.
constexpr int kCell = 32;
/// More rectangles than this are joined, since each of them costs a pass over the interface's batches.
constexpr std::size_t kMostParts = 8;

struct Triangle {
    const UiVertex* Corners;
    const UiBatch* Batch;
    std::uint32_t Version;

    bool operator==(const Triangle& other) const {
        return Batch->Texture == other.Batch->Texture && Version == other.Version &&
               Batch->Scissor == other.Batch->Scissor && std::memcmp(Corners, other.Corners, 3 * sizeof(UiVertex)) == 0;
    }

    /// In pixels, within the batch's scissor.
    Rect Bounds() const {
        Vec2 low(Corners[0].Position), high = low;
        for (int i = 1; i < 3; ++i) {
            low = glm::min(low, Vec2(Corners[i].Position));
            high = glm::max(high, Vec2(Corners[i].Position));
        }
        const Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
        return Batch->Scissor ? bounds.Overlap(*Batch->Scissor) : bounds;
    }
};

std::vector<Triangle> TrianglesOf(const DrawList& list, const std::vector<std::uint32_t>& versions) {
    std::vector<Triangle> triangles;
    triangles.reserve(list.Vertices.size() / 3);
    for (std::size_t b = 0; b < list.Batches.size(); ++b) {
        const UiBatch& batch = list.Batches[b];
        for (int i = 0; i < batch.VertexCount; i += 3) {
            triangles.push_back({&list.Vertices[batch.FirstVertex + i], &batch, versions[b]});
        }
    }
    return triangles;
}

/// Marks the cells that a triangle may touch, with a pixel to spare for rounding.
class Grid {
public:
    explicit Grid(glm::ivec2 screenSize)
        : mColumns((screenSize.x + kCell - 1) / kCell),
          mRows((screenSize.y + kCell - 1) / kCell),
          mMarked(mColumns * mRows) {}

    void Mark(const Rect& area) {
        if (area.IsEmpty()) return;
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor((area.Min() - 1.0f) / float(kCell))), 0);
        const glm::ivec2 high =
            glm::min(glm::ivec2(glm::floor((area.Max() + 1.0f) / float(kCell))), glm::ivec2(mColumns, mRows) - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) mMarked[y * mColumns + x] = true;
        }
    }

    /// Runs of marked cells in a row, each stacked onto the run of the same width just below it.
    std::vector<Rect> Parts() const {
        std::vector<Rect> parts;
        for (int y = 0; y < mRows; ++y) {
            for (int x = 0; x < mColumns; ++x) {
                if (!mMarked[y * mColumns + x]) continue;
                const int first = x;
                while (x + 1 < mColumns && mMarked[y * mColumns + x + 1]) ++x;
                const Rect run{float(first * kCell), float(y * kCell), float((x + 1 - first) * kCell), float(kCell)};
                const auto below = std::ranges::find_if(parts, [&](const Rect& part) {
                    return part.X == run.X && part.Width == run.Width && part.Max().y == run.Y;
                });
                if (below == parts.end()) {
                    parts.push_back(run);
                } else {
                    below->Height += kCell;
                }
            }
        }
        return parts;
    }

private:
    int mColumns;
    int mRows;
    std::vector<bool> mMarked;
};

Rect Joined(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.Min(), b.Min()), high = glm::max(a.Max(), b.Max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

float Area(const Rect& rect) {
    return rect.Width * rect.Height;
}

/// Joins the two parts whose join covers the least that neither did, until few are left.
void JoinParts(std::vector<Rect>& parts) {
    while (parts.size() > kMostParts) {
        std::size_t bestA = 0, bestB = 1;
        float leastWaste = INFINITY;
        for (std::size_t a = 0; a < parts.size(); ++a) {
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                const float waste = Area(Joined(parts[a], parts[b])) - Area(parts[a]) - Area(parts[b]);
                if (waste < leastWaste) leastWaste = waste, bestA = a, bestB = b;
            }
        }
        parts[bestA] = Joined(parts[bestA], parts[bestB]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

} // namespace

std::vector<Rect> Changes::Update(DrawList list, glm::ivec2 screenSize) {
    std::vector<std::uint32_t> versions;
    for (const UiBatch& batch : list.Batches) versions.push_back(batch.Texture->Version);
    const std::optional<Drawn> last = std::exchange(mLast, Drawn{std::move(list), std::move(versions)});
    if (!last) return {Rect{0, 0, float(screenSize.x), float(screenSize.y)}};

    const std::vector<Triangle> before = TrianglesOf(last->List, last->Versions);
    const std::vector<Triangle> after = TrianglesOf(mLast->List, mLast->Versions);
    // Where a widget appears or goes, the triangles after it are compared from the end.
    const std::size_t same = static_cast<std::size_t>(std::ranges::mismatch(after, before).in1 - after.begin());
    std::size_t sameAtEnd = 0;
    while (sameAtEnd + same < std::min(before.size(), after.size()) &&
           after[after.size() - 1 - sameAtEnd] == before[before.size() - 1 - sameAtEnd]) {
        ++sameAtEnd;
    }

    Grid grid(screenSize);
    const bool isSameShape = before.size() == after.size();
    for (std::size_t i = same; i + sameAtEnd < after.size(); ++i) {
        if (isSameShape && after[i] == before[i]) continue;
        grid.Mark(after[i].Bounds());
    }
    for (std::size_t i = same; i + sameAtEnd < before.size(); ++i) {
        if (isSameShape && after[i] == before[i]) continue;
        grid.Mark(before[i].Bounds());
    }
    std::vector<Rect> parts = grid.Parts();
    JoinParts(parts);
    return parts;
}

} // namespace stillpoint
