#pragma once

#include <stdexcept>

struct SDL_Window;

namespace stillpoint {

/// The device lacks something that the game cannot do without. The text is fit for the player.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A window of a fixed size whose OpenGL ES 3.0 context is current. There can be only one at a time.
class DeviceWindow {
public:
    enum class Kind {
        OnDisplay,
        /// Needs no display, and nobody sees it.
        Offscreen,
    };

    /// Throws a DeviceError where there is no display or no OpenGL.
    DeviceWindow(int width, int height, Kind kind);
    ~DeviceWindow();
    DeviceWindow(const DeviceWindow&) = delete;
    DeviceWindow& operator=(const DeviceWindow&) = delete;

    /// Shows what was drawn.
    void Present();
    /// Refreshes a second of the display that the window is on; 0 when unknown.
    int RefreshRate() const;
    /// Makes Present wait for every `count`-th refresh, or for none with 0.
    void SetVerticalSync(int count);

private:
    [[noreturn]] void GiveUp(const char* what);
    void Close();

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    int mVerticalSync = -1;
};

} // namespace stillpoint
