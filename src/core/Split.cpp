/*
 * Cuts a text at a separator in one pass, so that "a,,b," gives "a", "", "b" and "".
 */
#include "core/Split.h"

namespace stillpoint {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

} // namespace stillpoint
