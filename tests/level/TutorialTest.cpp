/*
 * Plays the tutorial through simulated touches and keys, and checks its cards, its timing and the
 * ways it ends when a step cannot be carried out. Two tests start main level 0 as it is; the
 * others hand StartOn a small layout that holds or lacks what a step needs. Game.Present serves as
 * a hook that runs while frames go by, either to note cards or to touch at a chosen moment.
 * ExpectPlayable is the common check that control is back with the player.
 */
#include "core/SceneLoadManager.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "level/LevelFixture.h"
#include "level/hud/CameraControl.h"
#include "level/tutorial/GameHelp.h"

namespace stillpoint {
namespace {

class Tutorial : public LevelFixture {
protected:
    // The layout has to be loaded before the frames run and the opening is passed. A failed ASSERT
    // in here returns from this helper only, and the calling test goes on.
    void StartOn(const std::vector<Placed>& layout) {
        Game.Boot();
        Level.Load(layout);
        SceneLoadManager::instance.MainLevel = 1;
        Game.Step(2);
        ASSERT_TRUE(Hands.PassOpening());
    }

    /// Notes each card as it comes up.
    void RecordCards() {
        // A card stays up for many frames, so it is noted only when it differs from the last one
        // noted. Frames without a card are skipped, so a card that goes and comes straight back
        // still counts once.
        Game.Present = [this] {
            const std::string card = ShownTutorialCard();
            if (!card.empty() && (Cards.empty() || Cards.back() != card)) Cards.push_back(card);
        };
    }

    // The step comes first so that a tutorial which has just finished can be gone before the
    // checks. Walking two units back proves that the controls work, beyond the flags being clear.
    void ExpectPlayable() {
        Game.Step();
        EXPECT_FALSE(GameHelp::instance);
        EXPECT_FALSE(Hero().GamePause);
        EXPECT_TRUE(IsReachable(*HUDCanvas::instance->Pause));
        EXPECT_TRUE(Hands.WalkTo(HeroPosition() - kForward * 2.0f, 0.3f, 5));
    }

