#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/math/Math.h"

namespace stillpoint::models {

/// A grid of samples, each of which keeps the value of the nearest triangle over it. Rows run from the top down.
template <class Value>
struct Sheet {
    static constexpr float kNothing = std::numeric_limits<float>::max();

    int Width = 0;
    int Height = 0;
    std::vector<float> Depth = std::vector<float>(Width * Height, kNothing);
    std::vector<Value> Values = std::vector<Value>(Width * Height);

    /// Empties it for a drawing of another size, keeping its memory.
    void Clear(int width, int height) {
        Width = width;
        Height = height;
        Depth.assign(width * height, kNothing);
        Values.assign(width * height, {});
    }

    /// The corners are (column, row, depth). A triangle that runs anticlockwise faces away and is left out. Only the
    /// rows from `firstRow` to before `endRow` are filled, so that bands of rows can be filled side by side.
    void Fill(Vec3 a, Vec3 b, Vec3 c, Value value, int firstRow = 0, int endRow = std::numeric_limits<int>::max()) {
        const auto area = [](Vec3 p, Vec3 q, Vec3 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
        const float whole = area(a, b, c);
        if (whole <= 0) return;
        const Vec3 low = glm::max(glm::min(a, glm::min(b, c)), Vec3(0.5f)) - 0.5f;
        const Vec3 high = glm::min(glm::max(a, glm::max(b, c)) - 0.5f, Vec3(Width - 1, Height - 1, 0));
        if (low.x > high.x || high.y < firstRow || low.y >= endRow) return;
        const Vec3 depths(a.z, b.z, c.z);
        const Vec3 perColumn = Vec3(b.y - c.y, c.y - a.y, a.y - b.y) / whole;
        const float slope = glm::dot(perColumn, depths);
        for (int y = std::max(static_cast<int>(std::ceil(low.y)), firstRow); y <= high.y && y < endRow; ++y) {
            // Most triangles are long slivers, so each row is cut down to where no corner's share is negative.
            const Vec3 start(low.x + 0.5f, y + 0.5f, 0);
            const Vec3 shares = Vec3(area(b, c, start), area(c, a, start), area(a, b, start)) / whole;
            float from = low.x, to = high.x;
            for (int corner = 0; corner < 3; ++corner) {
                if (perColumn[corner] > 0) from = std::max(from, low.x - shares[corner] / perColumn[corner]);
                if (perColumn[corner] < 0) to = std::min(to, low.x - shares[corner] / perColumn[corner]);
                if (perColumn[corner] == 0 && shares[corner] < 0) to = -1;
            }
            if (from > to) continue;
            const int first = static_cast<int>(std::ceil(from));
            float depth = glm::dot(shares, depths) + slope * (first - low.x);
            for (int i = y * Width + first, last = y * Width + static_cast<int>(to); i <= last; ++i, depth += slope) {
                if (depth >= Depth[i]) continue;
                Depth[i] = depth;
                Values[i] = value;
            }
        }
    }
};

} // namespace stillpoint::models
