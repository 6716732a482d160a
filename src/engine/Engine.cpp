/*
 * Builds the engine's systems and fixes the order in which they run within a frame. RunFrame takes
 * input, interface and services first, then steps the world unless it is covered, and then removes
 * doomed objects, commits the store, presents the frame and lets the scene loader work. Being
 * covered stops only StepWorld, while being minimised skips the whole frame.
 */
#include "engine/Engine.h"

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tweens.h"
#include "engine/store/Store.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Ui.h"

namespace stillpoint {

void FailWithoutEngine() {
    Fail("A part of the engine was used while it does not exist");
}

// Members are built from top to bottom and destroyed in reverse, so a system may rely on those
// above it for its whole life.
struct Engine::Systems {
    explicit Systems(const EngineSetup& setup) : random(setup.Seed), store(setup.SaveFile) {}

    Time time;
    Random random;
    Store store;
    Catalogue catalogue;
    SceneLoader loader;
    Scheduler scheduler;
    Physics physics;
    Tweens tweens;
    Input input;
    Ui ui;
    // Last, so that components are destroyed while the other systems still exist.
    Scene scene;
};

Engine::Engine(const EngineSetup& setup) : mSystems(std::make_unique<Systems>(setup)) {}

// Defaulted here, where Systems is a complete type, because the unique_ptr needs that to delete
// it.
Engine::~Engine() = default;

void Engine::RunFrame(float realSeconds, const std::function<void()>& present) {
    // Returns before the clock is advanced, so the time of a skipped frame is not counted by
    // BeginFrame.
    if (mMinimised) return;
    Systems& systems = *mSystems;
    systems.time.BeginFrame(realSeconds);

    systems.input.BeginFrame();
    systems.ui.Step();
    for (const auto& deliver : mServices) deliver();
    if (!mCovered) StepWorld();
    // Runs under a cover too, as the interface and the services may have changed the scene. It
    // comes before the commit, so whatever components store while they are removed is still saved
    // in this frame.
    systems.scene.RemoveDoomed();
    systems.store.Commit();

    // A frame whose scene is about to be replaced is not shown. The loader is asked before its
    // Step below, which does the work.
    if (present && !systems.loader.ReplacesScene()) present();
    if (systems.loader.Step()) ReleaseUnusedPictures();
}

void Engine::StepWorld() {
    Systems& systems = *mSystems;
    // First, so that a sound started in this frame is still at its beginning when the frame is heard.
    AudioSource::AdvanceAll(systems.time.RealDelta());
    // Start steps come before physics and frame steps, so a component has started before its first
    // frame step.
    systems.scene.RunStartSteps();
    systems.physics.Step(systems.time.Delta());
    systems.scene.RunFrameSteps();
    systems.scheduler.Step();
    systems.tweens.Step();

    for (NavSurface* surface : systems.scene.Running<NavSurface>()) surface->Step(systems.time.Delta());
    for (Animator* animator : systems.scene.Running<Animator>()) animator->Advance();
    for (ClipPlayer* player : systems.scene.Running<ClipPlayer>()) player->Advance();
    for (ParticleSystem* particles : systems.scene.Running<ParticleSystem>()) particles->Advance();
}

void Engine::AddService(std::function<void()> deliver) {
    mServices.push_back(std::move(deliver));
}

void Engine::SetCovered(bool covered) {
    SetPauseCause(mCovered, covered);
}

void Engine::SetMinimised(bool minimised) {
    SetPauseCause(mMinimised, minimised);
}

void Engine::SetPauseCause(bool& cause, bool value) {
    // Read before the change, because only the combined state counts: minimising a game that is
    // already covered sends no notice, and neither does uncovering it while it stays minimised.
    const bool wasPaused = IsPaused();
    cause = value;
    if (IsPaused() != wasPaused) mSystems->scene.NotifyAppPause(IsPaused());
}

} // namespace stillpoint
