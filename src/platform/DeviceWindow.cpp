#include "platform/DeviceWindow.h"

#include <SDL.h>

#include <string>

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver's compiler keeps thread-local data in a block of the heap. Told of it, the address sanitizer
// guesses its bounds, and where the block starts 16 bytes into a page it takes its own chunk header for the C
// library's. The leak checker then reads from a made-up address and dies at exit. It needs no telling: blocks that
// the dynamic linker allocates are roots of the leak check all the same. The environment's options still come first.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace stillpoint {

DeviceWindow::DeviceWindow(int width, int height, Kind kind) {
    // A finger is not a mouse as well, nor the mouse a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL would fall back on a driver that shows nothing, and let Wayland complain of a missing folder.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GiveUp("There is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The renderer's smoothed picture can be copied only to a window of its own format. It brings its own depth.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    mWindow = SDL_CreateWindow("Stillpoint", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL);
    if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) GiveUp("OpenGL ES 3.0 is not available");
    // The driver leaks when it is unloaded, so a second hold on it keeps it until the program ends.
    SDL_GL_LoadLibrary(nullptr);
    SDL_StopTextInput();
}

DeviceWindow::~DeviceWindow() {
    Close();
}

void DeviceWindow::Present() {
    SDL_GL_SwapWindow(mWindow);
}

int DeviceWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(mWindow), &mode) == 0 ? mode.refresh_rate : 0;
}

void DeviceWindow::SetVerticalSync(int count) {
    if (count == mVerticalSync) return;
    mVerticalSync = count;
    SDL_GL_SetSwapInterval(count);
}

void DeviceWindow::GiveUp(const char* what) {
    const std::string message = std::string(what) + " (" + SDL_GetError() + ").";
    Close();
    throw DeviceError(message);
}

void DeviceWindow::Close() {
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
}

} // namespace stillpoint
