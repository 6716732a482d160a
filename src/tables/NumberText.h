#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace stillpoint {

/// The number that the whole text spells, in any locale; none for any other text.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

/// Reads a table's decimal text, with '.' as the decimal point whatever the device's locale.
/// Throws std::invalid_argument unless the whole text is such a number.
float ParseFloat(std::string_view text);

/// The same for a whole number.
int ParseInt(std::string_view text);

} // namespace stillpoint
