#include "tables/NumberText.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace stillpoint {
namespace {

template <class Number>
Number Parse(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) {
        throw std::invalid_argument("Not a number: \"" + std::string(text) + '"');
    }
    return value;
}

} // namespace

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

} // namespace stillpoint
