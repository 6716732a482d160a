#include "engine/render/gl/ShadowMap.h"

namespace stillpoint {
namespace {

/// Half the width of the ground that is covered at least and at most, round the camera's first place.
constexpr float kLeastReach = 12;
constexpr float kMostReach = 90;
constexpr float kLowest = -8;
constexpr float kHighest = 56;
/// Moving things further from the eye than this cast no shadow; it would be thinner than a pixel.
constexpr float kMovingShadowRange = 32;
/// Texels along the rim that stay clear, so that all beyond the map lies in the sun.
constexpr int kRim = 2;
constexpr float kLowestSun = 0.15f;
/// Facets that cover less of a texel are left out.
constexpr float kSpeckTexels = 0.1f;

/// Slides a point along the sun's ray to height 0, keeping its height as y.
Mat4 OntoGround(Vec3 toSun) {
    Mat4 slide(1);
    slide[1].x = -toSun.x / toSun.y;
    slide[1].z = -toSun.z / toSun.y;
    return slide;
}

/// A box round a caster and its shadow, taking the ground to be a little below it.
Extent WithShadow(Extent box, Vec3 toSun) {
    const Vec3 fall = toSun * ((box.Max.y - std::min(box.Min.y, 0.0f)) / toSun.y);
    return {glm::min(box.Min, box.Min - fall), glm::max(box.Max, box.Max - fall)};
}

/// Many small facets lie between the middles of two rows or columns of texels, and would draw nothing.
bool FallsBetweenTexels(const Mesh& mesh, const Facet& facet, const Mat4& toTexels) {
    Vec2 low(1e30f), high(-1e30f);
    for (const Vertex& vertex : std::span(mesh.Vertices).subspan(facet.FirstVertex, facet.VertexCount)) {
        const Vec3& at = vertex.Position;
        const Vec2 texel(toTexels[0] * at.x + toTexels[1] * at.y + toTexels[2] * at.z + toTexels[3]);
        low = glm::min(low, texel);
        high = glm::max(high, texel);
    }
    const glm::ivec2 first(low + 0.5f), last(high + 0.5f);
    return first.x == last.x || first.y == last.y;
}

} // namespace

ShadowMap::Sheet::Sheet(int size) {
    Heights.Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, Target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Heights, 0);
}

void ShadowMap::Update(const Stage& stage, const View& view) {
    const Vec3 toSun{view.ToSun.x, std::max(view.ToSun.y, kLowestSun), view.ToSun.z};
    if (stage.SceneryMark == mSceneryMark && toSun == mToSun) {
        CopyTiles(false);
    } else {
        mSceneryMark = stage.SceneryMark;
        mToSun = toSun;
        Fit(stage, view.Eye);
        glBindFramebuffer(GL_FRAMEBUFFER, mMap.Target);
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const Prop& prop : stage.Solid) {
            if (prop.CastsShadow && prop.IsScenery) AddCaster(prop);
        }
        DrawCasters();
    }

    mShelved.clear();
    for (const Prop& prop : stage.Solid) {
        if (!prop.CastsShadow || prop.IsScenery || view.DistanceTo(prop.Bounds) > kMovingShadowRange) continue;
        if (view.Sees(WithShadow(prop.Bounds, toSun)) && ReserveTiles(prop.Bounds)) AddCaster(prop);
    }
    CopyTiles(true);
    DrawCasters();
}

void ShadowMap::Rehearse() {
    mBatch.AddNothing();
    DrawCasters();
}

void ShadowMap::Apply(const gl::Program& program) const {
    mMap.Heights.Bind(1);
    program.Set("uShadowMap", 1);
    program.Set("uToShadow", mToMap);
    program.Set("uShadowTexel", 1.0f / kSize);
    program.Set("uShadowLift", 1.2f * mTexelWidth);
}

