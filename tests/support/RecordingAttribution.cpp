/*
 * Turns recorded events back into readable text, so that tests can compare them with plain
 * strings.
 */
#include "support/RecordingAttribution.h"

#include <algorithm>

#include "services/Settings.h"

namespace stillpoint {

std::vector<std::string> RecordingAttribution::Names() const {
    std::vector<std::string> names;
    for (const AttributionEvent& event : Events) {
        std::string& name = names.emplace_back();
        // An event whose token matches no setting gets an empty name, and names that share a token
        // run together.
        for (const auto& [candidate, token] : Settings::Get().EventTokens) {
            if (token == event.Token) name += candidate;
        }
        for (const auto& [key, value] : event.Parameters) {
            if (key == "AdPlace" || key == "AdType") name += ' ' + value;
        }
    }
    return names;
}

int RecordingAttribution::Count(const std::string& name) const {
    return static_cast<int>(std::ranges::count(Names(), name));
}

} // namespace stillpoint
