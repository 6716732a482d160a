#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Format.h"

namespace stillpoint {

/// Writes one line of the debug log, which goes to stderr.
void LogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Reports a broken rule of the program itself and stops it, in every build.
[[noreturn]] void Fail(std::string_view message);

/// While one of these lives, the log collects in it and stays off stderr.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many of the lines contain `text`.
    int Count(std::string_view text) const;

    std::vector<std::string> Lines;

private:
    LogCapture* mOuter;
};

} // namespace stillpoint
