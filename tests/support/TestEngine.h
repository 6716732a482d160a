#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Host.h"
#include "platform/SvgDrawing.h"

namespace stillpoint {

constexpr float kFrameSeconds = 1.0f / 30;

/// A device whose wall clock the test sets and whose outputs it can read.
class TestHost : public Host {
public:
    Vec2 ScreenSize() const override { return Size; }
    double UnixTime() const override { return Now; }
    void Vibrate() override { ++Vibrations; }
    void OpenAddress(const std::string& address) override { Opened.push_back(address); }
    Bitmap DrawSvg(const std::string& svg, int width) const override { return RasteriseSvg(svg, width); }

    Vec2 Size{1280, 720};
    double Now = 1'800'000'000;
    int Vibrations = 0;
    std::vector<std::string> Opened;
};

/// The engine with an empty scene and no game, stepped at the game's frame rate.
class TestEngine {
public:
    explicit TestEngine(const EngineSetup& setup = {}) : mEngine(setup) {}

    void Step(int frames = 1, float secondsEach = kFrameSeconds) {
        for (int i = 0; i < frames; ++i) {
            Device.Now += secondsEach;
            mEngine.RunFrame(secondsEach, Present);
        }
    }

    void Run(float realSeconds) { Step(static_cast<int>(std::lround(realSeconds / kFrameSeconds))); }

    TestHost Device;
    /// Runs where a frame would be drawn.
    std::function<void()> Present;

private:
    Engine mEngine;
};

} // namespace stillpoint
