/*
 * Converts between UTF-8 and code points with utf8cpp, replacing invalid bytes while decoding
 * instead of failing on them.
 */
#include "engine/ui/Utf8.h"

#include <utf8cpp/utf8.h>

namespace stillpoint {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    auto next = text.begin();
    while (next != text.end()) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::utf8to32(next, invalid, std::back_inserter(decoded));
        if (invalid == text.end()) break;
        decoded += U'?';
        // Goes on one byte later, so 'a', 0xFF, 'b' decodes to "a?b".
        next = invalid + 1;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}

} // namespace stillpoint
