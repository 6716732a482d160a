/*
 * Draws one random action at a time and feeds it to the game as touches, mouse, keys and text. Act
 * picks a whim by weight; a whim reports its input and calls Pass, which runs the frames and may
 * slip in an accident of the device before one. What is held down outlasts the whim: the loose
 * fingers and the mouse button are remembered in members, so the next whim starts with them still
 * down, until LetGo lifts them. The draws share one Chance, so a draw added or taken away changes
 * what the same seed does afterwards.
 */
#include "playtest/monkey/Mischief.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "level/hud/Pressing.h"

namespace stillpoint::playtest {
namespace {

constexpr int kLooseFingers = 6;
// LetGo releases exactly this list, so a key that UseMouseAndKeys is to press belongs in here.
constexpr Key kKeys[] = {Key::W,    Key::A,    Key::S,     Key::D,         Key::Up,
                         Key::Left, Key::Down, Key::Right, Key::Backspace, Key::Enter};
constexpr float kOddFrames[] = {0, 0.0001f, 0.004f, 0.1f, 0.5f, 30};
constexpr double kClockJumps[] = {1, 599, 601, 86'400, 4e8, 4e9};
/// With what the save, the ranking's rows and the colour tags use as separators, and broken UTF-8.
constexpr std::string_view kTexts[] = {"a",        "Zoe ",
                                       "\b",       "\b\b\b\b\b\b\b\b\b\b\b\b",
                                       "\n",       " ",
                                       "Юля",      "さくら",
                                       "민준",     "🙂",
                                       ":",        ",;|",
                                       "'\"",      "<color=#ff0000>",
                                       "</color>", "<color=",
                                       "{}%s%n\\", "\t\r",
                                       "\xff\xfe", "\xe3\x81",
                                       "\x80"};

} // namespace

void Mischief::Act() {
    struct Whim {
        void (Mischief::*Do)();
        /// How likely it is while a level is being played, and at all other times.
        int InPlay, Elsewhere;
    };
    static constexpr Whim kWhims[] = {
        {&Mischief::Flail, 10, 6}, {&Mischief::UseMouseAndKeys, 6, 4}, {&Mischief::Type, 1, 4},
        {&Mischief::Wait, 2, 8},   {&Mischief::TapButton, 8, 50},      {&Mischief::TapTwoButtons, 4, 10},
        {&Mischief::Drum, 2, 5},   {&Mischief::HeadForLevel, 0, 8},    {&Mischief::KnockOnTheCoversCorners, 0, 1},
        {&Mischief::Roam, 8, 2},   {&Mischief::Fight, 25, 2},          {&Mischief::LetGo, 6, 6},
    };
    // The cover is up only for a moment now and then, too seldom for a whim drawn at random to knock there.
    if (IsKnockDue() && mChance.OneIn(2)) return KnockOnTheCoversCorners();
    const auto weight = IsPlayRunning() ? &Whim::InPlay : &Whim::Elsewhere;
    int total = 0;
    for (const Whim& whim : kWhims) total += whim.*weight;
    // The weights in play add up to 72, so the draw is 0 to 71. Going down the table, 41 is at 0
    // after Roam and turns negative at Fight, which thus owns 41 to 65. A weight of 0 cannot turn
    // the draw negative, so such a whim is left out.
    int draw = mChance.Int(0, total);
    for (const Whim& whim : kWhims) {
        if ((draw -= whim.*weight) < 0) return (this->*whim.Do)();
    }
}

void Mischief::LetGo() {
    mPilot.Rest();
    // Empties the map and lifts what was in it. The tapping fingers are not in there, since Tap
    // lifts its own.
    for (const auto& [finger, position] : std::exchange(mFingers, {})) mGame.Touch.Up(finger);
    if (std::exchange(mMouseDown, false)) Input::Get().MouseButton(false, Input::Get().MousePosition());
    // Which keys are down is not remembered, so all are released, pressed or not.
    for (const Key key : kKeys) Input::Get().KeyChange(key, false);
}

void Mischief::Flail() {
    for (int frames = mChance.Int(3, 30); frames > 0; --frames) {
        // Several reports to a frame, so that a finger can come and go between two frames.
        for (int reports = mChance.Int(0, 4); reports > 0; --reports) {
            MoveFinger(kFirstLooseFinger + mChance.Int(0, kLooseFingers));
        }
        Pass();
    }
}

// A finger that is up goes down; one that is down lifts one time in three and moves otherwise.
// mFingers has to change with the report, since the next step starts from the position kept there.
void Mischief::MoveFinger(int finger) {
    if (!mFingers.contains(finger)) {
        mGame.Touch.Down(finger, mFingers[finger] = Spot());
    } else if (mChance.OneIn(3)) {
        mGame.Touch.Up(finger);
        mFingers.erase(finger);
    } else {
        Vec2& position = mFingers[finger];
        position = mChance.OneIn(5) ? Spot() : position + Vec2{mChance.Float(-60, 60), mChance.Float(-60, 60)};
        mGame.Touch.Move(finger, position);
    }
}

void Mischief::UseMouseAndKeys() {
    Input& input = Input::Get();
    for (int frames = mChance.Int(3, 30); frames > 0; --frames) {
        if (mChance.OneIn(4)) {
            mMouseDown = !mMouseDown;
            input.MouseButton(mMouseDown, mMouseDown ? Spot() : input.MousePosition());
        }
        if (mChance.OneIn(4)) input.MouseMove(Spot());
        if (mChance.OneIn(6)) input.MouseWheel(mChance.Float(-20, 20));
        if (mChance.OneIn(3)) {
            const Key key = mChance.Pick(kKeys);
            // Drawn without regard to the key's state, so a key can go down twice or up without
            // having been down.
            input.KeyChange(key, mChance.OneIn(2));
        }
        Pass();
    }
}

void Mischief::Type() {
    const std::vector<InputField*> fields = Scene::Get().Running<InputField>();
    if (!fields.empty()) Tap(CenterOf(*fields.front()));
    for (int frames = mChance.Int(1, 10); frames > 0; --frames) {
        const std::string_view text = mChance.Pick(kTexts);
        for (int times = mChance.OneIn(10) ? 300 : 1; times > 0; --times) Input::Get().Type(text);
        Pass();
    }
}

void Mischief::Wait() {
    Pass(mChance.Int(1, 45));
}

// A count of 0 runs nothing, which lets Tap put its finger down and lift it within one frame.
// Minimise steps the game itself, so more frames can run than were asked for.
void Mischief::Pass(int frames) {
    for (; frames > 0; --frames) {
        if (mChance.OneIn(400)) Minimise();
        // The window loses the focus. The device goes on reporting fingers that the game has forgotten.
        if (mChance.OneIn(600)) Input::Get().ReleaseAll();
        if (mChance.OneIn(400)) JumpClock();
        if (mGame.Ads && mChance.OneIn(60)) ChangeAds();
        if (mChance.OneIn(300)) mSlowFrames = mChance.Int(5, 120);

        // A count of 5 gives five slow frames, as 5 down to 1 pass the test; then it runs on below
        // 0.
        const float usual = mSlowFrames-- > 0 ? 0.1f : kFrameSeconds;
        mGame.Step(1, mChance.OneIn(25) ? mChance.Pick(kOddFrames) : usual);
    }
}

void Mischief::Minimise() {
    Input::Get().ReleaseAll();
    Engine::Get().SetMinimised(true);
    mGame.Step(3, mChance.Float(0, 400));
    Engine::Get().SetMinimised(false);
}

void Mischief::JumpClock() {
    const double jump = mChance.Pick(kClockJumps);
    // The clock stops at 0: at 500, a jump of 601 back gives 0, not -101.
    mGame.Device.Now = std::max(0.0, mGame.Device.Now + (mChance.OneIn(2) ? jump : -jump));
}

void Mischief::ChangeAds() {
    using enum ScriptedAds::Loading;
    using enum ScriptedAds::Showing;
    // Pass checks that there are scripted ads before it calls this, so the pointer is not null
    // here.
    ScriptedAds& ads = *mGame.Ads;
    ScriptedAds::Unit& unit = mChance.OneIn(3) ? ads.InterstitialUnit : ads.RewardedUnit;
    unit.Shows = mChance.Pick(std::array{RewardThenHidden, HiddenThenReward, ClosedEarly, DisplayFails});
    // A load that is never answered ends the ads until the next start, so it must be rare.
    unit.Loads = mChance.OneIn(40) ? NeverAnswers : mChance.OneIn(5) ? Fails : Succeeds;
    ads.WatchSeconds = mChance.OneIn(8) ? -mChance.Pick(kClockJumps) : mChance.Float(0, 40);
    if (mChance.OneIn(150)) ads.NoFill();
}

Vec2 Mischief::Spot() {
    const Vec2 screen = mGame.Device.Size;
    if (mChance.OneIn(4)) {
        const std::vector<Button*> buttons = Scene::Get().Running<Button>();
        if (!buttons.empty()) return CenterOf(*mChance.Pick(buttons));
    }
    if (mChance.OneIn(10)) {
        constexpr float kEdges[] = {-0.5f, 0, 0.4f, 0.5f, 1, 1.5f};
        // On a screen 640 wide, -0.5 and 1.5 give -320 and 960, both beyond the edge.
        return screen * Vec2{mChance.Pick(kEdges), mChance.Pick(kEdges)};
    }
    return screen * Vec2{mChance.Value(), mChance.Value()};
}

} // namespace stillpoint::playtest
