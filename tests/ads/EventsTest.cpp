/*
 * Drives the game's event and ad calls in a TestGame and compares what reaches the attribution
 * service and the log with what is expected. Calls through GameEvent end up as named entries in
 * game.Attribution->Events, and a rewarded ad adds one with its revenue and placement. All tests
 * but the one about the log call Boot; that one starts both SDKs by hand so that it can turn their
 * debug output on.
 */
#include <gmock/gmock.h>

#include "ads/AdOffers.h"
#include "ads/GameEvent.h"
#include "ads/VAdjust.h"
#include "ads/VEvent.h"
#include "ads/VMaxSdk.h"
#include "services/Settings.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;
using Pairs = AttributionEvent::Pairs;

TEST(Events, FirstTimeEventsGoOncePerInstallationAndOnlyWithAToken) {
    // The saved mark stands for a NoobGet sent earlier, so the call below must stay silent even in
    // the first run.
    TestGame game({.Saved = {{"GameEventFirst:NoobGet", -1}}, .FirstScene = ""});
    const auto sendAll = [&] {
        game.Boot();
        // A token in the settings does not make another event one that is sent.
        Settings::Get().EventTokens["NoobMove"] = "extra1";
        GameEvent::FirstStart();
        GameEvent::NoobGet();
        GameEvent::NoobMove();
        GameEvent::MainWinFirst(5);
        // Together with MainWinFirst(5) these calls may yield one MainWin_5 per run; 0 and 6 have
        // to stay silent, as has branch 2 below.
        for (const int index : {0, 5, 6}) GameEvent::MainWin(index);
        for (const int index : {1, 2}) GameEvent::BranchDie(index);
        return game.Attribution->Names();
    };
    EXPECT_THAT(sendAll(), ElementsAre("FirstStart", "MainWin_5", "BranchDie_1"));
    EXPECT_EQ(game.Attribution->Events[0].Parameters, Pairs{});
    EXPECT_EQ(game.Logged->Count("[GameEvent] eventName:"), 3);
    EXPECT_FALSE(Store::Get().Has("GameEventFirst:NoobMove"));

    // The store outlives the restart and with it the mark of FirstStart, while the level events go
    // out again.
    game.Restart();
    EXPECT_THAT(sendAll(), ElementsAre("MainWin_5", "BranchDie_1"));
}

TEST(Events, EveryAnalyticsTokenOfTheSettingsBelongsToAnEvent) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    using E = GameEvent;
    for (const auto send : {E::FirstStart, E::NoobStart, E::NoobDouble, E::NoobGet, E::UserActive, E::UserAlive})
        send();
    for (const auto send : {E::MainStartFirst, E::MainStart, E::MainDie, E::MainWin, E::MainContinue,
                            E::BranchStartFirst, E::BranchStart, E::BranchWin, E::BranchDie, E::BranchContinue}) {
        for (int index = 0; index <= 6; ++index) send(index);
    }
    for (const auto& [name, token] : Settings::Get().EventTokens) {
        // A count of 0 reveals a token that none of these calls uses, and 2 an event sent twice.
        // Names that begin with Event must not come from these calls at all.
        EXPECT_EQ(game.Attribution->Count(name), name.starts_with("Event") ? 0 : 1) << name;
    }
}

TEST(Events, AnAdEventCarriesItsParametersInOrder) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    // The first entry spells out std::pair, which gives the list its element type. 0.1 + 0.2 is
    // 0.30000000000000004 as a double and still has to read 0.3; 0.00002 takes the exponent form.
    for (const auto& [revenue, text] : {std::pair(0.0025, "0.0025"), {0.00002, "2E-05"}, {0.1 + 0.2, "0.3"}}) {
        // The index 1 below counts within this round's events, so those of the round before have
        // to go.
        game.Attribution->Events.clear();
        game.Ads->Revenue = revenue;
        TryRewardedAd("continue", {});
        game.Step(4);
        EXPECT_EQ(game.Attribution->Events.at(1).Parameters, (Pairs{{"AdPlace", "continue"},
                                                                    {"AdType", "Rewarded"},
                                                                    {"AdUnitId", *Settings::Get().RewardedAdId},
                                                                    {"Network", "Scripted"},
                                                                    {"NetworkPlacement", "slot"},
                                                                    {"Revenue", text},
                                                                    {"PlayerUid", "null"},
                                                                    {"Version", kAppVersion},
                                                                    {"ServerUid", "null"},
                                                                    {"DateVersion", "1"}}));
    }
    EXPECT_EQ(game.Logged->Count("[VEvent]") + game.Logged->Count("[VMaxSdk]"), 0);
}

TEST(Events, EvenTheMostTalkativeLogHoldsNoKeyTokenOrUnitId) {
    TestGame game({.FirstScene = ""});
    const Settings& settings = Settings::Get();
    VEvent::SetDebug(true);
    VAdjust::InitializeSdk(settings.AppToken, true);
    Vtk::VMaxSdk::Instance().InitializeSdk({settings.SdkKey, settings.InterstitialId, settings.RewardedAdId, true});
    game.Ads->InterstitialUnit.Loads = ScriptedAds::Loading::Fails;
    game.Step(2);
    TryRewardedAd("buff", {});
    GameEvent::FirstStart();
    game.Step(4);
    VEvent::SetDebug(false);

    EXPECT_EQ(game.Attribution->Events.at(0).Parameters.at(3), Pairs::value_type("Debug", "1"));
    // These lines prove that the debug output was really on; without them an empty log would pass
    // the search below.
    EXPECT_EQ(game.Logged->Count("[VEvent] [EventAdDone:] ServerUid:null"), 1);
    EXPECT_EQ(game.Logged->Count("[VMaxSdk] Invoke LoadInterstitial:10"), 1);
    EXPECT_EQ(game.Logged->Count("[VMaxSdk] RewardEvent:10 / 8 True"), 1);
    std::vector secrets = {settings.SdkKey, *settings.InterstitialId, *settings.RewardedAdId, settings.AppToken};
    for (const auto& [name, token] : settings.EventTokens) secrets.push_back(token);
    for (const std::string& secret : secrets) EXPECT_EQ(game.Logged->Count(secret), 0) << secret;
}

TEST(Events, TheAttributionServiceStartsOnceForProduction) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    // A second start with another token has to be ignored, so the token checked below is still
    // that of the settings.
    VAdjust::InitializeSdk("another", true);
    game.Step();
    ASSERT_EQ(game.Attribution->Starts.size(), 1u);
    const AttributionConfig& config = game.Attribution->Starts[0];
    EXPECT_EQ(config.AppToken, Settings::Get().AppToken);
    EXPECT_EQ(config.Environment, AttributionConfig::EnvironmentEnum::Production);
    EXPECT_EQ(config.LogLevel, AttributionConfig::LogLevelEnum::Suppress);

    config.EventFailure(R"({"retry":{}})");
    EXPECT_EQ(game.Logged->Lines.back(), R"([Attribution]: EventFailureCallback:{"retry":{}})");
}

} // namespace
} // namespace stillpoint
