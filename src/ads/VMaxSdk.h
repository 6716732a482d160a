#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/AdSdk.h"

namespace stillpoint::Vtk {

/// The outcome of a rewarded offer: true when the reward is earned.
using OnRewarded = std::function<void(bool isReward)>;
using OnClosed = std::function<void()>;

struct VMaxSdkConfig {
    std::string SdkKey;
    /// A unit without an id is never loaded.
    std::optional<std::string> InterstitialId;
    std::optional<std::string> RewardedAdId;
    bool VerboseLogging = false;
    /// Whole seconds between a show and its reward notice that earn the reward.
    int MinRewardTime = 8;
    /// A loaded interstitial may take the place of a missing rewarded ad.
    bool RewardedAdToInterstitial = true;
    /// Failed loads in a row at which a unit is given up for the run.
    int MaxRequestCount = 30;
};

/// Keeps one interstitial and one rewarded unit loaded, shows them and reports the outcome.
class VMaxSdk : public Component {
public:
    /// Makes its persistent object on first use.
    static VMaxSdk& Instance();

    void InitializeSdk(const VMaxSdkConfig& config);
    bool IsInitialized() const { return mIsInitialized; }

    bool IsInterstitialReady() const;
    /// Also true when the interstitial can stand in.
    bool IsRewardedAdReady() const;
    /// `displayId` is the placement. Each callback may be empty, and is called at most once.
    void ShowInterstitial(const std::string& displayId, OnClosed onClose);
    void ShowRewardedAd(const std::string& displayId, OnRewarded onRewarded, OnClosed onClose);

    void ShowMediationDebugger();
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& advertisingIdentifiers);
    void SetUsetId(const std::string& userId);

    void OnStart() override;
    void OnAppPause(bool paused) override;

private:
    /// Gathers the fields of one unit, so that what both units do is written once.
    struct Unit {
        /// The unit's word in the log, which never holds its id.
        const char* Name;
        AdFormat Format;
        void (VMaxSdk::*Load)();
        const std::optional<std::string>& Id;
        int& RetryAttempt;
        std::string& DisplayId;
        OnClosed& Closed;
    };

    static inline Ref<VMaxSdk> _instance;

    /// Unix time, to the nearest second.
    static std::int64_t GetTimeStamp();

    void Subscribe();
    void SetVerboseLogging(bool enabled);
    void _log(const std::string& text) const;
    void LogNotice(const char* handler, const AdInfo& adInfo, const std::string& more = "") const;
    /// Null for the id of neither unit.
    Unit* UnitOf(const std::string& adUnitId);

    void LoadInterstitial() { Load(mInterstitial); }
    void LoadRewardedAd() { Load(mRewarded); }
    void Load(const Unit& unit);
    static bool IsLoaded(const Unit& unit);
    void Show(Unit& unit, const std::string& displayId, OnClosed onClose);

    void OnSdkInitialized();
    void OnAdLoadedEvent(const AdInfo& adInfo);
    void OnAdLoadFailedEvent(const std::string& adUnitId, const std::string& errorInfo);
    void OnAdDisplayedEvent(const AdInfo& adInfo);
    void OnAdClickedEvent(const AdInfo& adInfo);
    void OnAdHiddenEvent(const AdInfo& adInfo);
    void OnAdDisplayFailedEvent(const AdInfo& adInfo, const std::string& errorInfo);
    void OnAdRevenuePaidEvent(const AdInfo& adInfo);
    void OnAdReceivedRewardEvent(const AdInfo& adInfo, const std::string& reward);

    std::optional<std::string> mInterstitialId;
    std::optional<std::string> mRewardedAdId;
    /// Failed loads in a row.
    int mInterstitialRetryAttempt = 0;
    int mRewardedAdRetryAttempt = 0;
    /// The placement and the callbacks of each unit's last show.
    std::string mInterstitialDisplayId;
    std::string mRewardedAdDisplayId;
    OnClosed mOnInterstitialClosed;
    OnClosed mOnRewardedAdClosed;
    OnRewarded mOnRewarded;
    /// Unix seconds of the last rewarded show.
    std::int64_t mTimeStamp = 0;
    int mMinRewardTime = 0;
    int mMaxRequestCount = 30;
    bool mRewardedAdToInterstitial = true;
    bool mVerboseLogging = false;
    bool mIsInitialized = false;

    Unit mInterstitial{"Interstitial",       AdFormat::Interstitial,    &VMaxSdk::LoadInterstitial,
                       mInterstitialId,      mInterstitialRetryAttempt, mInterstitialDisplayId,
                       mOnInterstitialClosed};
    Unit mRewarded{"RewardedAd",       AdFormat::Rewarded,      &VMaxSdk::LoadRewardedAd,
                   mRewardedAdId,      mRewardedAdRetryAttempt, mRewardedAdDisplayId,
                   mOnRewardedAdClosed};
};

} // namespace stillpoint::Vtk
