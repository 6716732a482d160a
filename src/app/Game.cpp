/*
 * Puts the game together: settings first, then local providers for those the setup leaves null,
 * then the engine. The constructor hooks the services' deliveries into the engine, and registers
 * content and step order before the first scene is loaded.
 */
#include "app/Game.h"

#include "app/SettingsFile.h"
#include "app/StepOrder.h"
#include "content/Content.h"
#include "engine/Host.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/DrawList.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalSocial.h"

namespace stillpoint {

Game::Game(const GameSetup& setup)
    : mSettings(ReadSettings(setup.SettingsFile.empty() ? AssetPath("settings.json") : setup.SettingsFile)),
      mLocalAds(setup.Ads ? nullptr : std::make_unique<LocalAds>()),
      mLocalAttribution(setup.Attribution ? nullptr : std::make_unique<LocalAttribution>()),
      mSocial(std::make_unique<LocalSocial>()),
      mEngine({.Seed = setup.Seed, .SaveFile = setup.SaveFile}) {
    mEngine.AddService([] {
        AdSdk::Get().Deliver();
        AttributionSdk::Get().Deliver();
        SocialSdk::Get().Deliver();
    });
    RegisterContent(Catalogue::Get());
    DeclareStepOrder(Scene::Get());

    if (setup.FirstScene.empty()) return;
    SceneLoader::Get().Load(setup.FirstScene);
    // At once, so that not even the first frame is empty.
    SceneLoader::Get().Step();
}

// Defined here and not in the header, where the service types are only declared: destroying a
// unique_ptr needs the complete type.
Game::~Game() = default;

void Game::PrepareMedia() {
    BuildScreenDrawList();
    Catalogue::Get().MakeAll<SoundClip>();
}

} // namespace stillpoint