void ShadowMap::Fit(const Stage& stage, Vec3 eye) {
    const Mat4 slide = OntoGround(mToSun);
    Extent ground{eye - kLeastReach, eye + kLeastReach};
    for (const Prop& prop : stage.Solid) {
        if (!prop.CastsShadow || !prop.IsScenery) continue;
        for (const Patch& patch : *prop.Patches) {
            const Extent shadow = patch.Bounds.Transformed(slide * prop.ToWorld);
            ground.Include(glm::max(shadow.Min, eye - kMostReach));
            ground.Include(glm::min(shadow.Max, eye + kMostReach));
        }
    }
    const Vec3 size = ground.Size();
    Mat4 fit(0);
    fit[0].x = 1 / size.x;
    fit[2].y = 1 / size.z;
    fit[1].z = -1 / (kHighest - kLowest);
    fit[3] = {-ground.Min.x / size.x, -ground.Min.z / size.z, kHighest / (kHighest - kLowest), 1};
    mToMap = fit * slide;
    mTexelWidth = std::max(size.x, size.z) / kSize;
}

void ShadowMap::AddCaster(const Prop& prop) {
    const Vec3 sun = Normalized(Vec3(prop.ToLocal * Vec4(mToSun, 0)));
    const float speck = kSpeckTexels * mToSun.y * mTexelWidth * mTexelWidth / (prop.Scale * prop.Scale);
    const Mat4 toTexels = Compose(Vec3(0), {}, Vec3(kSize)) * mToMap * prop.ToWorld;
    for (const Patch& patch : *prop.Patches) {
        for (const Facet& facet : patch.Members) {
            if (facet.Area * Dot(Vec3(facet.Plane), sun) <= speck) continue;
            if (!FallsBetweenTexels(*prop.Shape, facet, toTexels)) mBatch.Add(prop, facet);
        }
    }
}

void ShadowMap::DrawCasters() {
    glBindFramebuffer(GL_FRAMEBUFFER, mMap.Target);
    glViewport(0, 0, kSize, kSize);
    glScissor(kRim, kRim, kSize - 2 * kRim, kSize - 2 * kRim);
    glPolygonOffset(1, 4);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    mProgram.Use();
    mProgram.Set("uToClip", Compose(Vec3(-1), {}, Vec3(2)) * mToMap);
    mBatch.Flush();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

/// False when the shelf has no room for them.
bool ShadowMap::ReserveTiles(const Extent& caster) {
    const Extent shadow = caster.Transformed(mToMap);
    const auto tileAt = [](const Vec3& place) {
        return glm::ivec2(glm::clamp(Vec2(place) * float{kTilesAcross}, 0.0f, kTilesAcross - 1.0f));
    };
    const glm::ivec2 first = tileAt(shadow.Min);
    const glm::ivec2 last = tileAt(shadow.Max);
    const std::size_t before = mShelved.size();
    for (glm::ivec2 tile = first; tile.y <= last.y; ++tile.y) {
        for (tile.x = first.x; tile.x <= last.x; ++tile.x) {
            if (std::ranges::find(mShelved, tile) == mShelved.end()) mShelved.push_back(tile);
        }
    }
    if (mShelved.size() <= kShelfTilesAcross * kShelfTilesAcross) return true;
    mShelved.resize(before);
    return false;
}

void ShadowMap::CopyTiles(bool toShelf) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, (toShelf ? mMap : mShelf).Target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, (toShelf ? mShelf : mMap).Target);
    for (int place = 0; place < std::ssize(mShelved); ++place) {
        glm::ivec2 from = glm::ivec2(place % kShelfTilesAcross, place / kShelfTilesAcross) * kTileSize;
        glm::ivec2 to = mShelved[place] * kTileSize;
        if (toShelf) std::swap(from, to);
        glBlitFramebuffer(from.x, from.y, from.x + kTileSize, from.y + kTileSize, to.x, to.y, to.x + kTileSize,
                          to.y + kTileSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

} // namespace stillpoint
