#include "engine/render/gl/WorldPainter.h"

#include <array>
#include <utility>

#include "engine/render/gl/Outlines.h"
#include "engine/render/gl/SeeThrough.h"
#include "engine/render/gl/Sky.h"
#include "engine/render/gl/UiPainter.h"
#include "engine/scene/Scene.h"

namespace stillpoint {
namespace {

constexpr int kSamples = 4;
/// The driver makes its programs for a kind of buffer, not for its size, so the rehearsal needs only small ones. Yet
/// the copy to the window reads the buffer as a texture, whose program differs when its sides are powers of two: with
/// 16 by 16 the first level's first frame waited 50 ms for the copy's own.
constexpr glm::ivec2 kRehearsalSize{18, 14};

} // namespace

WorldPainter::WorldPainter(glm::ivec2 size, UiPainter& ui)
    : mSize(size), mUi(ui), mSoft({"flat.vert"}, {"air.glsl", "soft.frag"}) {
    PlanRehearsal();
}

void WorldPainter::BeginPicture(const Camera& camera, const std::function<void()>& beside) {
    const Environment& afternoon = mAfternoon.emplace();
    const std::vector<Environment*> environments = Scene::Get().Running<Environment>();
    const View& view = mView.emplace(camera, environments.empty() ? afternoon : *environments.front(), mSize);
    mStage.Gather();
    mSolids.Fit(mStage, view);
    mLooking.emplace(mLooker.Start([this] {
        mSight.Look(mStage, *mView);
        mSolids.Sort(mSight, *mView);
    }));
    mSolids.GatherShadows(mStage, view);

    const auto forShadows = [] {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDepthRangef(0, 1);
    };
    forShadows();
    mSolids.DrawShadows(mStage, [&] {
        beside();
        forShadows();
    });
    // Sets the driver's threads to work, which would otherwise be idle until the facets are sorted out.
    glFlush();
}

void WorldPainter::FinishPicture() {
    const View& view = *mView;
    mLooking->Wait();
    mLooking.reset();
    // Made while the driver fills the shadow map.
    const Sky sky(view, mSight.Covered());
    const Outlines outlines(mStage, view);
    const SoftShapes seeThrough = GatherSeeThrough(mStage, view);
    const DrawList worldInterface = BuildWorldDrawList();
    // The first face would wait for the shadow map, and with it for all that was handed over before. Waiting before
    // the clear keeps the driver from setting up a third batch beside those two, whose memory it would keep.
    glFinish();
    BindTarget(mSize);
    // A frame of the driver's that drew the shadows would still count as drawing into their map, and each draw that
    // reads the map would then hand over all before it: the world went out in many small batches, each waited for.
    // The last picture's copy, its interface and the shadows took up the driver's first three kept frames, or the
    // shadows the first where the copy was done before they began. Two cleared pixels take up the first two again,
    // so that the world's first batch takes up the third, and the shadows' frame is let go of either way. Three
    // pixels and a wait for them did the same with a batch fewer kept, 2 to 3 MB, but the world then waited 0.7 ms.
    gl::TakeUpKeptFrames(2);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    ClearTarget(view);
    mSolids.DrawFirstPerson(view);
    mSolids.DrawWorld(view);
    glDepthMask(GL_FALSE);
    DrawSky(view, sky);
    glDepthRangef(kFirstPersonDepth, 1);
    DrawLayer(Layer::OutlineStrokes, outlines.Strokes);
    DrawLayer(Layer::SeeThrough, seeThrough);
    mUi.Draw(worldInterface, view.ToClip);
    glFlush();
    mView.reset();
    mAfternoon.reset();
}

void WorldPainter::Rehearse() {
    if (mRehearsal.empty()) return;
    BindTarget(kRehearsalSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    mRehearsal.front()();
    mRehearsal.pop_front();
}

void WorldPainter::PlanRehearsal() {
    mSolids.PlanRehearsal(mRehearsal);
    const std::vector<UiVertex> nothing(3);
    for (const Layer layer : {Layer::Dome, Layer::SkyBodies, Layer::OutlineStrokes}) {
        mRehearsal.push_back([this, layer, nothing] {
            glDepthMask(GL_FALSE);
            DrawLayer(layer, {nothing});
        });
    }
    // A texture is sampled by other code along a side that is a power of two, an opaque one without blending, and
    // a font's glyphs, of a byte a pixel, by other code again.
    std::vector<std::shared_ptr<const Bitmap>> bitmaps;
    for (const std::uint8_t alpha : {0, 255}) {
        for (const glm::ivec2& size : {glm::ivec2(2, 2), {2, 3}, {3, 2}, {3, 3}}) {
            bitmaps.push_back(
                std::make_shared<const Bitmap>(size.x, size.y, std::vector<std::uint8_t>(size.x * size.y * 4, alpha)));
        }
    }
    bitmaps.push_back(std::make_shared<const Bitmap>(
        Bitmap{.Width = 2, .Height = 2, .Pixels = std::vector<std::uint8_t>(4), .BytesPerPixel = 1}));
    for (const std::shared_ptr<const Bitmap>& bitmap : bitmaps) {
        const DrawList list{nothing, {{.Texture = bitmap, .VertexCount = 3}}};
        mRehearsal.push_back([this, list] {
            glDepthMask(GL_FALSE);
            mUi.Draw(list, Mat4(1));
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDisable(GL_DEPTH_TEST);
            mUi.Draw(list, Mat4(1));
        });
    }
    mRehearsal.push_back([this] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        CopyToWindow();
    });
    mRehearsal.push_back(glReleaseShaderCompiler);
}

// A level's first frame waits for them to be made: a driver clears their memory, 30 MB, as it sets it aside.
void WorldPainter::BindTarget(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, mTarget);
    glViewport(0, 0, size.x, size.y);
    if (std::exchange(mBufferSize, size) == size) return;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(mColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(mDepth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void WorldPainter::Rest() {
    if (mBufferSize == glm::ivec2(0) || (mBufferSize == kRehearsalSize && !mRehearsal.empty())) return;
    BindTarget({0, 0});
    gl::LetGoOfGivenUp(mSize);
}

// The sky is left out where the solids cover every pixel, but a crack between two of them may leave a sample uncovered,
// which would keep the last frame's colour. What shows through is most likely the haze of the horizon.
void WorldPainter::ClearTarget(const View& view) {
    std::array<GLfloat, 4> usual{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, usual.data());
    const Color horizon = view.Air.Horizon;
    glClearColor(horizon.R, horizon.G, horizon.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glClearColor(usual[0], usual[1], usual[2], usual[3]);
}

// The sky comes after the solids, at the farthest depth, so that only the samples that they leave are shaded.
void WorldPainter::DrawSky(const View& view, const Sky& sky) {
    glDepthRangef(1, 1);
    mSoft.Use();
    view.Apply(mSoft);
    mSoft.Set("uHazeRamp", Vec2(0));
    mSoft.Set("uToClip", view.ToClip * sky.ToWorld);
    DrawLayer(Layer::Dome, sky.Dome);
    DrawLayer(Layer::SkyBodies, sky.Bodies);
    view.Apply(mSoft);
}

void WorldPainter::DrawLayer(Layer layer, const SoftShapes& shapes) {
    mSoft.Use();
    if (layer != Layer::Dome) glEnable(GL_BLEND);
    if (layer == Layer::OutlineStrokes) {
        // Not over the outlined props, which marked the stencil, nor twice over a sample.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
    mUi.DrawPlain(shapes.Vertices);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
}

void WorldPainter::CopyToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mTarget);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const glm::ivec2 size = mBufferSize;
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace stillpoint
