#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stillpoint::playtest {

/// The command line after the command's name.
struct Options {
    /// `--seed N`
    unsigned Seed = 1;
    /// `--frames N`; each command has its own default.
    std::optional<int> Frames;
    /// `--size WxH`
    int Width = 1280;
    int Height = 720;
    /// What is not an option, in order.
    std::vector<std::string> Arguments;
};

/// Throws std::invalid_argument for an unknown option or a missing or unusable value.
Options ParseOptions(std::span<const std::string_view> words);

} // namespace stillpoint::playtest
