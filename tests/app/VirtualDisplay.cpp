#include "app/VirtualDisplay.h"

#include <fmt/core.h>

#include <csignal>

#include "engine/Log.h"

namespace stillpoint {

VirtualDisplay::VirtualDisplay(glm::ivec2 size)
    : mSize(size),
      mServer({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", mFolder.Path(), "-screen", "0",
               fmt::format("{}x{}x24", size.x, size.y)}) {
    // It prints its number once it takes clients.
    const std::string number = mServer.ReadLine();
    if (number.empty()) Fail("Xvfb did not start");
    mVariable = "DISPLAY=:" + number;
}

VirtualDisplay::~VirtualDisplay() {
    // Gently, so that it gives its display number back.
    mServer.End(SIGTERM);
}

void VirtualDisplay::MoveMouse(Vec2 position) {
    const glm::ivec2 pixel(position);
    Send({"mousemove", std::to_string(pixel.x), std::to_string(mSize.y - pixel.y)});
}

void VirtualDisplay::Send(std::vector<std::string> command) {
    command.insert(command.begin(), {"env", mVariable, "xdotool"});
    if (ChildProcess(command).End() != 0) Fail("xdotool failed");
}

Bitmap VirtualDisplay::Grab() const {
    // The server keeps its screen in this file: a header, and then the rows from the top as blue, green, red, unused.
    const std::string file = mFolder.Read("Xvfb_screen0");
    Bitmap picture;
    picture.Width = mSize.x;
    picture.Height = mSize.y;
    picture.Pixels.assign(file.end() - mSize.x * mSize.y * 4, file.end());
    for (std::size_t i = 0; i < picture.Pixels.size(); i += 4) std::swap(picture.Pixels[i], picture.Pixels[i + 2]);
    return picture;
}

} // namespace stillpoint
