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

} // namespace

ShadowMap::Sheet::Sheet() {
    Heights.Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, Target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Heights, 0);
}

void ShadowMap::Update(const Stage& stage, const View& view) {
    const Vec3 toSun{view.ToSun.x, std::max(view.ToSun.y, kLowestSun), view.ToSun.z};
    const Vec4 sun(toSun, 0);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);

    if (stage.SceneryMark != mSceneryMark || toSun != mToSun) {
        mSceneryMark = stage.SceneryMark;
        mToSun = toSun;
        Fit(stage, view.Eye);
        BeginDrawing(mScenery);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        for (const Prop& prop : stage.Solid) {
            if (prop.CastsShadow && prop.IsScenery) mBatch.AddFacing(prop, sun);
        }
        mBatch.Flush();
        glDisable(GL_SCISSOR_TEST);
        mTouched.set();
    }

    RestoreTiles();
    BeginDrawing(mAll);
    glEnable(GL_SCISSOR_TEST);
    for (const Prop& prop : stage.Solid) {
        if (!prop.CastsShadow || prop.IsScenery) continue;
        if (view.DistanceTo(prop.Bounds) > kMovingShadowRange || !view.Sees(WithShadow(prop.Bounds, toSun))) continue;
        MarkTiles(prop.Bounds);
        mBatch.AddFacing(prop, sun);
    }
    mBatch.Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Apply(const gl::Program& program) const {
    mAll.Heights.Bind(1);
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

void ShadowMap::BeginDrawing(const Sheet& sheet) const {
    glBindFramebuffer(GL_FRAMEBUFFER, sheet.Target);
    glViewport(0, 0, kSize, kSize);
    glScissor(kRim, kRim, kSize - 2 * kRim, kSize - 2 * kRim);
    mProgram.Use();
    mProgram.Set("uToClip", Compose(Vec3(-1), {}, Vec3(2)) * mToMap);
}

void ShadowMap::MarkTiles(const Extent& caster) {
    const Extent shadow = caster.Transformed(mToMap);
    const auto tileAt = [](const Vec3& place) {
        return glm::ivec2(glm::clamp(Vec2(place) * float{kTilesAcross}, 0.0f, kTilesAcross - 1.0f));
    };
    const glm::ivec2 first = tileAt(shadow.Min);
    const glm::ivec2 last = tileAt(shadow.Max);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) mTouched.set(y * kTilesAcross + x);
    }
}

void ShadowMap::RestoreTiles() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mScenery.Target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mAll.Target);
    for (int tile = 0; tile < kTilesAcross * kTilesAcross; ++tile) {
        if (!mTouched[tile]) continue;
        const int x = tile % kTilesAcross * kTileSize;
        const int y = tile / kTilesAcross * kTileSize;
        glBlitFramebuffer(x, y, x + kTileSize, y + kTileSize, x, y, x + kTileSize, y + kTileSize, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    mTouched.reset();
}

} // namespace stillpoint