    std::vector<std::string> Cards;
};

TEST_F(Tutorial, LeadsFromTheFirstCardToThePistolAndComesAgainNextTime) {
    Game.StartMainLevel(0);
    // Set before the opening is passed, so that the first card cannot slip by unnoted.
    RecordCards();
    ASSERT_TRUE(Hands.PassOpening());
    Game.Touch.Tap(*JoyStickControl::instance->Button1);
    EXPECT_TRUE(Hero().IsAnimatorState("weapon_0_idle")) << "the real button is locked";

    ASSERT_TRUE(Hands.PlayTutorial());
    EXPECT_THAT(Cards, testing::ElementsAre("Help0", "Help2", "Help1", "Help3", "Help4", "Help5"));
    EXPECT_EQ(Hero().KillCount, 2) << "one by the fists and one by the throw";
    EXPECT_EQ(Hero().GetHP(), 3);

    // It leaves the crosshair on the pistol, which wins the level.
    Game.Step(2);
    ASSERT_TRUE(Hands.Attack());
    ASSERT_EQ(WeaponManager::instance->NowWeaponName(), "Weapon2");
    const Object& last = *NearestOpponent();
    FidgetUntil([&] { return Distance(last.Position(), HeroPosition()) < 3.5f; });
    AttackAt(AimPointOf(last));
    EXPECT_TRUE(FidgetUntil(IsWon));
    // Three kills at 50 each: the two of the tutorial and this one.
    EXPECT_EQ(Hero().KillCoin, 150);
    EXPECT_EQ(Hero().WeaponCoin, 25 + 30);

    Game.Present = nullptr;
    Game.StartMainLevel(0);
    ASSERT_TRUE(Hands.PassOpening());
    EXPECT_EQ(ShownTutorialCard(), "Help0");
}

TEST_F(Tutorial, CanBeReplayedWithAStartingWeapon) {
    Game.Boot();
    for (const char* weapon : {"Weapon1_1", "Weapon2", "Weapon3", "Weapon4", "Weapon7_1"}) {
        SCOPED_TRACE(weapon);
        GameGlobal::instance->SelectedWeapon = weapon;
        Game.StartMainLevel(0);
        ASSERT_TRUE(Hands.PassOpening());
        ASSERT_TRUE(Hands.PlayTutorial());
        EXPECT_GE(Hero().KillCount, 2);
    }
}

TEST_F(Tutorial, LookCardEndsTwoSecondsAfterADragAndKeysAnswerTheMoveCard) {
    StartOn({{"EnemyKnife", {0, 0, 12}}});
    // The drag has to wait for Help2, the card that it answers. 1.5 seconds later the card is
    // still up, and 0.6 more make 2.1, just past the two seconds.
    ASSERT_TRUE(Game.RunUntil([] { return ShownTutorialCard() == "Help2"; }));
    Game.Touch.Drag({700, 400}, {1000, 400});
    Game.Run(1.5f);
    EXPECT_EQ(ShownTutorialCard(), "Help2");
    Game.Run(0.6f);
    ASSERT_EQ(ShownTutorialCard(), "Help1");

    // Three seconds without input leave the move card up, so it is the key and not the time that
    // ends it.
    Game.Run(3);
    ASSERT_EQ(ShownTutorialCard(), "Help1");
    Input::Get().KeyChange(Key::W, true);
    Game.Run(0.6f);
    EXPECT_TRUE(GameHelp::IsWalking());
}

TEST_F(Tutorial, FreesAFingerThatWasDownAtTheLastTurn) {
    StartOn({{"EnemyKnife", {0, 0, 8}}, {"EnemyGun", {0, 0, 14}}, kBystander, {"Weapon2", {6, 0.2f, 8}}});
    // The pilot's own fingers are up during the last walk, so this one gets the number that the next touch will have.
    bool down = false;
    // The kill count tells the last walk from the first. std::exchange comes last in the
    // condition, so it is reached only when the rest holds, and it lets the finger go down just
    // once.
    Game.Present = [&] {
        if (GameHelp::IsWalking() && Hero().KillCount > 0 && !std::exchange(down, true)) Game.Touch.Down(7, {800, 400});
    };
    ASSERT_TRUE(Hands.PlayTutorial());
    ASSERT_TRUE(down);
    Game.Touch.Up(7);
    Game.Step(2);

    // The same finger number at the same place has to count as a fresh press.
    Game.Touch.Down(7, {800, 400});
    Game.Step();
    EXPECT_TRUE(CameraControl::instance->IsPressing());
}

TEST_F(Tutorial, WaitsWhileTheSettingsAreOpen) {
    StartOn({{"EnemyKnife", {0, 0, 8}}, {"EnemyGun", {0, 0, 14}}, kBystander, {"Weapon2", {6, 0.2f, 8}}});
    // The pause button is back for the last turn, whose end would let play go on.
    bool walked = false, tapped = false;
    // The first condition latches once the last walk has been seen. The tap then falls on the
    // first call after that walk, and happens once.
    Game.Present = [&] {
        walked |= GameHelp::IsWalking() && Hero().KillCount > 0;
        if (!walked || GameHelp::IsWalking() || std::exchange(tapped, true)) return;
        Game.Touch.Down(7, CenterOf(*HUDCanvas::instance->Pause));
        Game.Touch.Up(7);
    };
    EXPECT_FALSE(Hands.PlayTutorial());
    EXPECT_TRUE(Hero().GamePause);

    ASSERT_TRUE(Game.Touch.TapButton("CloseButton"));
    Game.Run(1.5f);
    ExpectPlayable();
}

TEST_F(Tutorial, EndsWhenTheLastWalkHasNoPistol) {
    StartOn({{"EnemyKnife", {0, 0, 8}}, kBystander});
    ASSERT_TRUE(Hands.PlayTutorial());
    ExpectPlayable();
}

TEST_F(Tutorial, EndsWhenThePistolCannotBeReached) {
    StartOn({{"EnemyKnife", {0, 0, 8}}, kBystander, {"Weapon2", {4, 3.2f, 8}}});
    // Frames have already run in StartOn, in which the pistol can fall. It is put back at height
    // 3.2 and frozen there, so that it stays out of reach.
    Scene::Get().Find("Weapon2")->SetPosition({4, 3.2f, 8});
    Scene::Get().Find("Weapon2")->Get<RigidBody>()->SetFrozen(true);
    ASSERT_TRUE(Hands.PlayTutorial());
    ExpectPlayable();
}

TEST_F(Tutorial, EndsWhenTheFirstWalkHasNoEnemy) {
    StartOn({{"Girl", {0, 0, 20}}});
    ASSERT_TRUE(Game.RunUntil([] { return ShownTutorialCard() == "Help2"; }));
    Game.Touch.Drag({700, 400}, {720, 400});
    ASSERT_TRUE(Hands.PlayTutorial());
    ExpectPlayable();
    // The counterpart of the first test, where a tap on the locked button left the hero idle.
    EXPECT_TRUE(Hands.Attack());
    EXPECT_FALSE(Hero().IsAnimatorState("weapon_0_idle")) << "the button is no longer locked";
}

TEST_F(Tutorial, EndsWhenNoMeleeWeaponIsWithinReach) {
    // The only melee weapon lies 15 units to the side and there is no knife enemy, so the cards
    // stop at Help4 and Help5 does not follow.
    StartOn({{"EnemyGun", {0, 0, 8}}, kBystander, {"Weapon1", {-15, 0.2f, 0}}});
    RecordCards();
    ASSERT_TRUE(Hands.PlayTutorial());
    EXPECT_EQ(Cards.back(), "Help4");
    ExpectPlayable();
}

} // namespace
} // namespace stillpoint
