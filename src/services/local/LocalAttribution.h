#pragma once

#include <optional>

#include "services/AttributionSdk.h"

namespace stillpoint {

/// Accepts the session and its events, and sends them nowhere.
class LocalAttribution : public AttributionSdk {
public:
    void Start(const AttributionConfig& config) override;
    void Track(const AttributionEvent& event) override;

private:
    void AnswerEvents();
    void LogVerbose(const std::string& message) const;

    /// Set while a session runs.
    std::optional<AttributionConfig> mConfig;
    int mUnanswered = 0;
};

} // namespace stillpoint
