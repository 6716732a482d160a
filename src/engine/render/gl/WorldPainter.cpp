#include "engine/render/gl/WorldPainter.h"

#include "engine/render/Environment.h"
#include "engine/render/gl/SeeThrough.h"
#include "engine/render/gl/Sky.h"
#include "engine/render/gl/UiPainter.h"
#include "engine/scene/Scene.h"

namespace stillpoint {
namespace {

constexpr int kSamples = 4;
/// As many as silhouette.vert has directions.
constexpr int kOutlineShifts = 8;

/// As a share of the screen's height. The widths asked for differ by hundreds of times, so they only nudge it.
float OutlineThickness(float width) {
    return Lerp(3.0f, 3.8f, Clamp01(width)) / 720;
}

} // namespace

WorldPainter::WorldPainter(glm::ivec2 size, UiPainter& ui)
    : mSize(size),
      mUi(ui),
      mSilhouette({"silhouette.vert"}, {"silhouette.frag"}),
      mSoft({"flat.vert"}, {"air.glsl", "soft.frag"}),
      mSolids(mSilhouette) {
    glBindFramebuffer(GL_FRAMEBUFFER, mTarget);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(mColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(mDepth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void WorldPainter::Draw(const Camera& camera) {
    const Environment afternoon;
    const std::vector<Environment*> environments = Scene::Get().Running<Environment>();
    const View view(camera, environments.empty() ? afternoon : *environments.front(), mSize);
    mStage.Gather();

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthRangef(0, 1);
    mSolids.Prepare(mStage, view);

    glBindFramebuffer(GL_FRAMEBUFFER, mTarget);
    glViewport(0, 0, mSize.x, mSize.y);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    mSolids.Draw(mStage, view);
    glDepthMask(GL_FALSE);
    DrawSky(view);
    DrawOutlines(view);
    DrawSeeThrough(view);
    mUi.Draw(BuildWorldDrawList(), view.ToClip);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, 0, mSize.x, mSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void WorldPainter::DrawSky(const View& view) {
    const Sky sky(view);
    mSoft.Use();
    view.Apply(mSoft);
    mSoft.Set("uHazeRamp", Vec2(0));
    mSoft.Set("uToClip", view.ToClip * Compose(view.Eye, {}, Vec3(view.Far / 2)));
    glDepthRangef(1, 1);
    mUi.DrawPlain(sky.Dome.Vertices);
    glEnable(GL_BLEND);
    mUi.DrawPlain(sky.Bodies.Vertices);
    glDisable(GL_BLEND);
    glDepthRangef(kFirstPersonDepth, 1);
}

// The outlined meshes are masked out, and then drawn shifted all round: only the rim is left.
void WorldPainter::DrawOutlines(const View& view) {
    std::vector<const Prop*> outlined;
    for (const Prop& prop : mStage.Solid) {
        if (prop.OutlineWidth > 0 && prop.OutlineColor.A > 0 && view.Sees(prop.Bounds)) outlined.push_back(&prop);
    }
    if (outlined.empty()) return;
    const Vec4 eye(view.Eye, 1);
    mSilhouette.Use();
    glEnable(GL_BLEND);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Shrinking toward the eye changes only the depth. It lifts the line off the floor that a weapon lies on.
    constexpr float kLift = 0.96f;
    mSilhouette.Set("uToClip", view.ToClip * Compose(view.Eye * (1 - kLift), {}, Vec3(kLift)));

    mSilhouette.Set("uShift", Vec2(0));
    mSilhouette.Set("uColor", Vec4(0));
    for (const Prop* prop : outlined) mBatch.AddFacing(*prop, eye);
    mBatch.Flush();

    for (const Prop* prop : outlined) {
        const Color color = Blended(prop->OutlineColor);
        mSilhouette.Set("uColor", Vec4(gl::ToVec3(color), color.A));
        mSilhouette.Set("uShift", 2 * OutlineThickness(prop->OutlineWidth) * view.ScreenSize.y / view.ScreenSize);
        mBatch.AddFacing(*prop, eye);
        mBatch.Draw(kOutlineShifts);
        mBatch.Clear();
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
}

void WorldPainter::DrawSeeThrough(const View& view) {
    mSoft.Use();
    view.Apply(mSoft);
    glEnable(GL_BLEND);
    mUi.DrawPlain(GatherSeeThrough(mStage, view).Vertices);
    glDisable(GL_BLEND);
}

} // namespace stillpoint
