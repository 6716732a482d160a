/*
 * Checks the shipped settings for duplicate tokens, then feeds the game missing, unreadable or
 * altered settings and expects it to run on without ads and events.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ads/AdOffers.h"
#include "ads/GameEvent.h"
#include "app/SettingsFile.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

TEST(SettingsFile, TheShippedOneHasFortyDifferentTokens) {
    const auto settings = ReadSettings(AssetPath("settings.json"));
    std::set<std::string> tokens;
    for (const auto& [name, token] : settings->EventTokens) tokens.insert(token);
    EXPECT_EQ(tokens.size(), 40u);
}

TEST(SettingsFile, ABadOneGivesOneLineWithoutItsValuesAndSwitchesAdsAndEventsOff) {
    std::ifstream file(AssetPath("settings.json"));
    const std::string shipped(std::istreambuf_iterator<char>(file), {});
    const auto changed = [&](const std::string& from, const char* to) {
        // If the text is gone from the shipped file, find gives npos and replace throws, so an
        // unaltered copy can't slip in as a bad one.
        return std::string(shipped).replace(shipped.find(from), from.size(), to);
    };
    const TempFolder folder;
    // The second path is a folder, and the last file has a token one character longer, since
    // made-up replaces fake40.
    const std::string paths[] = {
        folder.PathOf("missing"),
        folder.Path(),
        folder.Write("empty", ""),
        folder.Write("list", "[]"),
        folder.Write("cut off", shipped.substr(0, 60)),
        folder.Write("no key", changed("sdkKey", "other")),
        folder.Write("number", changed("\"madeuptoken0\"", "12")),
        folder.Write("long token", changed("fake40", "made-up")),
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        TestGame game({.Ads = AdProvider::Local, .FirstScene = "", .SettingsFile = path});
        game.Boot();
        GameEvent::FirstStart();
        EXPECT_FALSE(TryRewardedAd("buff", {}));
        EXPECT_TRUE(game.Attribution->Events.empty());
        EXPECT_EQ(game.Logged->Count("The settings file"), 1);
        // The overlong token contains made-up, so this would find its value if the message quoted
        // it.
        EXPECT_EQ(game.Logged->Count("made-up"), 0);
    }
}

} // namespace
} // namespace stillpoint
