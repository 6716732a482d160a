#pragma once

#include <functional>
#include <string>

namespace stillpoint {

/// Counts the request and, when an ad is ready, shows it and returns true. `onEarned` runs for an earned reward and
/// `onMissed` for one watched too briefly, `onClose` when the ad closes, in either order; after a failed display none
/// does. GameGlobal::OfferRewardedAd adds the tip for an ad that is not ready.
bool TryRewardedAd(const std::string& placement, std::function<void()> onEarned, std::function<void()> onClose = {},
                   std::function<void()> onMissed = {});

/// Counts the request and, when an interstitial is ready, shows it and returns true.
bool OfferInterstitial(const std::string& placement, std::function<void()> onClose = {});

} // namespace stillpoint
