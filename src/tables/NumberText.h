#pragma once

#include <string_view>

namespace stillpoint {

/// Reads a table's decimal text, with '.' as the decimal point whatever the device's locale.
/// Throws std::invalid_argument unless the whole text is such a number.
float ParseFloat(std::string_view text);

/// The same for a whole number.
int ParseInt(std::string_view text);

} // namespace stillpoint
