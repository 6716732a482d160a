/*
 * Offers an ad at a named placement. Both functions pass the request to VEvent before asking
 * whether an ad is ready, so requests that show nothing are reported too; a false result means
 * that no callback will run.
 */
#include "ads/AdOffers.h"

#include "ads/VEvent.h"
#include "ads/VMaxSdk.h"

namespace stillpoint {

bool TryRewardedAd(const std::string& placement, std::function<void()> onEarned, std::function<void()> onClose,
                   std::function<void()> onMissed) {
    VEvent::EventAdReq(placement, VEvent::AD_TYPE_REWARDED);
    Vtk::VMaxSdk& ads = Vtk::VMaxSdk::Instance();
    if (!ads.IsRewardedAdReady()) return false;
    const auto onRewarded = [onEarned = std::move(onEarned), onMissed = std::move(onMissed)](bool isReward) {
        const std::function<void()>& then = isReward ? onEarned : onMissed;
        // Calling an empty std::function throws, and either callback may be left out.
        if (then) then();
    };
    ads.ShowRewardedAd(placement, onRewarded, std::move(onClose));
    return true;
}

bool OfferInterstitial(const std::string& placement, std::function<void()> onClose) {
    VEvent::EventAdReq(placement, VEvent::AD_TYPE_INTERSTITAL);
    Vtk::VMaxSdk& ads = Vtk::VMaxSdk::Instance();
    if (!ads.IsInterstitialReady()) return false;
    ads.ShowInterstitial(placement, std::move(onClose));
    return true;
}

} // namespace stillpoint
