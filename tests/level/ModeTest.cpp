/*
 * Plays the modes through to their ends and checks what brings a win or a defeat, what a revival
 * restores and which clock each rule follows. Some tests start the game's own levels; others hand
 * Play a layout and a mode string such as "Countdown:65". A defeat shows the Continue panel, from
 * which Revive leads back into play, and a win shows the Win panel. Real and scaled time are told
 * apart by letting the player rest or fidget.
 */
#include "level/LevelFixture.h"
#include "level/enemies/EnemyGirl.h"

namespace stillpoint {
namespace {

class Modes : public LevelFixture {
protected:
    void Revive() {
        // Tapping is tried frame by frame until the button is there to be hit. The panel then
        // needs time of its own to close, hence the second wait.
        ASSERT_TRUE(Game.RunUntil([&] { return Game.Touch.TapButton("ContinueButton"); }, 2));
        ASSERT_TRUE(Game.RunUntil([] { return !IsLost(); }, 2));
    }

    /// Walks up to the nearest opponent and lets it do its worst.
    bool StandUntil(bool (*done)()) {
        // Runs once a frame. Beyond 3 units the player walks up; nearer, or with no opponent left,
        // it steps left and right in turn, which keeps time running without leaving the spot.
        const auto isOver = [&] {
            const Object* opponent = NearestOpponent();
            if (opponent && Length(Flat(opponent->Position() - HeroPosition())) > 3) {
                Hands.SteerTo(opponent->Position());
            } else {
                Hands.Steer(kRight * (Time::Get().FrameCount() % 2 ? 1.0f : -1.0f));
            }
            return done();
        };
        const bool happened = Game.RunUntil(isOver, 60);
        Hands.Rest();
        return happened;
    }

