#include "support/Screenshot.h"

#include <SDL_image.h>

#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "platform/DeviceWindow.h"

namespace stillpoint {
namespace {

struct Studio {
    explicit Studio(glm::ivec2 size)
        : Size(size), Surface(size.x, size.y, DeviceWindow::Kind::Offscreen), Painter(size.x, size.y) {}

    glm::ivec2 Size;
    DeviceWindow Surface;
    Renderer Painter;
};

/// Starting OpenGL is slow, so one renderer serves for as long as the screen keeps its size.
Renderer& SharedRenderer(glm::ivec2 size = Host::Get().ScreenSize()) {
    // Never destroyed at exit: the driver's own exit handlers may have run by then.
    static auto& studio = *new std::unique_ptr<Studio>;
    if (!studio || studio->Size != size) {
        studio.reset();
        studio = std::make_unique<Studio>(size);
    }
    return studio->Painter;
}

} // namespace

Screenshot::Screenshot() {
    SharedRenderer().Draw();
    Pixels = SharedRenderer().ReadPixels();
}

void Screenshot::Open(Vec2 screenSize) {
    SharedRenderer(screenSize);
}

void Screenshot::DrawLate() {
    // As the window's swap does.
    SharedRenderer().WaitForDriver();
    SharedRenderer().Draw();
}

void Screenshot::WaitForDrawing() {
    SharedRenderer().Finish();
}

Color Screenshot::At(Vec2 pixel) const {
    const glm::ivec2 at = glm::clamp(glm::ivec2(pixel), {0, 0}, {Pixels.Width - 1, Pixels.Height - 1});
    const std::uint8_t* rgba = &Pixels.Pixels[((Pixels.Height - 1 - at.y) * Pixels.Width + at.x) * 4];
    return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

void Screenshot::Save(const std::string& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels.Pixels.data()), Pixels.Width, Pixels.Height,
                                           32, Pixels.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface || IMG_SavePNG(surface, path.c_str()) != 0) Fail("Cannot write " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
}

} // namespace stillpoint
