#pragma once

#include <string>
#include <utility>

#include "engine/System.h"
#include "services/Service.h"

namespace stillpoint {

/// Where an installation came from.
struct AttributionRecord {
    std::string Network;
    std::string Campaign;
};

struct AttributionConfig {
    enum class EnvironmentEnum { Sandbox, Production };
    enum class LogLevelEnum { Verbose, Suppress };
    using TextHandler = std::function<void(const std::string&)>;

    std::string AppToken;
    EnvironmentEnum Environment = EnvironmentEnum::Production;
    LogLevelEnum LogLevel = LogLevelEnum::Suppress;
    TextHandler LogSink;
    /// The scene object that the handlers belong to.
    std::string ReceiverName;
    /// These four get the service's response as compact JSON.
    TextHandler EventSuccess;
    TextHandler EventFailure;
    TextHandler SessionSuccess;
    TextHandler SessionFailure;
    TextHandler DeferredDeeplink;
    std::function<void(const AttributionRecord&)> AttributionChanged;
};

struct AttributionEvent {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string Token;
    /// Keys and values, in order.
    Pairs Parameters;
};

/// Attribution and analytics.
class AttributionSdk : public Service, public System<AttributionSdk> {
public:
    /// Begins a session.
    virtual void Start(const AttributionConfig& config) = 0;
    /// May come before Start.
    virtual void Track(const AttributionEvent& event) = 0;
};

} // namespace stillpoint
