#pragma once

#include <map>

#include "engine/scene/Ref.h"
#include "services/AdSdk.h"

namespace stillpoint {

class AdCard;
class AdDebugger;

/// Shows the game's own house ad, so that every offer works offline. The game stands still beneath it.
class LocalAds : public AdSdk {
public:
    /// Real seconds of a rewarded ad. More than the game asks for, so that its rounding cannot cost the reward.
    static constexpr float kRewardedSeconds = 9;
    /// Real seconds until an interstitial can be closed.
    static constexpr float kInterstitialSeconds = 2;

    static constexpr const char* kCardPath = "Prefabs/Ads/AdCard";
    static constexpr const char* kDebuggerPath = "Prefabs/Ads/AdDebugger";

    void Initialize() override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId) override;
    void ShowMediationDebugger() override;
    void Deliver() override;

private:
    enum class State { Idle, Loading, Ready, Showing };

    struct Unit {
        AdFormat Format = AdFormat::Interstitial;
        State Now = State::Idle;
        AdInfo Info;
        int Shown = 0;
    };

    void Display(Unit& unit);
    float CardSeconds() const;
    void Watch(float seconds);
    void CloseCard();
    std::string Report() const;

    std::map<std::string, Unit> mUnits;
    bool mInitialized = false;
    Ref<AdCard> mCard;
    Ref<AdDebugger> mDebugger;
    /// The unit on the card, and the real seconds for which it has been there.
    Unit* mShowing = nullptr;
    float mWatched = 0;
};

} // namespace stillpoint
