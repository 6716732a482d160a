/*
 * Recognises fault lines in a log by matching each line against the patterns that were used to
 * print it. A pattern must also be listed in kAll to be found.
 */
#include "engine/FaultLines.h"

#include <algorithm>

namespace stillpoint::faults {
namespace {

constexpr std::string_view kAll[] = {kNoScene, kMissingPicture, kUnreadableSave, kUnwritableSave, kDamagedSave};
constexpr std::string_view kBlank = "{}";

/// Whether the line could have come from the pattern, with any text in place of each blank.
bool Fits(std::string_view line, std::string_view pattern) {
    const std::size_t first = pattern.find(kBlank);
    if (first == pattern.npos) return line == pattern;
    if (!line.starts_with(pattern.substr(0, first))) return false;
    line.remove_prefix(first);
    pattern.remove_prefix(first + kBlank.size());
    for (std::size_t blank; (blank = pattern.find(kBlank)) != pattern.npos;) {
        // `blank` is also the length of the fixed piece before the next blank. Taking its first
        // match leaves the longest rest, so no possible fit is missed.
        const std::size_t found = line.find(pattern.substr(0, blank));
        if (found == line.npos) return false;
        line.remove_prefix(found + blank);
        pattern.remove_prefix(blank + kBlank.size());
    }
    // The text after the last blank must end the line: for kNoScene, `Menu"` is left and ends with
    // the closing quote.
    return line.ends_with(pattern);
}

} // namespace

bool IsFaultLine(std::string_view line) {
    return std::ranges::any_of(kAll, [&](std::string_view pattern) { return Fits(line, pattern); });
}

} // namespace stillpoint::faults
