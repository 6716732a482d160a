#pragma once

#include <optional>
#include <string>

#include "engine/Host.h"
#include "platform/SvgDrawing.h"

struct _SDL_Haptic;

namespace stillpoint {

/// The real device. It must not outlive the DeviceWindow.
class DeviceHost : public Host {
public:
    explicit DeviceHost(Vec2 screenSize) : mScreenSize(screenSize) {}
    ~DeviceHost() override;

    Vec2 ScreenSize() const override { return mScreenSize; }
    double UnixTime() const override;
    void Vibrate() override;
    void OpenAddress(const std::string& address) override;
    Bitmap DrawSvg(const std::string& svg, int width) const override { return RasteriseSvg(svg, width); }

private:
    Vec2 mScreenSize;
    /// Looked for on first use, since that is slow; null where there is none.
    std::optional<_SDL_Haptic*> mMotor;
};

/// The game's folder among the user's data, ending in a separator. It is made if need be; nothing where that fails.
std::optional<std::string> UserDataFolder();

} // namespace stillpoint
