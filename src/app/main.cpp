#include <cstdio>
#include <future>
#include <optional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/Log.h"
#include "engine/audio/SoundDevice.h"
#include "engine/render/Renderer.h"
#include "platform/Allocator.h"
#include "platform/DeviceHost.h"
#include "platform/DeviceWindow.h"
#include "platform/Events.h"
#include "platform/FramePacer.h"

namespace stillpoint {
namespace {

constexpr int kExitNoDevice = 1;
constexpr int kExitBadOption = 2;

std::string ChooseSaveFile(const Options& options) {
    if (!options.SaveFile.empty()) return options.SaveFile;
    if (const auto folder = UserDataFolder()) return *folder + "save.db";
    Log("There is no data folder to save in, so progress will be lost; --save FILE names another place.");
    return GameSetup().SaveFile;
}

void Play(const Options& options) {
    TuneAllocator();
    const GameSetup setup{
        .Seed = std::random_device()(), .SaveFile = ChooseSaveFile(options), .SettingsFile = options.SettingsFile};
    DeviceHost host({options.Width, options.Height});
    std::optional<Game> game;
    // Starting OpenGL takes longer than all else together, so the game is made meanwhile.
    std::future<void> making = std::async(std::launch::async, [&] {
        game.emplace(setup);
        Game::PrepareMedia();
    });
    DeviceWindow window(options.Width, options.Height, DeviceWindow::Kind::OnDisplay);
    Renderer renderer(options.Width, options.Height);
    SoundDevice sound;
    making.get();

    using Clock = FramePacer::Clock;
    Clock::time_point lastFrame = Clock::now();
    FramePacer pacer(lastFrame);
    // A frame with time to spare is shown as soon as it is drawn. A late one is shown only as the next is about to be
    // drawn, so that the game steps while the driver is still drawing it, and a slow device loses fewer frames; a late
    // world's picture reaches the window only during the next frame, and so is shown a frame later.
    bool drawnUnshown = false;
    const auto showLast = [&] {
        if (std::exchange(drawnUnshown, false)) window.Present();
    };
    while (PumpEvents()) {
        const Clock::time_point now = Clock::now();
        game->RunFrame(std::chrono::duration<float>(now - lastFrame).count(), [&] {
            showLast();
            if (renderer.Draw()) drawnUnshown = true;
        });
        lastFrame = now;
        sound.Update();

        window.SetVerticalSync(
            FramePacer::SyncCount(host.VerticalSyncCount, window.RefreshRate(), host.TargetFrameRate));
        const Clock::time_point due = pacer.NextFrame(Clock::now(), host.TargetFrameRate);
        if (Clock::now() < due) {
            if (renderer.Complete()) drawnUnshown = true;
            showLast();
        }
        std::this_thread::sleep_until(due);
    }
}

int Run(std::span<const std::string_view> words) {
    try {
        const Options options = Options::Parse(words);
        if (options.WantsHelp) {
            std::fputs(Options::Help(), stdout);
        } else {
            CloseOnSignals();
            Play(options);
        }
        return 0;
    } catch (const OptionError& error) {
        LogLine(error.what());
        return kExitBadOption;
    } catch (const DeviceError& error) {
        LogLine(error.what());
        return kExitNoDevice;
    }
}

} // namespace
} // namespace stillpoint

int main(int argc, char** argv) {
    return stillpoint::Run(std::vector<std::string_view>(argv + 1, argv + argc));
}
