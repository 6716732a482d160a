#pragma once

namespace stillpoint {

/// A flag as the log spells it.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace stillpoint
