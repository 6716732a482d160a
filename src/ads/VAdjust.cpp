/*
 * Starts the attribution service from a scene object and writes its notices to the log.
 * InitializeSdk makes the object and stores the token and the debug flag; OnStart reads both to
 * fill in the configuration. The callbacks are free functions that hold no state and do nothing
 * but log.
 */
#include "ads/VAdjust.h"

#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "services/AttributionSdk.h"

namespace stillpoint {
namespace {

void LogTagged(std::string_view label, std::string_view text) {
    Log("[Attribution]: {}{}", label, text);
}

void EventSuccessCallback(const std::string& eventSuccessData) {
    LogTagged("EventSuccessCallback:", eventSuccessData);
}

void EventFailureCallback(const std::string& eventFailureData) {
    LogTagged("EventFailureCallback:", eventFailureData);
}

void SessionSuccessCallback(const std::string& sessionSuccessData) {
    LogTagged("SessionSuccessCallback:", sessionSuccessData);
}

void SessionFailureCallback(const std::string& sessionFailureData) {
    LogTagged("SessionFailureCallback:", sessionFailureData);
}

void DeferredDeeplinkCallback(const std::string& deeplinkURL) {
    LogTagged("DeferredDeeplinkCallback:", deeplinkURL);
}

// Only a fixed word is logged; the record's contents stay out of the log.
void AttributionChangedCallback(const AttributionRecord& /*attributionData*/) {
    LogTagged("AttributionChangedCallback:", "AttributionRecord");
}

} // namespace

void VAdjust::InitializeSdk(const std::string& appToken, bool debug) {
    if (sInstance) return;
    sInstance = Scene::Get().Create("VAdjust").Add<VAdjust>();
    // Both fields must be set before OnStart runs, since the service's configuration is read from
    // them just once.
    sInstance->mAppToken = appToken;
    sInstance->mDebug = debug;
}

void VAdjust::OnStart() {
    using enum AttributionConfig::EnvironmentEnum;
    using enum AttributionConfig::LogLevelEnum;

    Owner().MakePersistent();
    // One flag picks two settings together: debug gives Sandbox with Verbose, otherwise Production
    // with Suppress.
    AttributionSdk::Get().Start({
        .AppToken = mAppToken,
        .Environment = mDebug ? Sandbox : Production,
        .LogLevel = mDebug ? Verbose : Suppress,
        .LogSink = [](const std::string& message) { LogTagged("", message); },
        .ReceiverName = Owner().Name,
        .EventSuccess = EventSuccessCallback,
        .EventFailure = EventFailureCallback,
        .SessionSuccess = SessionSuccessCallback,
        .SessionFailure = SessionFailureCallback,
        .DeferredDeeplink = DeferredDeeplinkCallback,
        .AttributionChanged = AttributionChangedCallback,
    });
    LogTagged("InitializeSdk:", Owner().Name);
}

} // namespace stillpoint
