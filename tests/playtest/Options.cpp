/*
 * Turns command-line words into Options: a word that starts with "--" takes the next word as its
 * value, and other words are kept as arguments in their order. Options that are not given keep
 * their defaults, and of a repeated one the last value holds.
 */
#include "playtest/Options.h"

#include <stdexcept>

#include "tables/NumberText.h"

namespace stillpoint::playtest {
namespace {

int ParsePositive(std::string_view text) {
    const int number = ParseInt(text);
    if (number <= 0) {
        throw std::invalid_argument("Not a positive number: " + std::string(text));
    }
    return number;
}

void SetOption(Options& options, std::string_view name, std::string_view value) {
    if (name == "--seed") {
        // Does not go through ParsePositive(), so 0 is accepted as a seed.
        options.Seed = static_cast<unsigned>(ParseInt(value));
    } else if (name == "--frames") {
        options.Frames = ParsePositive(value);
    } else if (name == "--size") {
        // Splits at the first x: 1280x720 gives 1280 and 720.
        const std::size_t cross = value.find('x');
        if (cross == std::string_view::npos) {
            throw std::invalid_argument("--size takes WxH, such as 1280x720");
        }
        options.Width = ParsePositive(value.substr(0, cross));
        options.Height = ParsePositive(value.substr(cross + 1));
    } else {
        throw std::invalid_argument("Unknown option " + std::string(name));
    }
}

} // namespace

Options ParseOptions(std::span<const std::string_view> words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (!word.starts_with("--")) {
            options.Arguments.emplace_back(word);
        } else if (++i < words.size()) {
            // The ++i above has already moved on to the value, so the loop does not read it as a
            // word of its own. A value may itself start with "--": after --seed, the word --frames
            // is parsed as a number.
            SetOption(options, word, words[i]);
        } else {
            throw std::invalid_argument(std::string(word) + " needs a value");
        }
    }
    return options;
}

} // namespace stillpoint::playtest
