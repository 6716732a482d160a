#pragma once

#include <cstdint>

#include "engine/store/Store.h"
#include "tables/NumberText.h"

namespace stillpoint {

/// A Unix time, which the store keeps as text. A missing or damaged one reads as 0.
inline std::int64_t ReadStoredTime(const std::string& key) {
    return TryParse<std::int64_t>(Store::Get().GetString(key)).value_or(0);
}

inline void WriteStoredTime(const std::string& key, std::int64_t time) {
    Store::Get().SetString(key, std::to_string(time));
}

} // namespace stillpoint
