#include "ads/VAdjust.h"

#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "services/AttributionSdk.h"

namespace stillpoint {
namespace {

void LogTagged(std::string_view label, std::string_view text) {
    Log("[Attribution]: {}{}", label, text);
}

AttributionConfig::TextHandler LogAs(const char* label) {
    return [label](const std::string& text) { LogTagged(label, text); };
}

} // namespace

void VAdjust::InitializeSdk(const std::string& appToken, bool debug) {
    if (sInstance) return;
    sInstance = Scene::Get().Create("VAdjust").Add<VAdjust>();
    sInstance->mAppToken = appToken;
    sInstance->mDebug = debug;
}

void VAdjust::OnStart() {
    using enum AttributionConfig::EnvironmentEnum;
    using enum AttributionConfig::LogLevelEnum;

    Owner().MakePersistent();
    AttributionSdk::Get().Start({
        .AppToken = mAppToken,
        .Environment = mDebug ? Sandbox : Production,
        .LogLevel = mDebug ? Verbose : Suppress,
        .LogSink = LogAs(""),
        .ReceiverName = Owner().Name,
        .EventSuccess = LogAs("EventSuccessCallback:"),
        .EventFailure = LogAs("EventFailureCallback:"),
        .SessionSuccess = LogAs("SessionSuccessCallback:"),
        .SessionFailure = LogAs("SessionFailureCallback:"),
        .DeferredDeeplink = LogAs("DeferredDeeplinkCallback:"),
        .AttributionChanged =
            [](const AttributionRecord&) { LogTagged("AttributionChangedCallback:", "AttributionRecord"); },
    });
    LogTagged("InitializeSdk:", Owner().Name);
}

} // namespace stillpoint
