#pragma once

#include <optional>

#include "app/Game.h"
#include "engine/Log.h"
#include "engine/store/Store.h"
#include "support/Pointer.h"
#include "support/RecordingAttribution.h"
#include "support/ScriptedAds.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace stillpoint {

enum class AdProvider { Scripted, Local };

struct TestGameSetup {
    std::uint64_t Seed = 1;
    /// Put into the save file before the first start.
    StoreValues Saved;
    AdProvider Ads = AdProvider::Scripted;
    /// Empty to begin with an empty scene, which is quicker where a test needs no menu.
    std::string FirstScene = "Menu";
    /// Empty for a new file of this game's own.
    std::string SaveFile;
    /// Empty for the shipped settings.
    std::string SettingsFile;
    Vec2 ScreenSize{1280, 720};
    /// Keeps the log off stderr, in `Logged`.
    bool Quiet = true;
};

/// The real game without a window, on a clock that the test turns. No frame has run when it is new.
class TestGame {
public:
    explicit TestGame(const TestGameSetup& setup = {});

    TestHost Device;
    Fingers Touch{[this] { Step(); }};
    /// Set while the log is quiet.
    std::optional<LogCapture> Logged;
    /// Set unless the local provider was chosen. Both are new after a restart.
    std::optional<ScriptedAds> Ads;
    std::optional<RecordingAttribution> Attribution;
    /// Runs in every frame, where the frame would be drawn.
    std::function<void()> Present;

    void Step(int frames = 1, float secondsEach = kFrameSeconds);
    void Run(float realSeconds);
    /// Steps until `done`, and returns false when the time runs out first.
    bool RunUntil(const std::function<bool()>& done, float mostRealSeconds = 30);

    /// Runs the start-up, also without a menu, until the ads have had time to load. Later calls do nothing.
    void Boot();
    /// These boot, load the level as the menu would and run its first frame. Indexes count from 0.
    void StartMainLevel(int index);
    void StartBranchLevel(int index);
    void StartEndless();

    /// Ends the run and begins a new one on the same save file, as a new process would.
    void Restart();

private:
    void Launch();
    void EnterLevel(const std::function<void()>& load);

    TestGameSetup mSetup;
    TempFolder mFolder;
    bool mBooted = false;
    std::optional<Game> mGame;
};

} // namespace stillpoint
