#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stillpoint {

/// The parts between separators, empty ones too; always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The number that the whole of a stored text spells, in any locale; none for a damaged text.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

} // namespace stillpoint
