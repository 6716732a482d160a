/*
 * Reads the service keys from a JSON file and lets through only a complete, well-formed set. Parse
 * loads the file, Fill checks each value against its Form, and both report trouble by throwing
 * Malformed. ReadSettings turns that into one log line and a fresh, empty Settings, so a
 * half-filled one never reaches the caller.
 */
#include "app/SettingsFile.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace stillpoint {
namespace {

using Json = nlohmann::json;

/// Names what is wrong, never a value: those must stay out of the log.
struct Malformed {
    // Continues the log line after the path, so it starts with a verb, as in "needs appToken to be
    // 12 lower-case letters and digits".
    std::string Problem;
};

struct Form {
    std::size_t Length;
    std::string_view Letters;
    const char* Description;
};

constexpr std::string_view kTokenLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr Form kSdkKey{86, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-",
                       "letters, digits and '-'"};
constexpr Form kUnitId{16, "0123456789abcdef", "lower-case hexadecimal digits"};
constexpr Form kAppToken{12, kTokenLetters, "lower-case letters and digits"};
constexpr Form kEventToken{6, kTokenLetters, "lower-case letters and digits"};

std::string Checked(const Json& value, std::string_view name, const Form& form) {
    // A value that is no string becomes empty text, which fails the length test because no Form
    // has length 0.
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    if (text.size() != form.Length || text.find_first_not_of(form.Letters) != text.npos) {
        throw Malformed{fmt::format("needs {} to be {} {}", name, form.Length, form.Description)};
    }
    return text;
}

Json Parse(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw Malformed{"cannot be opened"};
    // With exceptions off, bad JSON gives a discarded value, which the object test below turns
    // away too.
    Json root = Json::parse(file.get(), nullptr, false);
    if (!root.is_object()) throw Malformed{"is not a JSON object"};
    return root;
}

void Fill(Settings& settings, Json root) {
    // The brackets add a null for a missing key, so an absent key fails in Checked just as a wrong
    // one does.
    settings.SdkKey = Checked(root["sdkKey"], "sdkKey", kSdkKey);
    settings.InterstitialId = Checked(root["interstitialId"], "interstitialId", kUnitId);
    settings.RewardedAdId = Checked(root["rewardedAdId"], "rewardedAdId", kUnitId);
    settings.AppToken = Checked(root["appToken"], "appToken", kAppToken);

    const Json& tokens = root["eventTokens"];
    if (!tokens.is_object()) throw Malformed{"needs eventTokens to be an object"};
    for (const auto& [name, token] : tokens.items()) {
        // An empty token switches its one event off.
        if (token != "") settings.EventTokens[name] = Checked(token, "each of eventTokens", kEventToken);
    }
}

} // namespace

std::unique_ptr<Settings> ReadSettings(const std::string& path) {
    try {
        auto settings = std::make_unique<Settings>();
        Fill(*settings, Parse(path));
        return settings;
    } catch (const Malformed& malformed) {
        Log("The settings file {} {}. Ads and events are off.", path, malformed.Problem);
        return std::make_unique<Settings>();
    }
}

} // namespace stillpoint
