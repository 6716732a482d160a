#include "app/Options.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/Format.h"
#include "tables/NumberText.h"

namespace stillpoint {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;
/// Enough to recognise a mistyped word; the rest of a long one is only counted.
constexpr std::size_t kShownLetters = 80;

/// The length of the UTF-8 letter at the start of `text`, when it is well formed and a terminal shows it as it is;
/// else 0. Control codes, the C1 range among them, count as not shown.
std::size_t ShownLetterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F) return 1;
    const std::size_t length = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || text.size() < length) return 0;
    char32_t letter = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        letter = letter << 6 | (byte(i) & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0xA0, 0x800, 0x10000};
    const bool surrogate = letter >= 0xD800 && letter < 0xE000;
    return letter >= kSmallest[length] && letter <= 0x10FFFF && !surrogate ? length : 0;
}

/// A word as given, quoted, in one short line that the terminal cannot take for codes of its own.
std::string Shown(std::string_view word) {
    std::string shown = "'";
    std::size_t at = 0;
    for (std::size_t letters = 0; at < word.size() && letters < kShownLetters; ++letters) {
        const std::size_t length = ShownLetterLength(word.substr(at));
        if (length == 0) {
            shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(word[at]));
        } else {
            // So that \x1B always means the code and never the four letters.
            shown += word[at] == '\\' ? std::string_view("\\\\") : word.substr(at, length);
        }
        at += std::max<std::size_t>(length, 1);
    }
    if (at == word.size()) return shown + "'";
    return fmt::format("{}…' ({} bytes)", shown, word.size());
}

bool ParseSide(std::string_view text, int& side) {
    side = TryParse<int>(text).value_or(0);
    return side >= kShortestSide && side <= kLongestSide;
}

void ParseSize(std::string_view text, Options& options) {
    const std::size_t cross = text.find('x');
    if (cross != text.npos && ParseSide(text.substr(0, cross), options.Width) &&
        ParseSide(text.substr(cross + 1), options.Height)) {
        return;
    }
    throw OptionError(fmt::format("--size wants WxH, each from {} to {}, such as 1280x720, not {}.", kShortestSide,
                                  kLongestSide, Shown(text)));
}

/// Reading a named pipe or a device would wait for ever, or read what was never a file.
std::string FileOrNothing(std::string_view option, std::string_view path) {
    std::string file(path);
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return file;
    const char* kind = S_ISDIR(status.st_mode)    ? "a folder"
                       : S_ISFIFO(status.st_mode) ? "a named pipe"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                                                  : "a device";
    throw OptionError(fmt::format("{} wants a file, and {} is {}.", option, Shown(path), kind));
}

} // namespace

Options Options::Parse(std::span<const std::string_view> words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view name = words[i];
        const auto value = [&] {
            if (++i == words.size() || words[i].empty() || words[i].starts_with("--")) {
                throw OptionError(fmt::format("{} needs a value; see --help.", name));
            }
            return words[i];
        };
        if (name == "--size") {
            ParseSize(value(), options);
        } else if (name == "--save") {
            options.SaveFile = FileOrNothing(name, value());
        } else if (name == "--settings") {
            options.SettingsFile = FileOrNothing(name, value());
        } else if (name == "--help") {
            options.WantsHelp = true;
        } else {
            throw OptionError(fmt::format("Unknown option {}; see --help.", Shown(name)));
        }
    }
    return options;
}

const char* Options::Help() {
    return R"(Stillpoint: stand still, and so does the town.

Usage: stillpoint [options]

  --size WxH        the window's size in pixels (default 1280x720)
  --save FILE       where progress is kept (default ~/.local/share/stillpoint/save.db)
  --settings FILE   settings to use in place of assets/settings.json
  --help            show this text
)";
}

} // namespace stillpoint
