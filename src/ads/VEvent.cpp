/*
 * Builds analytics events about ads and the app's resume, and tracks them through the attribution
 * service. The setters fill one shared record; TrackEvent reads it at the moment of each event, so
 * a value set later does not reach events already sent. Every event passes through TrackEvent,
 * which drops it when the settings have no token for its name.
 */
#include "ads/VEvent.h"

#include "engine/Host.h"
#include "engine/Log.h"
#include "services/AttributionSdk.h"
#include "services/Settings.h"

namespace stillpoint {
namespace {

// Until its setter runs, an id is the text "null", and that text is what goes out with the event.
struct {
    bool IsDebug = false;
    std::string UserId = "null";
    std::string ServerUid = "null";
    std::string DataVersion = "null";
} common;

void _log(const char* eventName, const std::string& details) {
    if (!common.IsDebug) return;
    Log("[VEvent] [{}:] ServerUid:{} Version:{} UserId:{} DataVersion:{} {}", eventName, common.ServerUid, kAppVersion,
        common.UserId, common.DataVersion, details);
}

/// `name` is the event's name in the settings and in the log.
void TrackEvent(const char* name, AttributionEvent::Pairs parameters, const std::string& logDetails) {
    // Without a token the event is neither tracked nor logged, even in debug.
    const std::string* token = Settings::Get().TokenOf(name);
    if (!token) return;

    parameters.emplace_back("PlayerUid", common.UserId);
    if (common.IsDebug) parameters.emplace_back("Debug", "1");
    parameters.emplace_back("Version", kAppVersion);
    parameters.emplace_back("ServerUid", common.ServerUid);
    parameters.emplace_back("DateVersion", "1");
    // The pairs are moved away here, so the log line cannot be built from them afterwards; its
    // text comes as a separate argument.
    AttributionSdk::Get().Track({*token, std::move(parameters)});
    _log(name, logDetails);
}

void TrackAd(const char* name, const std::string& place, const std::string& type, const std::string& unitId,
             const std::string& network, const std::string& networkPlacement, const std::string& revenue) {
    // The unit id goes to the service, but never to the log.
    TrackEvent(name,
               {{"AdPlace", place},
                {"AdType", type},
                {"AdUnitId", unitId},
                {"Network", network},
                {"NetworkPlacement", networkPlacement},
                {"Revenue", revenue}},
               fmt::format("AdPlace:{} AdType:{} AdUnitId: AdNetwork:{} AdNetworkPlacement:{} Revenue:{}", place, type,
                           network, networkPlacement, revenue));
}

} // namespace

void VEvent::SetDebug(bool isDebug) {
    common.IsDebug = isDebug;
}

void VEvent::SetServerUid(const std::string& serverUid) {
    common.ServerUid = serverUid;
}

void VEvent::SetDataVersion(const std::string& dataVersion) {
    common.DataVersion = dataVersion;
}

void VEvent::SetUserId(const std::string& userId) {
    common.UserId = userId;
}

void VEvent::EventOnApplicationResume() {
    TrackEvent("EventOnApplicationResume", {}, "");
}

// For placement "Shop" and a rewarded ad the log details read "AdPlace:Shop AdType:Rewarded".
void VEvent::EventAdReq(const std::string& adPlace, const std::string& adType) {
    TrackEvent("EventAdReq", {{"AdPlace", adPlace}, {"AdType", adType}},
               fmt::format("AdPlace:{} AdType:{}", adPlace, adType));
}

// `revenue` is already text, so its number format is the caller's choice.
void VEvent::EventAdShow(const std::string& adPlace, const std::string& adType, const std::string& adUnitId,
                         const std::string& adNetwork, const std::string& adNetworkPlacement,
                         const std::string& revenue) {
    TrackAd("EventAdShow", adPlace, adType, adUnitId, adNetwork, adNetworkPlacement, revenue);
}

// For an interstitial, VMaxSdk sends this right after EventAdShow; for a rewarded ad, only once
// the reward is earned.
void VEvent::EventAdDone(const std::string& adPlace, const std::string& adType, const std::string& adUnitId,
                         const std::string& adNetwork, const std::string& adNetworkPlacement,
                         const std::string& revenue) {
    TrackAd("EventAdDone", adPlace, adType, adUnitId, adNetwork, adNetworkPlacement, revenue);
}

} // namespace stillpoint
