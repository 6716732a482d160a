#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace stillpoint {

/// The text is one line for the player.
class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    int Width = 1280;
    int Height = 720;
    /// Empty for the save in the user's data folder.
    std::string SaveFile;
    /// Empty for the shipped settings.
    std::string SettingsFile;
    bool WantsHelp = false;

    /// From the words after the program's name. Throws an OptionError.
    static Options Parse(std::span<const std::string_view> words);
    static const char* Help();
};

} // namespace stillpoint
