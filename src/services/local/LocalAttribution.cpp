/*
 * Answers the session and each tracked event with a posted success, holding back the events'
 * answers until Start has stored a config.
 */
#include "services/local/LocalAttribution.h"

namespace stillpoint {

void LocalAttribution::Start(const AttributionConfig& config) {
    if (config.AppToken.empty()) return;
    mConfig = config;
    LogVerbose("Session started");
    Post([this] { Notify(mConfig->SessionSuccess, R"({"message":"Session tracked"})"); });
    AnswerEvents();
}

void LocalAttribution::Track(const AttributionEvent&) {
    ++mUnanswered;
    if (mConfig) AnswerEvents();
}

// Needs mConfig to be set. Three events tracked before Start give three successes, queued behind
// the session's own.
void LocalAttribution::AnswerEvents() {
    for (; mUnanswered > 0; --mUnanswered) {
        LogVerbose("Event received");
        Post([this] { Notify(mConfig->EventSuccess, R"({"message":"Event tracked"})"); });
    }
}

void LocalAttribution::LogVerbose(const std::string& message) const {
    if (mConfig->LogLevel == AttributionConfig::LogLevelEnum::Verbose) Notify(mConfig->LogSink, message);
}

} // namespace stillpoint
