#pragma once

#include "services/AttributionSdk.h"

namespace stillpoint {

/// An attribution provider that keeps what it is given, in order.
class RecordingAttribution : public AttributionSdk {
public:
    std::vector<AttributionConfig> Starts;
    std::vector<AttributionEvent> Events;

    void Start(const AttributionConfig& config) override { Starts.push_back(config); }
    void Track(const AttributionEvent& event) override { Events.push_back(event); }

    /// The events by the names that their tokens have in the settings. An ad event is followed by its placement and
    /// type, as in "EventAdReq buff Rewarded".
    std::vector<std::string> Names() const;
    int Count(const std::string& name) const;
};

} // namespace stillpoint
