/*
 * Feeds touches, mouse events and key changes into a running level and checks how they reach the
 * time scale, the player's position and the view angles. The tests share one layout, whose lone
 * enemy stands too far off to interfere. A gesture exists only through the frames stepped between
 * its events, so the order and number of steps belong to the input as much as the coordinates do.
 * Results are read back from the player, the clock and the JoyStickControl and CameraControl
 * instances.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "level/LevelFixture.h"
#include "level/hud/CameraControl.h"

namespace stillpoint {
namespace {

class Controls : public LevelFixture {
protected:
    void SetUp() override { Play({kBystander}); }

    // Yaw turns the player's whole body, while pitch tilts only the camera's mount. SignedAngle
    // folds the stored angle around zero, so 355 degrees reads as -5.
    static float Yaw() { return SignedAngle(Hero().Owner().LocalEuler().y); }
    static float Pitch() { return SignedAngle(Hero().CameraPosition->LocalEuler().x); }

    // Press and release get a frame each, with ten evenly spaced moves between them. From x = 740
    // to x = 100 the pointer advances 64 pixels a frame.
    void MouseDrag(Vec2 from, Vec2 to) {
        constexpr int kFrames = 10;
        Input::Get().MouseButton(true, from);
        Game.Step();
        for (int i = 1; i <= kFrames; ++i) {
            Input::Get().MouseMove(Lerp(from, to, static_cast<float>(i) / kFrames));
            Game.Step();
        }
        Input::Get().MouseButton(false, to);
        Game.Step();
    }
};

TEST_F(Controls, TimeRunsOnlyWhileThePlayerMovesOrAttacks) {
    EXPECT_NEAR(Time::Get().Scale(), 0.03f, 1e-4);
    Game.Touch.Down(0, {200, 200});
    Game.Step(5);
    EXPECT_NEAR(Time::Get().Scale(), 0.03f, 1e-4) << "a resting thumb is no move";

    Game.Touch.Move(0, {200, 203});
    // The scale climbs gradually: it is still below one half after twelve frames and above it in
    // the thirteenth.
    Game.Step(12);
    EXPECT_LT(Time::Get().Scale(), 0.5f);
    Game.Step();
    EXPECT_GT(Time::Get().Scale(), 0.5f);
    EXPECT_TRUE(Hero().Footsteps->IsPlaying());

    Game.Touch.Up(0);
    Game.Touch.Tap(*JoyStickControl::instance->Button1);
    EXPECT_EQ(Time::Get().Scale(), 1);
    // An attack puts the scale at exactly 1. The first value below it is halfway back to rest: (1
    // + 0.03) / 2 = 0.515.
    ASSERT_TRUE(Game.RunUntil([] { return Time::Get().Scale() < 1; }, 0.5f));
    EXPECT_FLOAT_EQ(Time::Get().Scale(), 0.515f);
    EXPECT_FALSE(Hero().Footsteps->IsPlaying());
}

TEST_F(Controls, KeysWalkFiveASecondAndTheSpeedBuffSix) {
    const auto secondsWalk = [&] {
        const Vec3 from = HeroPosition();
        Game.Run(1);
        return HeroPosition() - from;
    };
    Input::Get().KeyChange(Key::A, true);
    // Keeps the start of the walk out of the second that is measured.
    Game.Run(4);
    EXPECT_NEAR(secondsWalk().x, -5, 0.02f);
    Hero().SetBuff(Player::kFasterSpeed, true);
    Input::Get().KeyChange(Key::S, true);
    // A is still held, so this walk is diagonal. Its total length is 6, which shows that two keys
    // together add no speed.
    EXPECT_NEAR(Length(secondsWalk()), 6, 0.02f);
}

TEST_F(Controls, TwoThumbsWalkAndLookAtOnce) {
    Game.Touch.Down(0, {200, 200});
    Game.Step();
    Game.Touch.Move(0, {600, 200});
    // The finger travels 640 pixels while finger 0 holds the stick 400 pixels off its start,
    // farther than the stick can follow, so the move is capped at mRadius.
    Game.Touch.Drag({1270, 600}, {630, 600}, 16);
    EXPECT_NEAR(Yaw(), -90, 6) << "half the screen is a quarter turn";
    EXPECT_NEAR(JoyStickControl::instance->GetMove().x, JoyStickControl::instance->mRadius, 0.01f);
    EXPECT_GT(Length(Flat(HeroPosition())), 0.3f);

    // On the right half the stick lets go, and that finger cannot start anything else.
    Game.Touch.Move(0, {640, 200});
    Game.Step();
    Game.Touch.Move(0, {200, 200});
    Game.Step();
    EXPECT_FALSE(JoyStickControl::instance->IsPressing());
    EXPECT_FALSE(CameraControl::instance->IsPressing());
}

TEST_F(Controls, PitchStopsShortOfStraightUpAndARaisedViewStaysRaised) {
    // An upward view may be given as 355. The limit has to treat it as -5, or the view would jump
    // in the next frames.
    Hero().SetRotation(0, 355);
    Game.Step(2);
    EXPECT_NEAR(Pitch(), -5, 0.01f);
    for (int i = 0; i < 2; ++i) Game.Touch.Drag({800, 100}, {800, 700});
    EXPECT_NEAR(Pitch(), -89, 0.01f);
}

TEST_F(Controls, ATouchThatBeginsOnAButtonNeverTurnsTheView) {
    for (const Ref<Button>& button : {JoyStickControl::instance->Button1, JoyStickControl::instance->Button2}) {
        Game.Touch.Drag(CenterOf(*button), {700, 500});
    }
    EXPECT_NEAR(Yaw(), 0, 0.01f);
}

TEST_F(Controls, AHeldMouseTakesTheStickAndTheViewWhereverItsPressBegan) {
    // The pointer's present place decides, not where the press began. In the first row it passes
    // the middle of the screen, x = 640, on its second move (740 - 128 = 612), so it first turns
    // the view and then walks.
    const struct {
        const char* Press;
        Vec2 From;
        Vec2 To;
        bool Turns;
        bool Walks;
    } cases[] = {
        {"from the right into the stick's zone", {740, 300}, {100, 300}, true, true},
        {"from the stick's zone upward out of it", {200, 300}, {200, 600}, true, true},
        {"from the attack button", CenterOf(*JoyStickControl::instance->Button1), {700, 500}, true, false},
        {"within the stick's zone", {300, 300}, {150, 200}, false, true},
    };
    for (const auto& press : cases) {
        SCOPED_TRACE(press.Press);
        // The cases run on in one level, so each is measured from where the last one left the
        // player.
        const Vec3 position = HeroPosition();
        const Vec2 view{Yaw(), Pitch()};
        MouseDrag(press.From, press.To);
        EXPECT_EQ(Distance(Vec2{Yaw(), Pitch()}, view) > 1, press.Turns);
        EXPECT_EQ(Length(Flat(HeroPosition() - position)) > 0.1f, press.Walks);
    }
}

TEST_F(Controls, PauseStopsTheControlsUntilThePanelCloses) {
    Game.Touch.Down(0, {200, 200});
    Game.Step();
    Game.Touch.Move(0, {200, 300});
    // Finger 0 still pulls the stick here, so the pause has to stop a walk that is under way.
    Game.Touch.Tap(*HUDCanvas::instance->Pause);
    const Vec3 position = HeroPosition();
    Game.Touch.Drag({1250, 300}, {900, 300});
    Game.Run(1);
    EXPECT_EQ(HeroPosition(), position);
    EXPECT_NEAR(Yaw(), 0, 0.01f);
    EXPECT_EQ(Time::Get().Scale(), 1);

    Game.Touch.Up(0);
    ASSERT_TRUE(Game.Touch.TapButton("CloseButton"));
    Game.Run(1);
    EXPECT_TRUE(Hands.WalkTo({2, 0, 0}, 0.3f, 3));
}

} // namespace
} // namespace stillpoint
