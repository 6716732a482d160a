#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/System.h"

namespace stillpoint {

struct EngineSetup {
    std::uint64_t Seed = 1;
    std::string SaveFile = ":memory:";
};

/// Owns the engine's systems and runs their frame. It needs a Host that outlives it, but no screen or sound device.
class Engine : public System<Engine> {
public:
    explicit Engine(const EngineSetup& setup);
    ~Engine();

    /// Runs one frame. `present` is called where the finished frame may be drawn and heard.
    void RunFrame(float realSeconds, const std::function<void()>& present = {});

    /// `deliver` runs in every frame, also under a cover, so that an outside service can send its notices.
    void AddService(std::function<void()> deliver);

    /// Something outside the game, such as an ad, fills the screen. Only it and the services go on meanwhile.
    void SetCovered(bool covered);
    bool IsCovered() const { return mCovered; }
    /// While the window is minimised, frames do nothing.
    void SetMinimised(bool minimised);
    /// Covered or minimised. Components get OnAppPause when this changes.
    bool IsPaused() const { return mCovered || mMinimised; }

private:
    struct Systems;

    void SetPauseCause(bool& cause, bool value);
    void StepWorld();

    std::unique_ptr<Systems> mSystems;
    std::vector<std::function<void()>> mServices;
    bool mCovered = false;
    bool mMinimised = false;
};

} // namespace stillpoint
