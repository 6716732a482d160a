/*
 * Drives the game's ad offers against scripted ads and checks three things: which callbacks the
 * caller hears, which ad events are sent and when units are loaded again. Most tests script a
 * unit, boot the game, make an offer and step it until the outcome is in. The callbacks write
 * their labels to one list, so their order is tested along with their number.
 */
#include <gmock/gmock.h>

#include "ads/AdOffers.h"
#include "ads/VMaxSdk.h"
#include "core/GameGlobal.h"
#include "engine/scene/Time.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;
using enum ScriptedAds::Showing;
using enum ScriptedAds::Loading;

class AdOffer : public testing::Test {
protected:
    std::function<void()> Note(const char* what) {
        return [this, what] { heard.push_back(what); };
    }

    /// Makes a rewarded offer and lets it run its course.
    void Offer() {
        heard.clear();
        game.Attribution->Events.clear();
        GameGlobal::instance->OfferRewardedAd("buff", Note("earned"), Note("closed"));
        game.Step(4);
    }

    // Drops the events that have nothing to do with ads, so the expectations need not list them.
    Texts AdEvents() const {
        Texts names = game.Attribution->Names();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("EventAd"); });
        return names;
    }

    TestGame game{{.FirstScene = ""}};
    // Declared after game, because members are initialised in that order and this one refers into
    // it.
    ScriptedAds& ads = *game.Ads;
    Texts heard;
};

TEST_F(AdOffer, EveryOutcomeOfARewardedAdReachesTheCallerAndReloadsTheUnit) {
    const Texts requested = {"EventAdReq buff Rewarded"};
    const Texts shown = {requested[0], "EventAdShow buff Rewarded"};
    const Texts done = {shown[0], shown[1], "EventAdDone buff Rewarded"};
    // All rows run in one game, so whatever a row leaves behind meets the next. Five seconds are
    // too short to earn: the ad's reward comes, yet the caller hears just "closed". A failed
    // display calls neither callback and sends no show event.
    const struct {
        ScriptedAds::Showing Shows;
        double Seconds;
        Texts Heard, Events;
    } cases[] = {
        {RewardThenHidden, 12, {"earned", "closed"}, done},
        {HiddenThenReward, 12, {"closed", "earned"}, done},
        {RewardThenHidden, 5, {"closed"}, shown},
        {ClosedEarly, 12, {"closed"}, shown},
        {DisplayFails, 12, {}, requested},
        // The callbacks left over from the last two must not be called as well.
        {RewardThenHidden, 12, {"earned", "closed"}, done},
    };
    game.Boot();
    for (const auto& outcome : cases) {
        SCOPED_TRACE(&outcome - cases);
        ads.RewardedUnit.Shows = outcome.Shows;
        ads.WatchSeconds = outcome.Seconds;
        Offer();
        EXPECT_EQ(heard, outcome.Heard);
        EXPECT_EQ(AdEvents(), outcome.Events);
        EXPECT_TRUE(ads.RewardedUnit.Ready);
    }
}

// Each end is rounded before subtracting, and 8 seconds are needed. 100.4 to 107.6 becomes 100 to
// 108 and earns, though 7.2 seconds passed; 100.6 to 108.4 becomes 101 to 108 and does not. The
// last row fixes the tie: 100.5 has to round to the even 100, as 101 would leave 7.
TEST_F(AdOffer, TheWatchTimeIsMeasuredBetweenRoundedSeconds) {
    const struct {
        double Shown, Rewarded;
        bool Earned;
    } cases[] = {
        {100, 108, true}, {100, 107, false}, {100.4, 107.6, true}, {100.6, 108.4, false}, {100.5, 107.6, true}};
    game.Boot();
    for (const auto& watch : cases) {
        game.Device.Now = watch.Shown;
        ads.WatchSeconds = watch.Rewarded - watch.Shown - 2 * kFrameSeconds;
        Offer();
        EXPECT_EQ(heard.front() == "earned", watch.Earned) << watch.Shown << " to " << watch.Rewarded;
    }
}

// One second would be too short for a rewarded ad. The request is still logged as Rewarded, while
// the show and done events name the format that really ran.
TEST_F(AdOffer, AnInterstitialStandsInAndPaysHoweverShortItWas) {
    ads.RewardedUnit.Loads = NeverAnswers;
    ads.WatchSeconds = 1;
    game.Boot();
    Offer();
    EXPECT_THAT(heard, ElementsAre("earned", "closed"));
    EXPECT_THAT(AdEvents(), ElementsAre("EventAdReq buff Rewarded", "EventAdShow buff Interstital",
                                        "EventAdDone buff Interstital"));

    ads.InterstitialUnit.Shows = DisplayFails;
    Offer();
    EXPECT_THAT(heard, ElementsAre());

    // A plain interstitial must not pay the reward that the failed one left behind.
    ads.InterstitialUnit.Shows = ClosedEarly;
    EXPECT_TRUE(OfferInterstitial("win_get"));
    game.Step(4);
    EXPECT_THAT(heard, ElementsAre());
}

