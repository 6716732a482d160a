#pragma once

#include <map>

#include "services/AdSdk.h"
#include "support/TestEngine.h"

namespace stillpoint {

/// An ad provider that does what the test says. It has no screen: an ad covers the game for one frame, in which the
/// wall clock jumps by WatchSeconds. Three frames after an offer the ad is over and its unit loaded again.
class ScriptedAds : public AdSdk {
public:
    enum class Loading { Succeeds, Fails, NeverAnswers };
    /// RewardNeverHidden reports the reward and leaves the game, but never tells that the ad was hidden.
    enum class Showing { RewardThenHidden, HiddenThenReward, RewardNeverHidden, ClosedEarly, DisplayFails };

    struct Unit {
        Loading Loads = Loading::Succeeds;
        Showing Shows = Showing::RewardThenHidden;
        bool Ready = false;
        int LoadCount = 0;
        int ShowCount = 0;
    };

    explicit ScriptedAds(TestHost& device) : mDevice(device) {}

    Unit InterstitialUnit;
    Unit RewardedUnit;
    double WatchSeconds = 10;
    double Revenue = 0.0025;
    int DebuggerCount = 0;

    /// Drops both loaded ads and fails every load from now on.
    void NoFill();

    void Initialize() override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId) override;
    void ShowMediationDebugger() override { ++DebuggerCount; }

private:
    Unit& UnitOf(AdFormat format) { return format == AdFormat::Rewarded ? RewardedUnit : InterstitialUnit; }
    AdInfo InfoOf(const std::string& adUnitId) const { return {adUnitId, "Scripted", "slot", Revenue}; }
    void Finish(AdFormat format, Showing showing, const AdInfo& info);

    TestHost& mDevice;
    std::map<std::string, AdFormat> mFormats;
};

} // namespace stillpoint
