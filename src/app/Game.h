#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace stillpoint {

class AdSdk;
class AttributionSdk;
struct Settings;
class SocialSdk;

struct GameSetup {
    std::uint64_t Seed = 1;
    std::string SaveFile = ":memory:";
    /// Empty for the shipped assets/settings.json.
    std::string SettingsFile;
    /// Empty to begin with an empty scene.
    std::string FirstScene = "Menu";
    /// Providers that outlive the game; null for the local ones.
    AdSdk* Ads = nullptr;
    AttributionSdk* Attribution = nullptr;
};

/// The whole game short of a window: engine, content, settings and services. It needs a Host that outlives it.
class Game {
public:
    explicit Game(const GameSetup& setup);
    ~Game();

    /// Paints the first scene's pictures and makes every sound, so that no frame need wait for them. Like the
    /// constructor it needs no window, and may run on another thread while that opens.
    static void PrepareMedia();

    /// `present` is called where the finished frame may be drawn and heard.
    void RunFrame(float realSeconds, const std::function<void()>& present = {}) {
        mEngine.RunFrame(realSeconds, present);
    }

private:
    std::unique_ptr<Settings> mSettings;
    std::unique_ptr<AdSdk> mLocalAds;
    std::unique_ptr<AttributionSdk> mLocalAttribution;
    std::unique_ptr<SocialSdk> mSocial;
    Engine mEngine;
};

} // namespace stillpoint
