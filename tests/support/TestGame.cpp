/*
 * Runs the real game frame by frame on a clock that the test owns. Each launch clears the global
 * managers, makes the providers anew and only then builds the game, which is given pointers to
 * them. The level starters boot at most once per launch, request a scene and step until it has
 * started.
 */
#include "support/TestGame.h"

#include <utility>

#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "core/TouchManager.h"

namespace stillpoint {

TestGame::TestGame(const TestGameSetup& setup) : mSetup(setup) {
    Device.Size = setup.ScreenSize;
    if (setup.Quiet) Logged.emplace();
    if (mSetup.SaveFile.empty()) mSetup.SaveFile = mFolder.PathOf("save.db");
    if (!setup.Saved.empty()) {
        // The block ends this store before the launch, so the values are set by the time the game
        // is given the file.
        Store prepared(mSetup.SaveFile);
        for (const auto& [key, value] : setup.Saved) prepared.Set(key, value);
    }
    Launch();
}

void TestGame::Launch() {
    SceneLoadManager::instance = {};
    TouchManager::instance = {};
    mBooted = false;
    if (mSetup.Ads == AdProvider::Scripted) Ads.emplace(Device);
    Attribution.emplace();
    mGame.emplace(GameSetup{
        .Seed = mSetup.Seed,
        .SaveFile = mSetup.SaveFile,
        .SettingsFile = mSetup.SettingsFile,
        .FirstScene = mSetup.FirstScene,
        .Ads = Ads ? &*Ads : nullptr,
        .Attribution = &*Attribution,
    });
}

void TestGame::Restart() {
    // The old game goes first, because it was given pointers to the providers that Launch
    // replaces.
    mGame.reset();
    Launch();
}

void TestGame::Step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) {
        Device.Now += secondsEach;
        mGame->RunFrame(secondsEach, Present);
    }
}

void TestGame::Run(float realSeconds) {
    Step(static_cast<int>(std::lround(realSeconds / kFrameSeconds)));
}

bool TestGame::RunUntil(const std::function<bool()>& done, float mostRealSeconds) {
    // The condition is tested before the first step and again after the last, so 1 second allows
    // 30 steps and 31 tests.
    for (auto framesLeft = std::lround(mostRealSeconds / kFrameSeconds); !done(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void TestGame::Boot() {
    if (std::exchange(mBooted, true)) return;
    // The menu scene makes GameGlobal in its first frame.
    Step();
    if (!GameGlobal::instance) GameGlobal::Create();
    Run(0.5f);
}

void TestGame::EnterLevel(const std::function<void()>& load) {
    Boot();
    load();
    // The scene changes after one frame and starts in the next.
    Step(2);
}

void TestGame::StartMainLevel(int index) {
    EnterLevel([index] { SceneLoadManager::instance.LoadMainLevel(index); });
}

void TestGame::StartBranchLevel(int index) {
    EnterLevel([index] { SceneLoadManager::instance.LoadBranchLevel(index); });
}

void TestGame::StartEndless() {
    EnterLevel([] { SceneLoadManager::instance.LoadEndless(); });
}

} // namespace stillpoint
