#pragma once

#include <string>

namespace stillpoint {

/// Tells the attribution service about ads and about the app's return to the foreground.
class VEvent {
public:
    static constexpr const char* AD_TYPE_REWARDED = "Rewarded";
    /// The service knows it by this spelling.
    static constexpr const char* AD_TYPE_INTERSTITAL = "Interstital";

    /// Marks every event as a debug event and logs it.
    static void SetDebug(bool isDebug);
    static void SetServerUid(const std::string& serverUid);
    static void SetDataVersion(const std::string& dataVersion);
    static void SetUserId(const std::string& userId);

    static void EventOnApplicationResume();
    static void EventAdReq(const std::string& adPlace, const std::string& adType);
    static void EventAdShow(const std::string& adPlace, const std::string& adType, const std::string& adUnitId,
                            const std::string& adNetwork, const std::string& adNetworkPlacement,
                            const std::string& revenue);
    static void EventAdDone(const std::string& adPlace, const std::string& adType, const std::string& adUnitId,
                            const std::string& adNetwork, const std::string& adNetworkPlacement,
                            const std::string& revenue);
};

} // namespace stillpoint
