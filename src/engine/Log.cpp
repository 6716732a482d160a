/*
 * Sends each log line to the newest living LogCapture, or to stderr when there is none. Captures
 * nest through mOuter, so they must be destroyed in reverse order of their making.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace stillpoint {
namespace {

LogCapture* activeCapture = nullptr;

void WriteToStderr(std::string_view line) {
    // A string_view need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

void LogLine(std::string_view line) {
    if (activeCapture) {
        activeCapture->Lines.emplace_back(line);
    } else {
        WriteToStderr(line);
    }
}

void Fail(std::string_view message) {
    // Goes past any capture, whose lines would be lost in the abort.
    WriteToStderr(message);
    std::abort();
}

LogCapture::LogCapture() : mOuter(std::exchange(activeCapture, this)) {}

LogCapture::~LogCapture() {
    activeCapture = mOuter;
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(Lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

} // namespace stillpoint