    // The same text serves the countdown, as "01:04", and the endless run, which adds thousandths.
    static std::string Clock() { return HUDCanvas::instance->CountdownModeTimerText->Value; }
};

struct ModeLevel {
    const char* Mode;
    int MainLevelIndex;
};

class EachMode : public Modes, public testing::WithParamInterface<ModeLevel> {};

TEST_P(EachMode, IsLostByADeathAndWonAfterARevival) {
    Game.StartMainLevel(GetParam().MainLevelIndex);
    ASSERT_TRUE(Hands.PassOpening());
    ASSERT_TRUE(StandUntil(IsLost));
    EXPECT_EQ(Hero().GetHP(), 0);

    // A brawler takes many hits, and watches an ad for every third.
    for (int life = 0; life < 8 && !IsWon(); ++life) {
        Revive();
        EXPECT_EQ(Hero().GetHP(), 3);
        // The comma runs one frame of brawling before each look at the outcome, and a defeat ends
        // the wait as well as a win.
        ASSERT_TRUE(Game.RunUntil([&] { return Hands.Brawl(), IsWon() || IsLost(); }, 120));
    }
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(Hero().KillCoin, 50 * Hero().KillCount);
}

// The last argument names each case after its mode, so modes must be unique and made of characters
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P(, EachMode,
                         testing::Values(ModeLevel{"Normal", 3}, ModeLevel{"Countdown", 4}, ModeLevel{"Increase", 7},
                                         ModeLevel{"Boss1", 10}),
                         [](const auto& info) { return info.param.Mode; });

TEST_F(Modes, TheEndlessRunHasOneRevivalAndEndsInTheWinPanel) {
    Game.StartEndless();
    ASSERT_TRUE(Hands.PassOpening());
    EXPECT_EQ(Hero().EnemyCount, 5 + 1);
    ASSERT_TRUE(StandUntil(IsLost));
    Revive();
    // The second death offers no further revival but leads straight to the Win panel.
    ASSERT_TRUE(StandUntil(IsWon));

    const float survived = Hero().GameTimer;
    Game.Run(1);
    EXPECT_EQ(Hero().GameTimer, survived);
}

TEST_F(Modes, TheLastKillWinsASecondLaterEvenInTheFrameOfADeath) {
    Play({{"EnemyKnife", {0, 0, 12}}});
    for (int hearts = 3; hearts > 0; --hearts) {
        // Hits in quick succession cost only one heart, so the three are spaced out to bring the
        // player from 3 to 0.
        Fidget(1.2f);
        Hero().Hit();
    }
    ASSERT_EQ(Hero().GetHP(), 0);
    // No frame is stepped after the last hit, so the death and the last kill fall together. The
    // win must then open between 0.9 and 1.1 seconds later, with no defeat before it.
    Nth<Enemy>().Dead(nullptr, false, {}, "boom");
    EXPECT_FALSE(Game.RunUntil([] { return IsWon() || IsLost(); }, 0.9f));
    EXPECT_TRUE(Hero().GamePause);
    EXPECT_TRUE(Game.RunUntil(IsWon, 0.2f));
}

TEST_F(Modes, TheCountdownRunsOnRealTimeRestsInAPauseAndStartsOverWithARevival) {
    Play({kBystander}, "Countdown:65");
    Hero().SetBuff(Player::kExtraLife, true);
    // Play has used half a second, and 64.5 is shown without its fraction. Five seconds later 59.5
    // reads "00:59".
    EXPECT_EQ(Clock(), "01:04");
    Game.Run(5);
    EXPECT_EQ(Clock(), "00:59");
    Game.Touch.Tap(*HUDCanvas::instance->Pause);
    Game.Run(5);
    EXPECT_EQ(Clock(), "00:59");
    ASSERT_TRUE(Game.Touch.TapButton("CloseButton"));

    ASSERT_TRUE(Game.RunUntil(IsLost, 61));
    EXPECT_EQ(Clock(), "00:00");
    Revive();
    // The text shows the new time only after a frame.
    Game.Step();
    EXPECT_EQ(Clock(), "01:04");
    // The extra life counts again after a revival: 3 + 1.
    EXPECT_EQ(Hero().GetHP(), 4);
    EXPECT_EQ(Game.Attribution->Count("MainContinue_1"), 1);
}

TEST_F(Modes, WavesComeByTheClockOrAtOnceAndTheWinWaitsForScaledTime) {
    std::vector<Placed> layout{{"Weapon2", {3, 0.1f, 0}}};
    for (float x = 0; x < 6; ++x) layout.push_back({"EnemyGun", {x, 0, 25}});
    Play(layout, "Increase:2");
    const auto killAll = [&] {
        for (Enemy* enemy : Scene::Get().All<Enemy>()) enemy->Dead(nullptr, false, {}, "boom");
        Game.Step(2);
    };
    EXPECT_EQ(CountNamed("Weapon2"), 1);
    // With the half second from Play this makes 19.5, just short of the second wave at 20; the
    // next second passes it.
    Game.Run(19);
    EXPECT_EQ(Hero().EnemyCount, 2);
    Game.Run(1);
    EXPECT_EQ(Hero().EnemyCount, 4);
    // An empty field brings the last two enemies at once, without waiting for the clock.
    killAll();
    EXPECT_EQ(Hero().EnemyCount, 2);

    killAll();
    // Ten real seconds at rest amount to about 0.3 of scaled time, too little for the win to open.
    EXPECT_FALSE(Game.RunUntil(IsWon, 10));
    EXPECT_TRUE(FidgetUntil(IsWon, 3));
    EXPECT_EQ(Hero().KillCount, 6);
}

TEST_F(Modes, TheEndlessSpawnerCyclesThroughItsLayout) {
    Play({{"Girl", {0, 0, -28}},
          {"EnemyGun", {-2, 0, 25}},
          {"EnemyGun", {0, 0, 25}},
          {"EnemyGun", {2, 0, 25}},
          {"Weapon2", {5, 0.1f, 0}},
          {"Boom1", {-5, 0.35f, 0}}},
         "Endless:2:10:2:15:1:1:25");
    // Stops in the first frame past the given survival time, which is why the clock then reads
    // only a few hundredths above the second.
    const auto runTo = [&](float seconds) { Game.RunUntil([&] { return Hero().GameTimer > seconds; }); };
    EXPECT_EQ(Hero().EnemyCount, 2 + 1);
    EXPECT_EQ(CountNamed("Weapon2"), 1) << "the player's entry takes the drop's other place";
    EXPECT_EQ(CountNamed("Boom1"), 0);
    // One hit is enough to remove the boss in this mode.
    Nth<EnemyGirl>().Hit({}, "Weapon0");
    Game.Step();
    EXPECT_EQ(Count<EnemyGirl>(), 0);
    EXPECT_EQ(Hero().EnemyCount, 2);

    runTo(11);
    EXPECT_EQ(Hero().EnemyCount, 3) << "the end of the layout cuts a wave short";
    EXPECT_THAT(Clock(), testing::MatchesRegex("00:11:0[0-9][0-9]"));

    // A pause stops neither the survival time nor the spawner.
    Game.Touch.Tap(*HUDCanvas::instance->Pause);
    runTo(21);
    // The wave at 20 starts again at the top of the layout and adds two gunners to the three.
    EXPECT_EQ(Hero().EnemyCount, 5);
    EXPECT_EQ(CountNamed("Weapon2"), 0) << "it has lain for 20 seconds";
    EXPECT_EQ(CountNamed("Boom1"), 1);
    runTo(27);
    EXPECT_EQ(Count<EnemyGirl>(), 1);
    runTo(36);
    EXPECT_EQ(CountNamed("Boom1"), 0);
}

TEST_F(Modes, ACrowdedFieldGetsNoFurtherWave) {
    std::vector<Placed> layout;
    for (float x = 0; x < 7; ++x) layout.push_back({"EnemyGun", {x, 0, 25}});
    Play(layout, "Endless:7:1:1:20:1:1:30");
    Game.Run(6);
    // Three waves of seven. The count stays there although more time has passed.
    EXPECT_EQ(Hero().EnemyCount, 21);
}

} // namespace
} // namespace stillpoint
