#pragma once

#include <functional>

#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Motion.h"

// The parts that the menu's pages and windows share beyond the kit.
namespace stillpoint::screens {

/// A picture at a multiple of its own size, standing on `foot`, which is measured from `from` in the parent.
Object& AddPiece(Object& parent, const std::string& picture, Vec2 foot, float scale = 1, Vec2 from = anchor::kBottom);
/// The clock tower, with hands that turn.
void AddClockTower(Object& parent, Vec2 foot, float scale, Vec2 from = anchor::kBottom);
/// The game's name, whose O is a stopwatch with the child "Hand".
Object& AddLogo(Object& parent, std::string name, Vec2 center, float scale);
/// The lucky box with the children "Body" and "Lid"; 300 by 340 at scale 1.
Object& AddLuckyBox(Object& parent, std::string name, Vec2 center, float scale);
/// A star that twinkles once in `period` seconds.
void AddSparkle(Object& parent, Vec2 center, float size, float period);

/// Fills the screen with the toy town in late-afternoon light.
void AddTown(Object& parent);
/// Fills the screen with the toymaker's back room, which keeps presses from what lies beneath.
void AddBackRoom(Object& parent);

/// In the top left corner. The menu tutorial relies on its being in the same place on every page.
Button& AddReturnButton(Object& page);
Button& AddSettingButton(Object& page);

struct Purse {
    Button& Tap;
    Text& Amount;
};

/// The coin balance, `inset` from the top right corner.
Purse AddPurse(Object& page, float inset = 24);

/// A button whose caption stays in its middle whether or not the picture `iconName` beside it is shown.
Image& AddButtonMark(Button& button, std::string iconName, const std::string& picture);

/// Keeps another object shown exactly while a condition holds.
class ShowWhile : public Component {
public:
    ShowWhile(Object& target, std::function<bool()> condition) : mTarget(target), mCondition(std::move(condition)) {}

    void OnFrame() override { mTarget->SetActive(mCondition()); }

private:
    Ref<Object> mTarget;
    std::function<bool()> mCondition;
};

} // namespace stillpoint::screens
