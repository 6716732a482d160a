#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stillpoint {

/// The parts between separators, empty ones too; always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

} // namespace stillpoint
