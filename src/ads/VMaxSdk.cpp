/*
 * Sets up the ad service and keeps its two units loaded. InitializeSdk stores the configuration,
 * subscribes the handlers and starts the service; the service's answer sets mIsInitialized and
 * begins both first loads. From then on notices drive the units: a load resets the failure count,
 * a failed load schedules another try, and the handlers in VMaxSdkShowing.cpp load the next ad
 * when one closes or cannot be displayed. Both units share these handlers, which find theirs by ad
 * unit id.
 */
#include "ads/VMaxSdk.h"

#include "ads/VEvent.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"

namespace stillpoint::Vtk {
namespace {

/// Seconds of scaled time that each failed load adds to the wait before the next, and the longest such wait.
constexpr float kRetryStep = 10;
constexpr float kLongestRetry = 180;

} // namespace

VMaxSdk& VMaxSdk::Instance() {
    // Before InitializeSdk the object has no unit ids and is not initialised, so both ready checks
    // are false and callers may already ask.
    if (!_instance) _instance = Scene::Get().Create("VMaxSdk").Add<VMaxSdk>();
    return *_instance;
}

void VMaxSdk::OnStart() {
    Owner().MakePersistent();
}

void VMaxSdk::OnAppPause(bool paused) {
    if (!paused) VEvent::EventOnApplicationResume();
}

void VMaxSdk::InitializeSdk(const VMaxSdkConfig& config) {
    // The units hold references to these fields, so storing an id here is all it takes to give it
    // to its unit.
    mInterstitialId = config.InterstitialId;
    mRewardedAdId = config.RewardedAdId;
    mMinRewardTime = config.MinRewardTime;
    mRewardedAdToInterstitial = config.RewardedAdToInterstitial;
    mMaxRequestCount = config.MaxRequestCount;

    // Handlers come before Initialize, so that no notice can arrive while its handler is still
    // unset.
    Subscribe();
    SetVerboseLogging(config.VerboseLogging);
    AdSdk::Get().SdkKey = config.SdkKey;
    AdSdk::Get().Initialize();
    _log("InitializeSdk");
}

void VMaxSdk::Subscribe() {
    // Wraps a member function as a callback. The Ref is tested at each call, so a notice that
    // comes after the component is gone does nothing.
    const auto to = [self = Ref<VMaxSdk>(this)](auto handler) {
        return [self, handler](const auto&... arguments) {
            if (self) ((*self).*handler)(arguments...);
        };
    };
    AdSdk& sdk = AdSdk::Get();
    sdk.Initialized = to(&VMaxSdk::OnSdkInitialized);
    sdk.Interstitial = {
        .Loaded = to(&VMaxSdk::OnAdLoadedEvent),
        .LoadFailed = to(&VMaxSdk::OnAdLoadFailedEvent),
        .Displayed = to(&VMaxSdk::OnAdDisplayedEvent),
        .Clicked = to(&VMaxSdk::OnAdClickedEvent),
        .Hidden = to(&VMaxSdk::OnAdHiddenEvent),
        .DisplayFailed = to(&VMaxSdk::OnAdDisplayFailedEvent),
    };
    sdk.Rewarded = sdk.Interstitial;
    sdk.Rewarded.RevenuePaid = to(&VMaxSdk::OnAdRevenuePaidEvent);
    sdk.Rewarded.ReceivedReward = to(&VMaxSdk::OnAdReceivedRewardEvent);
}

void VMaxSdk::OnSdkInitialized() {
    _log("The SDK is initialised; loading ads");
    mIsInitialized = true;
    LoadInterstitial();
    LoadRewardedAd();
}

void VMaxSdk::SetVerboseLogging(bool enabled) {
    AdSdk::Get().VerboseLogging = enabled;
    mVerboseLogging = enabled;
}

void VMaxSdk::_log(const std::string& text) const {
    if (mVerboseLogging) Log("[VMaxSdk] {}", text);
}

void VMaxSdk::LogNotice(const char* handler, const AdInfo& adInfo, const std::string& more) const {
    _log(fmt::format("{}: AdInfo:[network {}, placement {}, revenue {}]{}", handler, adInfo.NetworkName,
                     adInfo.NetworkPlacement, adInfo.Revenue, more));
}

void VMaxSdk::ShowMediationDebugger() {
    AdSdk::Get().ShowMediationDebugger();
}

void VMaxSdk::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& advertisingIdentifiers) {
    AdSdk::Get().TestDeviceIds = advertisingIdentifiers;
}

void VMaxSdk::SetUsetId(const std::string& userId) {
    AdSdk::Get().UserId = userId;
}

VMaxSdk::Unit* VMaxSdk::UnitOf(const std::string& adUnitId) {
    // An id that is not set equals no string, so a unit without one is never found here.
    if (mInterstitialId == adUnitId) return &mInterstitial;
    if (mRewardedAdId == adUnitId) return &mRewarded;
    return nullptr;
}

void VMaxSdk::Load(const Unit& unit) {
    if (!unit.Id) return;
    AdSdk::Get().Load(unit.Format, *unit.Id);
    _log(fmt::format("Load{}:", unit.Name));
}

void VMaxSdk::OnAdLoadedEvent(const AdInfo& adInfo) {
    LogNotice("OnAdLoadedEvent", adInfo);
    if (Unit* unit = UnitOf(adInfo.AdUnitId)) unit->RetryAttempt = 0;
}

void VMaxSdk::OnAdLoadFailedEvent(const std::string& adUnitId, const std::string& errorInfo) {
    _log("OnAdLoadFailedEvent: ErrorInfo:" + errorInfo);
    Unit* unit = UnitOf(adUnitId);
    if (!unit) return;

    const int failures = ++unit->RetryAttempt;
    // With a limit of 30, the 29th failure in a row still schedules a load and the 30th does not.
    if (failures >= mMaxRequestCount) return _log(fmt::format("Load{} Max Count:{}", unit->Name, failures));
    // The 1st failure waits 10 seconds, the 5th 50, and from the 18th on the wait stays at 180.
    const float delay = std::min(static_cast<float>(failures) * kRetryStep, kLongestRetry);
    _log(fmt::format("Invoke Load{}:{}", unit->Name, delay));
    CallLater(delay, unit->Load);
}

bool VMaxSdk::IsLoaded(const Unit& unit) {
    return unit.Id && AdSdk::Get().IsReady(*unit.Id);
}

bool VMaxSdk::IsInterstitialReady() const {
    return mIsInitialized && IsLoaded(mInterstitial);
}

bool VMaxSdk::IsRewardedAdReady() const {
    return mIsInitialized && (IsLoaded(mRewarded) || (mRewardedAdToInterstitial && IsLoaded(mInterstitial)));
}

} // namespace stillpoint::Vtk
