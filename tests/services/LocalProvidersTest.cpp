/*
 * Drives the local ad provider through a booted game and checks what is paid, covered, heard and
 * closable at chosen moments. An offer puts a card over the game, Run lets its countdown pass, and
 * a tap on one of the card's buttons, found by object name, closes it. Reward and close arrive
 * through separate callbacks, which the fixture counts, so a test can tell the two apart. The last
 * test leaves the fixture aside, builds a Game by hand and counts log lines instead.
 */
#include <gmock/gmock.h>

#include "ads/AdOffers.h"
#include "ads/GameEvent.h"
#include "ads/VMaxSdk.h"
#include "content/screens/kit/Kit.h"
#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "support/Hearing.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

class LocalAdsTest : public testing::Test {
protected:
    LocalAdsTest() { game.Boot(); }

    bool Offer() {
        return TryRewardedAd(
            "buff", [this] { ++earned; }, [this] { ++closed; });
    }

    TestGame game{{.Ads = AdProvider::Local, .FirstScene = ""}};
    int earned = 0;
    int closed = 0;
};

TEST_F(LocalAdsTest, ARewardedAdPaysAfterNineSecondsWhileTheGameStandsStill) {
    Object& page = Scene::Get().Create("Page");
    page.Add<Canvas>();
    const Button& beneath = screens::AddButton(page, "Beneath", Centered({0, 0}, screens::kButtonSize), "GO");
    // The tip is a probe: its text must still be among the shown ones 8.9 seconds into the ad.
    GameGlobal::instance->ShowTip("frozen");

    ASSERT_TRUE(Offer());
    game.Run(8.9f);
    EXPECT_EQ(earned, 0);
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"1", "frozen"}));
    EXPECT_FALSE(IsReachable(beneath));
    // 8.9 + 3 = 11.9 seconds, well past the nine. The reward has come exactly once, yet nothing
    // has closed: paying does not take the card down, the tap below does.
    game.Run(3);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(closed, 0);

    ASSERT_TRUE(game.Touch.TapButton("AdContinueButton"));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(IsReachable(beneath));
    EXPECT_EQ(game.Logged->Count("OnAppPause:True"), 1);
    EXPECT_EQ(game.Attribution->Count("EventOnApplicationResume"), 1);
}

TEST_F(LocalAdsTest, TheGameIsSilentUnderAnAdAndHeardAgainAfterIt) {
    SoundDevice device(SoundDevice::Output::Loopback);
    AudioManager::instance->PlayBackgroundMusic("menu_bgm");
    game.Step();
    // The baseline. Without music that is audible here, the silence checked below would prove
    // nothing.
    ASSERT_GT(Listen(device, 1).Level(), 0.01f);

    ASSERT_TRUE(Offer());
    // As the click on the offer's button would.
    AudioManager::instance->PlaySound("button");
    game.Step();
    EXPECT_LT(Listen(device, 1).Level(), 1e-4f);
    // As a reward would, which arrives while the card is still up.
    AudioManager::instance->PlaySound("win");
    game.Run(1);
    EXPECT_LT(Listen(device, 1).Level(), 1e-4f);

    // Whatever the last line hears has to outlast this call and start again with the close.
    AudioManager::instance->StopAll();
    ASSERT_TRUE(game.Touch.TapButton("AdCloseButton"));
    EXPECT_GT(Listen(device, 1).Level(), 0.01f);
}

TEST_F(LocalAdsTest, ClosedEarlyItPaysNothingAndTheNextOneStartsFromTheBeginning) {
    for (const int round : {1, 2}) {
        ASSERT_TRUE(Offer());
        // Two rounds make 17 seconds. Had the first 8.5 carried over, the second ad would have
        // paid half a second in, and `earned` would not be 0.
        game.Run(8.5f);
        ASSERT_TRUE(game.Touch.TapButton("AdCloseButton"));
        // 8.5 + 1 passes the nine seconds, so a countdown still running behind the closed card
        // would show up as a reward.
        game.Run(1);
        EXPECT_EQ(closed, round);
    }
    EXPECT_EQ(earned, 0);
}

TEST_F(LocalAdsTest, AnInterstitialCanBeClosedAfterTwoSeconds) {
    ASSERT_TRUE(OfferInterstitial("win_get", [this] { ++closed; }));
    game.Run(1.9f);
    // No button at all can be tapped yet, neither the card's nor one of the scene. At 1.9 + 0.3 =
    // 2.2 seconds the card's button can.
    EXPECT_TRUE(ReachableButtons().empty());
    game.Run(0.3f);
    EXPECT_TRUE(game.Touch.TapButton("AdContinueButton"));
    EXPECT_EQ(closed, 1);
}

TEST_F(LocalAdsTest, TheCardSurvivesTheSceneLoadThatItsRewardStarts) {
    TryRewardedAd("to_endless", [] { SceneLoadManager::instance.LoadEndless(); });
    // The reward comes at nine seconds and starts the load, which has the last second to finish.
    // The card must outlive the scene it was opened over, and its button must still uncover the
    // game.
    game.Run(10);
    EXPECT_EQ(SceneLoader::Get().CurrentName(), "0100");
    EXPECT_TRUE(game.Touch.TapButton("AdContinueButton"));
    EXPECT_FALSE(Engine::Get().IsCovered());
}

TEST_F(LocalAdsTest, ASecondAdAtTheSameTimeFailsToDisplayAndLoadsAgain) {
    ASSERT_TRUE(Offer());
    // The offer is accepted although an ad is already up. One tap then uncovers the game, so the
    // second ad did not wait in line behind the first.
    ASSERT_TRUE(OfferInterstitial("pop_up"));
    game.Run(10);
    ASSERT_TRUE(game.Touch.TapButton("AdContinueButton"));
    EXPECT_EQ(earned, 1);
    EXPECT_FALSE(Engine::Get().IsCovered());
    EXPECT_TRUE(Vtk::VMaxSdk::Instance().IsInterstitialReady());
}

TEST_F(LocalAdsTest, TheDebuggerListsTheUnits) {
    Vtk::VMaxSdk::Instance().ShowMediationDebugger();
    game.Step();
    EXPECT_TRUE(IsTextShown("Interstitial: ready") && IsTextShown("Rewarded: ready"));
    EXPECT_TRUE(game.Touch.TapButton("CLOSE"));
    EXPECT_FALSE(Engine::Get().IsCovered());
}

TEST(LocalProviders, AnswerTheSessionTheEventsAndTheSocialStartUp) {
    // Declared first, so that it captures the lines of everything below and is destroyed last.
    const LogCapture log;
    TestHost device;
    Game game({.FirstScene = ""});
    GameGlobal::Create();
    // Before the session has begun.
    GameEvent::FirstStart();
    for (int frame = 0; frame < 3; ++frame) game.RunFrame(kFrameSeconds);
    for (const char* line : {"SessionSuccessCallback:{", "EventSuccessCallback:{", "IsInitialized='True'"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
}

} // namespace
} // namespace stillpoint
