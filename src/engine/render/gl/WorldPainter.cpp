#include "engine/render/gl/WorldPainter.h"

#include <future>

#include "engine/render/Environment.h"
#include "engine/render/gl/Outlines.h"
#include "engine/render/gl/SeeThrough.h"
#include "engine/render/gl/Sky.h"
#include "engine/render/gl/UiPainter.h"
#include "engine/scene/Scene.h"

namespace stillpoint {
namespace {

constexpr int kSamples = 4;

} // namespace

WorldPainter::WorldPainter(glm::ivec2 size, UiPainter& ui)
    : mSize(size), mUi(ui), mSoft({"flat.vert"}, {"air.glsl", "soft.frag"}) {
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
    std::future<void> looking = std::async(std::launch::async, [&] { mSight.Look(mStage, view); });

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthRangef(0, 1);
    mSolids.Prepare(mStage, view);

    glBindFramebuffer(GL_FRAMEBUFFER, mTarget);
    glViewport(0, 0, mSize.x, mSize.y);
    // The sky is drawn only where it shows, so a crack between two facets needs a colour.
    const Color crack = view.Air.Horizon;
    glClearBufferfv(GL_COLOR, 0, std::array{crack.R, crack.G, crack.B, 1.0f}.data());
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    looking.get();
    mSolids.Draw(mSight, view);
    glDepthMask(GL_FALSE);
    DrawSky(view);
    view.Apply(mSoft);
    DrawOutlines(view);
    mUi.DrawPlain(GatherSeeThrough(mStage, view).Vertices);
    glDisable(GL_BLEND);
    mUi.Draw(BuildWorldDrawList(), view.ToClip);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, 0, mSize.x, mSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void WorldPainter::Rehearse() {
    glBindFramebuffer(GL_FRAMEBUFFER, mTarget);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    mSolids.Rehearse();
}

/// Leaves the soft program in use and blending on, for all that follows.
void WorldPainter::DrawSky(const View& view) {
    const Sky sky(view, mSight.Covered());
    mSoft.Use();
    view.Apply(mSoft);
    mSoft.Set("uHazeRamp", Vec2(0));
    mSoft.Set("uToClip", view.ToClip * sky.ToWorld);
    glDepthRangef(1, 1);
    mUi.DrawPlain(sky.Dome.Vertices);
    glEnable(GL_BLEND);
    mUi.DrawPlain(sky.Bodies.Vertices);
    glDepthRangef(kFirstPersonDepth, 1);
}

void WorldPainter::DrawOutlines(const View& view) {
    const Outlines outlines(mStage, view);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    mUi.DrawPlain(outlines.Mask.Vertices);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    mUi.DrawPlain(outlines.Strokes.Vertices);
    glDisable(GL_STENCIL_TEST);
}

} // namespace stillpoint
