#include "app/Options.h"

#include "engine/Format.h"
#include "tables/NumberText.h"

namespace stillpoint {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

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
    throw OptionError(fmt::format("--size wants WxH, each from {} to {}, such as 1280x720, not '{}'.", kShortestSide,
                                  kLongestSide, text));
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
            options.SaveFile = value();
        } else if (name == "--settings") {
            options.SettingsFile = value();
        } else if (name == "--help") {
            options.WantsHelp = true;
        } else {
            throw OptionError(fmt::format("Unknown option '{}'; see --help.", name));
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
