#pragma once

#include "app/ChildProcess.h"
#include "engine/math/Math.h"
#include "engine/ui/Bitmap.h"
#include "support/TempFolder.h"

namespace stillpoint {

/// An X server without a monitor, on a display number that it finds free, with a mouse and a keyboard to use.
class VirtualDisplay {
public:
    explicit VirtualDisplay(glm::ivec2 size);
    ~VirtualDisplay();

    /// "DISPLAY=:N", for the environment of a program that is to show on it.
    const std::string& Variable() const { return mVariable; }

    /// Pixels from the lower-left corner, as in the game.
    void MoveMouse(Vec2 position);
    /// Runs an xdotool command, such as {"keydown", "w"}.
    void Send(std::vector<std::string> command);
    /// What it shows now.
    Bitmap Grab() const;

private:
    glm::ivec2 mSize;
    TempFolder mFolder;
    ChildProcess mServer;
    std::string mVariable;
};

} // namespace stillpoint