// The false result is the caller's sole sign that no ad came, as "closed" is not called either.
TEST_F(AdOffer, WithoutAnAdTheRequestIsCountedAndTheTipShown) {
    ads.NoFill();
    game.Boot();
    Offer();
    EXPECT_FALSE(OfferInterstitial("win_get", Note("closed")));
    game.Step(4);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_TRUE(IsTextShown("ads are not ready"));
    EXPECT_THAT(AdEvents(), ElementsAre("EventAdReq buff Rewarded", "EventAdReq win_get Interstital"));
}

// Ready is set by hand, since the unit has not been reloaded yet inside the callback. Code that
// cleared its stored callbacks after calling them, instead of before, would wipe out the inner
// ones and fail here.
TEST_F(AdOffer, AShowStartedFromInsideACallbackKeepsItsOwnCallbacks) {
    game.Boot();
    OfferInterstitial("win_get", [&] {
        ads.InterstitialUnit.Ready = true;
        OfferInterstitial("pop_up", Note("second closed"));
    });
    game.Step(8);
    TryRewardedAd("buff", [&] {
        ads.RewardedUnit.Ready = true;
        TryRewardedAd("continue", Note("second earned"));
    });
    game.Step(8);
    EXPECT_THAT(heard, ElementsAre("second closed", "second earned"));
    EXPECT_EQ(game.Attribution->Count("EventAdDone buff Rewarded"), 1);
    EXPECT_EQ(game.Attribution->Count("EventAdDone continue Rewarded"), 1);
}

TEST_F(AdOffer, FailedLoadsAreRetriedEverMoreSlowlyAndGivenUpAtThirty) {
    ads.RewardedUnit.Loads = Fails;
    game.Boot();
    // Ten scaled seconds to a real one.
    Time::Get().SetScale(10);
    // The wait after failure n is n seconds up to 18: 5 after the fifth, 18 after the twentieth. A
    // wait in scaled time would end ten times too early.
    for (int failures = 1; failures < 30; ++failures) {
        const double before = game.Device.Now;
        ASSERT_TRUE(game.RunUntil([&] { return ads.RewardedUnit.LoadCount > failures; }));
        EXPECT_NEAR(game.Device.Now - before, std::min(failures, 18), 0.15) << failures;
    }
    // Far longer than the longest wait, so a 31st load would show up.
    game.Run(60);
    EXPECT_EQ(ads.RewardedUnit.LoadCount, 30);
    EXPECT_EQ(ads.InterstitialUnit.LoadCount, 1);
}

// Two loads fail, the third succeeds and the fourth follows the show and fails. The fifth must
// come after the first wait of ten seconds, between 9.5 and 10.5, and not after a longer one.
TEST_F(AdOffer, ALoadedAdResetsTheWait) {
    ScriptedAds::Unit& unit = ads.InterstitialUnit;
    unit.Loads = Fails;
    game.Boot();
    game.Run(11);
    unit.Loads = Succeeds;
    ASSERT_TRUE(game.RunUntil([] { return Vtk::VMaxSdk::Instance().IsInterstitialReady(); }));

    unit.Loads = Fails;
    OfferInterstitial("win_get");
    game.Run(9.5f);
    EXPECT_EQ(unit.LoadCount, 4);
    game.Run(1);
    EXPECT_EQ(unit.LoadCount, 5);
}

TEST_F(AdOffer, NothingIsReadyBeforeTheSdkIsAndTheStandInCanBeSwitchedOff) {
    ads.RewardedUnit.Loads = NeverAnswers;
    Vtk::VMaxSdk& wrapper = Vtk::VMaxSdk::Instance();
    wrapper.InitializeSdk({.InterstitialId = "i", .RewardedAdId = "r", .RewardedAdToInterstitial = false});
    EXPECT_EQ(ads.InterstitialUnit.LoadCount, 0);
    EXPECT_FALSE(wrapper.IsInterstitialReady());

    game.Step(2);
    EXPECT_TRUE(wrapper.IsInterstitialReady());
    EXPECT_FALSE(wrapper.IsRewardedAdReady());
    wrapper.ShowRewardedAd("buff", {}, {});
    EXPECT_EQ(ads.InterstitialUnit.ShowCount, 0);
}

} // namespace
} // namespace stillpoint
