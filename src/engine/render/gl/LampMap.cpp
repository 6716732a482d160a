/*
 * Turns the scene's lamps into one square picture of light on the ground. Update gathers the lamps
 * into pools and bakes only when these differ from the last ones. Bake also sets the area and the
 * mapping that Reaches and Apply use, so Update has to come before them. When the last lamp goes,
 * the old picture stays, and only IsEmpty tells.
 */
#include "engine/render/gl/LampMap.h"

#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"

namespace stillpoint {
namespace {

constexpr int kSize = 256;
constexpr float kCeiling = 32;
/// How far above a lamp its light has faded.
constexpr float kHeadroom = 3.5f;
/// The light is looked up this far in front of a face.
constexpr float kLookAhead = 0.7f;

} // namespace

LampMap::LampMap() {
    mLight.SetPixels(kSize, kSize, nullptr);
}

void LampMap::Update() {
    std::vector<Pool> pools;
    for (const Lamp* lamp : Scene::Get().Running<Lamp>()) {
        if (lamp->Radius <= 0) continue;
        pools.push_back({lamp->Owner().Position(), gl::ToVec3(lamp->Light) * lamp->Strength, lamp->Radius});
    }
    // Pools are compared exactly and in order, so a lamp that moves at all brings a new bake.
    if (pools == mPools) return;
    mPools = std::move(pools);
    if (!IsEmpty()) Bake();
}

bool LampMap::Reaches(const Extent& box) const {
    // A look-up blends the texels round it, and clamps at the map's edge to texels that are dark.
    const float texel = std::max(mArea.x, mArea.y) / kSize;
    return std::ranges::any_of(mPools, [&](const Pool& pool) {
        // Alpha keeps heights in steps of 32 / 255, about 0.13, so a stored height may be rounded
        // up past the true one.
        if (box.Min.y > pool.Position.y + kHeadroom + kCeiling / 255) return false;
        const Vec2 middle{pool.Position.x, pool.Position.z};
        const Vec2 nearest = glm::clamp(middle, Vec2(box.Min.x, box.Min.z), Vec2(box.Max.x, box.Max.z));
        return Distance(nearest, middle) < pool.Radius + kLookAhead + 2 * texel;
    });
}

void LampMap::Apply(const gl::Program& program) const {
    mLight.Bind(2);
    program.Set("uLampMap", 2);
    program.Set("uToLamps", mToMap);
    program.Set("uLampCeiling", kCeiling);
    program.Set("uLampLookAhead", kLookAhead);
}

void LampMap::Bake() {
    Extent area;
    for (const Pool& pool : mPools) {
        // The margin keeps the map's edge dark: a single lamp of radius 7 spans 16 units, so a
        // texel is 1/16 wide and 16 of them stay dark on each side.
        area.Include(pool.Position - pool.Radius - 1.0f);
        area.Include(pool.Position + pool.Radius + 1.0f);
    }
    const Vec2 corner{area.Min.x, area.Min.z};
    const Vec2 size{area.Size().x, area.Size().z};
    mToMap = {1.0f / size, -corner / size};
    mArea = size;

    const Vec2 texel = size / float{kSize};
    std::vector<Vec4> sums(kSize * kSize, Vec4(0));
    std::vector<float> weights(kSize * kSize);
    for (const Pool& pool : mPools) {
        const Vec2 middle = Vec2(pool.Position.x, pool.Position.z) - corner;
        // Never negative, since the margin keeps each middle at least its radius plus 1 from the
        // corner.
        const glm::ivec2 first((middle - pool.Radius) / texel);
        const glm::ivec2 last = glm::min(glm::ivec2((middle + pool.Radius) / texel), kSize - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const float near = 1 - Clamp01(Distance((Vec2(x, y) + 0.5f) * texel, middle) / pool.Radius);
                const float share = near * near * (3 - 2 * near);
                sums[y * kSize + x] += Vec4(pool.Light, pool.Position.y + kHeadroom) * share;
                weights[y * kSize + x] += share;
            }
        }
    }

    std::vector<std::uint8_t> pixels;
    pixels.reserve(sums.size() * 4);
    for (std::size_t i = 0; i < sums.size(); ++i) {
        Vec4 light = sums[i];
        // Light adds up, but height is averaged by share: equal shares of lamps at heights 0 and 4
        // give (3.5 + 7.5) / 2 = 5.5, stored as 5.5 / 32. Texels without light would divide by
        // zero.
        if (weights[i] > 0) light.w /= weights[i] * kCeiling;
        for (int channel = 0; channel < 4; ++channel) {
            pixels.push_back(static_cast<std::uint8_t>(Clamp01(light[channel]) * 255 + 0.5f));
        }
    }
    mLight.SetPixels(kSize, kSize, pixels.data());
}

} // namespace stillpoint
