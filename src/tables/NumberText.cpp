/*
 * Turns a failed TryParse into an exception that quotes the offending text.
 */
#include "tables/NumberText.h"

#include <stdexcept>
#include <string>

namespace stillpoint {
namespace {

template <class Number>
Number Parse(std::string_view text) {
    if (const auto number = TryParse<Number>(text)) return *number;
    throw std::invalid_argument("Not a number: \"" + std::string(text) + '"');
}

} // namespace

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

// "1.5" throws too, since parsing stops at the point.
int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

} // namespace stillpoint
