#pragma once

#include <string>

#include "engine/System.h"
#include "services/Service.h"

namespace stillpoint {

enum class AdFormat { Interstitial, Rewarded };

struct AdInfo {
    std::string AdUnitId;
    std::string NetworkName;
    std::string NetworkPlacement;
    double Revenue = 0;
};

/// The handlers of one format's notices.
struct AdNotices {
    std::function<void(const AdInfo&)> Loaded;
    std::function<void(const std::string& adUnitId, const std::string& error)> LoadFailed;
    std::function<void(const AdInfo&)> Displayed;
    std::function<void(const AdInfo&)> Clicked;
    std::function<void(const AdInfo&)> Hidden;
    std::function<void(const AdInfo&, const std::string& error)> DisplayFailed;
    std::function<void(const AdInfo&)> RevenuePaid;
    /// Before or after Hidden, or not at all.
    std::function<void(const AdInfo&, const std::string& reward)> ReceivedReward;
};

/// Ad mediation: loads and shows the ads of a unit.
class AdSdk : public Service, public System<AdSdk> {
public:
    std::function<void()> Initialized;
    AdNotices Interstitial;
    AdNotices Rewarded;

    std::string SdkKey;
    bool VerboseLogging = false;
    std::string UserId;
    std::vector<std::string> TestDeviceIds;

    virtual void Initialize() = 0;
    /// Answered by Loaded or LoadFailed.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    /// An ad of the unit is loaded and not yet shown.
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    /// Answered by Displayed and later Hidden, or by DisplayFailed.
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void ShowMediationDebugger() = 0;

    AdNotices& NoticesOf(AdFormat format) { return format == AdFormat::Rewarded ? Rewarded : Interstitial; }
};

} // namespace stillpoint
