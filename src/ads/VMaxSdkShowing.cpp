/*
 * Shows the loaded ads and turns the service's notices into callbacks and events. Show stores the
 * placement and the close callback in the unit, and the handlers read them back when their notices
 * come. The close callback runs on the hidden notice and the reward callback on the reward notice,
 * and neither waits for the other.
 */
#include <utility>

#include "ads/VEvent.h"
#include "ads/VMaxSdk.h"
#include "engine/Format.h"
#include "engine/Host.h"
#include "services/FlagText.h"

namespace stillpoint::Vtk {
namespace {

/// `send` is VEvent::EventAdShow or VEvent::EventAdDone.
void SendAdEvent(decltype(VEvent::EventAdShow)& send, const std::string& placement, AdFormat format, const AdInfo& ad) {
    const char* adType = format == AdFormat::Rewarded ? VEvent::AD_TYPE_REWARDED : VEvent::AD_TYPE_INTERSTITAL;
    // Up to 15 significant digits without trailing zeros: 0.0125 stays "0.0125", and 0.00001
    // becomes "1E-05".
    send(placement, adType, ad.AdUnitId, ad.NetworkName, ad.NetworkPlacement, fmt::format("{:.15G}", ad.Revenue));
}

} // namespace

std::int64_t VMaxSdk::GetTimeStamp() {
    return Host::Get().TimeStamp();
}

void VMaxSdk::ShowRewardedAd(const std::string& displayId, OnRewarded onRewarded, OnClosed onClose) {
    if (IsLoaded(mRewarded)) {
        mTimeStamp = GetTimeStamp();
        mOnRewarded = std::move(onRewarded);
        Show(mRewarded, displayId, std::move(onClose));
    } else if (mRewardedAdToInterstitial) {
        ShowInterstitial(displayId, [onRewarded, onClose] {
            Notify(onRewarded, true);
            Notify(onClose);
        });
    }
}

void VMaxSdk::ShowInterstitial(const std::string& displayId, OnClosed onClose) {
    // When nothing is loaded, `onClose` is dropped and never runs, so callers ask
    // IsInterstitialReady first.
    if (IsLoaded(mInterstitial)) Show(mInterstitial, displayId, std::move(onClose));
}

void VMaxSdk::Show(Unit& unit, const std::string& displayId, OnClosed onClose) {
    _log(fmt::format("Show{}:", unit.Name));
    // Both slots are filled before the ad starts, because the notices that follow read them. The
    // id below is used unchecked: both callers have tested IsLoaded, which is false without one.
    unit.DisplayId = displayId;
    unit.Closed = std::move(onClose);
    AdSdk::Get().Show(*unit.Id);
}

void VMaxSdk::OnAdDisplayedEvent(const AdInfo& adInfo) {
    LogNotice("OnAdDisplayedEvent", adInfo);
    const Unit* unit = UnitOf(adInfo.AdUnitId);
    if (!unit) return;
    SendAdEvent(VEvent::EventAdShow, unit->DisplayId, unit->Format, adInfo);
    // An interstitial has no reward to wait for, so it counts as done once displayed.
    if (unit == &mInterstitial) SendAdEvent(VEvent::EventAdDone, unit->DisplayId, unit->Format, adInfo);
}

void VMaxSdk::OnAdClickedEvent(const AdInfo& adInfo) {
    LogNotice("OnAdClickedEvent", adInfo);
}

void VMaxSdk::OnAdRevenuePaidEvent(const AdInfo& adInfo) {
    LogNotice("OnAdRevenuePaidEvent", adInfo);
}

void VMaxSdk::OnAdHiddenEvent(const AdInfo& adInfo) {
    LogNotice("OnAdHiddenEvent", adInfo);
    Unit* unit = UnitOf(adInfo.AdUnitId);
    if (!unit) return;
    Load(*unit);
    // Taken out first: the callback may start another show, which needs the slot.
    // The reward callback stays, since its notice may still come.
    Notify(std::exchange(unit->Closed, nullptr));
}

void VMaxSdk::OnAdDisplayFailedEvent(const AdInfo& adInfo, const std::string& errorInfo) {
    LogNotice("OnAdDisplayFailedEvent", adInfo, " ErrorInfo:" + errorInfo);
    if (const Unit* unit = UnitOf(adInfo.AdUnitId)) Load(*unit);
}

void VMaxSdk::OnAdReceivedRewardEvent(const AdInfo& adInfo, const std::string& reward) {
    LogNotice("OnAdReceivedRewardEvent", adInfo, " Reward:" + reward);
    if (UnitOf(adInfo.AdUnitId) != &mRewarded) return;

    const std::int64_t elapsed = GetTimeStamp() - mTimeStamp;
    // With a minimum of 8, a show at second 1000 earns the reward at 1008 but not at 1007.
    const bool isReward = elapsed >= mMinRewardTime;
    _log(fmt::format("RewardEvent:{} / {} {}", elapsed, mMinRewardTime, FlagText(isReward)));
    // Empty once a notice has used it, so a second notice for the same show neither pays nor
    // reports again.
    if (!mOnRewarded) return;

    // Both are taken first: the callback may start another show, which overwrites them.
    const std::string placement = mRewardedAdDisplayId;
    std::exchange(mOnRewarded, nullptr)(isReward);
    if (isReward) SendAdEvent(VEvent::EventAdDone, placement, AdFormat::Rewarded, adInfo);
}

} // namespace stillpoint::Vtk
