#include "engine/render/Renderer.h"

#include <malloc.h>

#include <optional>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/KeptInterface.h"
#include "engine/render/gl/UiPainter.h"
#include "engine/render/gl/WorldPainter.h"

namespace stillpoint {

struct Renderer::Painters {
    explicit Painters(glm::ivec2 size) : World(size, Ui), Kept(size, Ui) {}

    UiPainter Ui;
    WorldPainter World;
    KeptInterface Kept;
    Ref<const Camera> LastCamera;
    /// Of a world's picture that is not yet in the window.
    std::optional<DrawList> Interface;
};

Renderer::Renderer(int width, int height)
    : mWidth(width), mHeight(height), mPainters(std::make_unique<Painters>(glm::ivec2(width, height))) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glClearColor(0.03f, 0.09f, 0.11f, 1);
}

Renderer::~Renderer() = default;

bool Renderer::Draw() {
    mPainters->World.ForgetUnused();
    mPainters->Ui.ForgetUnused();

    const Camera* camera = Camera::Main();
    // A world after the menus: their kept picture and the pages' textures, which would otherwise stay until they had
    // been idle for some frames, about 10 MB, are given up before the world's buffers are made.
    const bool afterMenus = camera && mPainters->Kept.Forget();
    if (afterMenus) mPainters->Ui.ForgetAll();
    // A level begins, and the last scene's pictures and meshes have just been freed. What the driver still keeps of
    // the last level's frames is let go of too, and the holes that all this leaves in the heap are handed back, or
    // the heap would creep up from level to level, by as much as the driver happened to keep. The level's first frame
    // then begins with all of the driver's frames free: on four cores, where its threads fall behind, beginning it
    // while they were still at those frames left the heap 2 MB larger in one level of three.
    const bool levelBegins = camera && camera != mPainters->LastCamera.Get();
    if (afterMenus || levelBegins) gl::LetGoOfGivenUp({mWidth, mHeight});
    if (levelBegins) {
        mPainters->LastCamera = *camera;
        glFinish();
        malloc_trim(0);
    }
    if (camera) {
        mHasDrawn = true;
        // The last frame's picture goes to the window while this frame's shadows are handed over. Copied at the end
        // of its own frame, it kept the next frame waiting; copied after the shadows, it waited for them.
        bool copied = false;
        mPainters->World.BeginPicture(*camera, [&] { copied = Complete(); });
        mPainters->World.FinishPicture();
        mPainters->Interface = BuildScreenDrawList();
        return copied;
    }
    Complete();
    mPainters->World.Rest();
    // The very first frame is not to be kept waiting.
    if (std::exchange(mHasDrawn, true)) mPainters->World.Rehearse();
    glDisable(GL_DEPTH_TEST);
    mPainters->Kept.Draw(BuildScreenDrawList(), ToClip());
    return true;
}

bool Renderer::Complete() {
    if (!mPainters->Interface) return false;
    glDisable(GL_DEPTH_TEST);
    mPainters->World.CopyToWindow();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, mWidth, mHeight);
    mPainters->Ui.Draw(*mPainters->Interface, ToClip());
    mPainters->Interface.reset();
    return true;
}

void Renderer::WaitForDriver() {
    glFinish();
}

void Renderer::Finish() {
    Complete();
    glFinish();
}

Mat4 Renderer::ToClip() const {
    return Compose({-1, -1, 0}, {}, {2.0f / mWidth, 2.0f / mHeight, 1});
}

Bitmap Renderer::ReadPixels() {
    Complete();
    const std::ptrdiff_t rowBytes = mWidth * 4;
    Bitmap bitmap{mWidth, mHeight, std::vector<std::uint8_t>(rowBytes * mHeight)};
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    const auto row = [&](int y) { return bitmap.Pixels.begin() + y * rowBytes; };
    for (int y = 0; y < mHeight / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(mHeight - 1 - y));
    return bitmap;
}

} // namespace stillpoint
