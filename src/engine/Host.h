#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/System.h"
#include "engine/math/Math.h"
#include "engine/ui/Bitmap.h"

namespace stillpoint {

/// The device that the game runs on. The platform layer gives the real one.
class Host : public System<Host> {
public:
    virtual ~Host() = default;

    /// In pixels; it stays the same for the whole run.
    virtual Vec2 ScreenSize() const = 0;
    /// The wall clock, in seconds with their fraction.
    virtual double UnixTime() const = 0;
    /// The wall clock to the nearest second; a half goes to the even neighbour.
    std::int64_t TimeStamp() const { return std::llrint(UnixTime()); }
    virtual void Vibrate() = 0;
    /// Hands an address such as a store page to the system.
    virtual void OpenAddress(const std::string& address) = 0;
    /// Draws an SVG picture about `width` pixels wide, in pixels that are not premultiplied by alpha.
    virtual Bitmap DrawSvg(const std::string& svg, int width) const = 0;

    /// Display refreshes to a frame; 0 does not wait for the display.
    int VerticalSyncCount = 1;
    int TargetFrameRate = 60;
};

/// What the app calls itself toward stores and analytics.
constexpr const char* kAppId = "games.stillpoint.app";
constexpr const char* kAppVersion = "1.0.0";

/// The full path of a file under assets/, which lies beside the program.
std::string AssetPath(const std::string& name);

} // namespace stillpoint
