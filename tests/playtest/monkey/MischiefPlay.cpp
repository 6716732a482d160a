// What takes the monkey through the game. Aimless touches alone would seldom leave a page, and never win a level.

#include "core/SceneLoadManager.h"
#include "level/hud/JoyStickControl.h"
#include "level/hud/Pressing.h"
#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"
#include "playtest/bot/Fighter.h"
#include "playtest/monkey/Mischief.h"

namespace stillpoint::playtest {
namespace {

/// Buttons that differ only by a number, such as the map's points, count as one.
std::string KindOf(const Button& button) {
    std::string kind = button.Owner().Root().Name + '/' + button.Owner().Parent()->Name + '/' + button.Owner().Name;
    if (!kind.ends_with("AdDebugButton2")) std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    return kind;
}

bool HasWorkingThumbs() {
    return IsPlayRunning() && JoyStickControl::instance->IsRunning() && !Engine::Get().IsCovered();
}

} // namespace

Vec2 Mischief::ChooseButton() {
    constexpr int kCandidates = 2;
    std::map<std::string, std::vector<Vec2>> places;
    for (const Button* button : ReachableButtons()) places[KindOf(*button)].push_back(CenterOf(*button));
    if (places.empty()) return Spot();

    const std::string* chosen = nullptr;
    for (int i = 0; i < kCandidates; ++i) {
        const std::string& kind = std::next(places.begin(), mChance.Int(0, static_cast<int>(places.size())))->first;
        if (!chosen || mTaps[kind] < mTaps[*chosen]) chosen = &kind;
    }
    ++mTaps[*chosen];
    return mChance.Pick(places[*chosen]);
}

void Mischief::Tap(Vec2 position) {
    mGame.Touch.Down(kTapFinger, position);
    Pass(mChance.Int(0, 3));
    mGame.Touch.Up(kTapFinger);
    Pass();
}

void Mischief::TapButton() {
    Tap(ChooseButton());
    Pass(mChance.Int(0, 12));
}

/// In the same frame, or so close together that the second lands while the first one's ad or scene is on its way.
void Mischief::TapTwoButtons() {
    const Vec2 first = ChooseButton();
    mGame.Touch.Down(kTapFinger, first);
    mGame.Touch.Down(kSecondTapFinger, mChance.OneIn(4) ? first : ChooseButton());
    Pass();
    mGame.Touch.Up(kTapFinger);
    Pass(mChance.Pick(std::array{0, 0, 0, 1, 2, 3, 20}));
    mGame.Touch.Up(kSecondTapFinger);
    Pass();
}

void Mischief::Drum() {
    const Vec2 position = ChooseButton();
    for (int taps = mChance.Int(2, 10); taps > 0; --taps) Tap(position);
}

void Mischief::HeadForLevel() {
    // An endless run starts from the main page, behind an ad, and only a run that ends pays out.
    const bool forEndless = mSights.IsMissing("endless run paid") && mChance.OneIn(2);
    for (const char* name : {forEndless ? "EndlessButton" : "MapButton", "StartButton"}) {
        if (const Button* button = FindButton(name)) {
            Tap(CenterOf(*button));
            Pass(12);
        }
    }
}

/// The cover's two hidden corners open the ad debugger: one tapped several times, then the other. Taps drawn at
/// random seldom land that way.
void Mischief::KnockOnTheCoversCorners() {
    const Button* counted = FindButton("AdDebugButton1");
    const Button* opener = FindButton("AdDebugButton2");
    if (!counted || !opener) return TapButton();
    for (int taps = mChance.Int(4, 10); taps > 0; --taps) Tap(CenterOf(*counted));
    Tap(CenterOf(*opener));
}

bool Mischief::IsKnockDue() const {
    return mSights.IsMissing("ad debugger") && FindButton("AdDebugButton1") && FindButton("AdDebugButton2");
}

/// Runs straight ahead, into whatever is in the way.
void Mischief::Roam() {
    const Vec3 direction{mChance.Float(-1, 1), 0, mChance.Float(-1, 1)};
    for (int frames = mChance.Int(20, 150); frames > 0 && Player::instance; --frames) {
        mPilot.Steer(direction);
        Pass();
        if (!IsPlayRunning() && !GameHelp::IsMoveCardShown()) break;
    }
}

/// The bot takes over, with a stray finger and the device's accidents to trouble it.
void Mischief::Fight() {
    LetGo();
    bot::Fighter fighter(mGame, mChance);
    // The bot seldom loses on its own, and an ending that needs a loss would wait for hours.
    const bool givesUp = mChance.OneIn(IsLossMissing() ? 2 : 5);
    for (int frames = mChance.Int(60, 400); frames > 0 && HasWorkingThumbs(); --frames) {
        givesUp ? fighter.Surrender() : fighter.Act();
        if (mChance.OneIn(60)) MoveFinger(kFirstLooseFinger);
        Pass();
    }
    fighter.Rest();
}

bool Mischief::IsLossMissing() const {
    switch (SceneLoadManager::instance.PlayMode) {
        case PlayModeEnum::Main: return mSights.IsMissing("main level lost");
        case PlayModeEnum::Branch: return mSights.IsMissing("branch level lost");
        // A run ends only when the player falls, and then pays out.
        case PlayModeEnum::Endless: return mSights.IsMissing("endless run paid");
    }
    return false;
}

} // namespace stillpoint::playtest
