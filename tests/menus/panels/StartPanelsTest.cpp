/*
 * Checks the panels that lie over a level before play begins: the choice of buffs and, on some
 * levels, a weapon to try. Open starts a level but does not get past its opening, so these panels
 * are still there to be pressed. Offers are drawn at random, so the tests draw many times or
 * redraw until the wanted card appears. Results are read from the hit points, the weapon in hand
 * and the pause.
 */
#include <set>

#include "level/weapons/WeaponManager.h"
#include "menus/panels/BuffMenu.h"
#include "menus/panels/PanelFixture.h"

namespace stillpoint {
namespace {

// Level 3 hands over its trial weapon without an ad, while level 6 asks for one.
constexpr int kFreeTrialLevel = 3;
constexpr int kPaidTrialLevel = 6;

class StartPanelsTest : public PanelFixture {
protected:
    void Open(int levelIndex) {
        game.StartMainLevel(levelIndex);
        game.Run(1);
    }

    static BuffMenu& Buffs() { return *Panels().Buff->Get<BuffMenu>(); }
    static std::string Offer(int i) { return Buffs().BuffButton[i]->Owner().Find("Name/Text")->Get<Text>()->Value; }
    static std::string InHand() { return WeaponManager::instance->NowWeaponName(); }

    /// All that the first card offers in many openings. The second never offers the same.
    static std::set<std::string> FirstOffers() {
        std::set<std::string> offers;
        // Each call draws new cards. If five offers were equally likely, 100 draws would miss a
        // given one with a chance of 0.8 to the power of 100, about 2 in ten billion.
        for (int opening = 0; opening < 100; ++opening) {
            Buffs().SetBuffButtonCount(2);
            EXPECT_NE(Offer(0), Offer(1));
            offers.insert(Offer(0));
        }
        return offers;
    }
};

TEST_F(StartPanelsTest, TheExtraLifeIsOfferedAccordingToTheHitPoints) {
    Open(1);
    std::set<std::string> pool{"+1 Life", "Powerful Throwing", "Faster Speed", "Faster Shoot", "add butllet"};
    EXPECT_EQ(FirstOffers(), pool);

    // With the extra life already held, that card must leave the pool and the other four stay.
    Player::instance->SetBuff(Player::kExtraLife, true);
    pool.erase("+1 Life");
    EXPECT_EQ(FirstOffers(), pool);

    Open(1);
    // Once the player has lost a hit point, the first card offers a life in every draw.
    Player::instance->Hit();
    EXPECT_THAT(FirstOffers(), testing::ElementsAre("+1 Life"));
}

TEST_F(StartPanelsTest, OnlyARewardedAdGivesTheBuffOnTheCard) {
    Open(1);
    // Redraws until the second card holds the life, so that the press on Offer2 and the later
    // check of the hit points concern the same buff.
    for (int draw = 0; draw < 100 && Offer(1) != "+1 Life"; ++draw) Buffs().SetBuffButtonCount(2);
    // The state is a pair, so an ad without a reward may neither add a hit point nor start the
    // game.
    ExpectNothingWithoutReward("Offer2", "buff", [] { return std::pair(Player::instance->GetHP(), IsPaused()); });
    Press("+1 Life");
    EXPECT_EQ(Player::instance->GetHP(), 4);
    EXPECT_FALSE(Panels().Buff->IsActive());
    EXPECT_TRUE(Pilot(game).PassOpening());
    EXPECT_FALSE(IsPaused());
}

TEST_F(StartPanelsTest, AFreeTrialLiesAboveTheBuffsAndCannotBeDeclined) {
    Open(kFreeTrialLevel);
    // A single reachable button means that the buffs beneath are covered and that there is no way
    // to decline.
    EXPECT_EQ(ReachableButtons().size(), 1u);
    EXPECT_TRUE(IsTextShown("coins for each kill"));
    Press("Free trial");
    EXPECT_EQ(InHand(), "Weapon2_1");
    EXPECT_EQ(game.Ads->RewardedUnit.ShowCount, 0);
    // Taking the weapon does not start play, because the buffs are still waiting to be answered or
    // skipped.
    EXPECT_TRUE(IsPaused());
    Press("SkipButton", 5);
    EXPECT_FALSE(IsPaused());
}

TEST_F(StartPanelsTest, OnlyARewardedAdStartsAPaidTrial) {
    Open(kPaidTrialLevel);
    EXPECT_FALSE(IsTextShown("coins for each kill"));
    ExpectNothingWithoutReward("Free trial", "trial_weapon", InHand);
    Press("Free trial");
    EXPECT_EQ(InHand(), "Weapon4");
    EXPECT_FALSE(Panels().Trial->IsActive());
}

TEST_F(StartPanelsTest, DecliningATrialGivesThePlayersOwnWeapon) {
    // Booting comes first because Global() is used below before any level has been started.
    game.Boot();
    // Two different weapons show that the player's own choice is followed and not one fixed
    // weapon.
    for (const char* own : {"Weapon0", "Weapon1"}) {
        Global().SelectedWeapon = own;
        Open(kPaidTrialLevel);
        Press("NoButton");
        EXPECT_EQ(InHand(), own);
    }
}

TEST_F(StartPanelsTest, ARewardThatOutlivesItsLevelTouchesNothing) {
    Open(1);
    game.Touch.Down(0, CenterOf(*FindButton("Offer1")));
    game.Step();
    // The click and the change of scene fall in one frame.
    game.Touch.Up(0);
    SceneLoader::Get().Load("Menu");
    game.Run(1);
    EXPECT_TRUE(IsInMenu());
    // The tap still counts and the ad is shown, but the level it was meant for is gone by the time
    // of the reward, so no buff may be set.
    EXPECT_EQ(game.Ads->RewardedUnit.ShowCount, 1);
    EXPECT_EQ(game.Logged->Count("set buff"), 0);
}

} // namespace
} // namespace stillpoint
