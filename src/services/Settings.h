#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/System.h"

namespace stillpoint {

/// What the outside services know the game by. None of it may reach the log. Left empty, ads and events are off.
struct Settings : System<Settings> {
    std::string SdkKey;
    std::optional<std::string> InterstitialId;
    std::optional<std::string> RewardedAdId;
    std::string AppToken;
    /// By event name. An event without a token is not sent.
    std::map<std::string, std::string> EventTokens;

    /// Null for a name without a token.
    const std::string* TokenOf(const std::string& eventName) const {
        const auto entry = EventTokens.find(eventName);
        return entry == EventTokens.end() ? nullptr : &entry->second;
    }
};

} // namespace stillpoint
