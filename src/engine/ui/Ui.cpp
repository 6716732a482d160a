/*
 * Routes pointers, wheel and typed text to the controls. Step gives the text to the edited field,
 * then turns each pointer's phases into Press, Drag and Release, and handles the wheel last. A
 * Grip ties a finger to the control it holds and to a scroll view that may take it over; it lasts
 * from a press that found either until the pointer is over. Picking runs from the last canvas and
 * child to the first, so the topmost widget wins.
 */
#include "engine/ui/Ui.h"

#include <ranges>
#include <utility>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace stillpoint {
namespace {

/// Design units that a pointer moves in a scroll view before its press is a drag.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 70;

// Children come before the object itself and may be hit outside its rectangle, unless it clips
// them. An object without a Widget is never hit, but its children are searched.
Widget* Pick(const Object& object, const Frame& frame, Vec2 position) {
    Widget* widget = object.Get<Widget>();
    const bool inside = widget && frame.Contains(position);
    if (widget && widget->ClipsChildren && !inside) return nullptr;
    for (const Object* child : object.Children() | std::views::reverse) {
        if (!IsShownChild(*child)) continue;
        ArrangeChildren(*child);
        if (Widget* hit = Pick(*child, frame.Child(*child, child->Get<Widget>()), position)) return hit;
    }
    const Control* control = object.Get<Control>();
    // An enabled control is hit even when it is not Interactable, so it still shields what lies
    // beneath; ControlAt then gives null.
    return inside && (widget->BlocksTouches || (control && control->IsEnabled())) ? widget : nullptr;
}

bool CanAct(const Control* control) {
    return control && control->Interactable && control->IsRunning() && !control->Owner().IsDoomed();
}

ScrollView* ScrollerOf(const Widget* widget) {
    ScrollView* scroller = widget ? widget->Owner().GetInParents<ScrollView>() : nullptr;
    return CanAct(scroller) ? scroller : nullptr;
}

} // namespace

Widget* Ui::WidgetAt(Vec2 position) {
    const std::vector<Canvas*> canvases = CanvasesInOrder();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        // Canvases in the world take no presses here, and while the engine is covered only the
        // covers do.
        if (canvas->InWorld || (Engine::Get().IsCovered() && !canvas->IsCover)) continue;
        ArrangeChildren(canvas->Owner());
        if (Widget* hit = Pick(canvas->Owner(), Frame::Of(*canvas), position)) return hit;
    }
    return nullptr;
}

Control* Ui::ControlAt(Vec2 position) {
    const Widget* widget = WidgetAt(position);
    Control* control = widget ? widget->Owner().GetInParents<Control>() : nullptr;
    return CanAct(control) ? control : nullptr;
}

InputField* Ui::EditedField() const {
    return mEdited.Get();
}

void Ui::Edit(InputField* field) {
    // Swapped before OnEndEdit runs, so a listener that asks for the edited field already sees the
    // new one. Passing the same field again ends nothing.
    InputField* before = std::exchange(mEdited, field).Get();
    if (before && before != field) before->OnEndEdit.Invoke(before->Value());
}

void Ui::Step() {
    Input& input = Input::Get();
    // Before the pointers, so that the text reaches its field even if a press in this frame ends
    // the editing.
    if (mEdited && !input.TypedText().empty()) mEdited->Receive(input.TypedText());

    for (const Touch& pointer : input.Pointers()) {
        const auto grip = std::ranges::find(mGrips, pointer.FingerId, &Grip::PointerId);
        if (pointer.Phase == TouchPhase::Began) {
            Press(pointer);
        } else if (grip != mGrips.end()) {
            // Also in the pointer's last frame, so that a move past the threshold becomes a scroll
            // and not a click.
            Drag(*grip, pointer.Position);
            if (pointer.IsOver()) {
                Release(*grip, pointer);
                mGrips.erase(grip);
            }
        }
    }

    if (input.Wheel() != 0) {
        ScrollView* scroller = ScrollerOf(WidgetAt(input.MousePosition()));
        // The wheel is one number for both axes, of which the scroll view keeps those it scrolls
        // on. With y up, a wheel of 1 moves the content 70 units down, as far as its range allows.
        if (scroller) scroller->ScrollBy(Vec2(1, -1) * input.Wheel() * kWheelStep);
    }
    // After the pointers, so that a field opened or left by a press counts in this frame.
    input.WantsText = static_cast<bool>(mEdited);
}

void Ui::Press(const Touch& pointer) {
    Control* control = ControlAt(pointer.Position);
    // A press on anything but the edited field, empty space included, ends the editing before the
    // pressed control hears of it.
    if (control != mEdited.Get()) Edit(nullptr);
    ScrollView* scroller = ScrollerOf(WidgetAt(pointer.Position));
    if (scroller) scroller->StopMovement();
    // A scroll view is pressed only once the pointer drags.
    if (control == scroller) control = nullptr;
    if (!control && !scroller) return;
    mGrips.push_back({pointer.FingerId, pointer.Position, control, scroller});
    if (control) control->OnPress(pointer.Position);
}

void Ui::Drag(Grip& grip, Vec2 position) {
    // Positions are pixels and the threshold is design units: at a scale of 1.5 the pointer must
    // move more than 18 pixels. The exchange below empties Scroller, so this happens once in a
    // press.
    if (grip.Scroller && Distance(position, grip.Start) > kDragThreshold * Canvas::Scale()) {
        if (grip.Held) grip.Held->OnRelease(false);
        const Ref<Control> scroller = std::exchange(grip.Scroller, nullptr).Get();
        // Two fingers in one view would tug it to and fro.
        const bool taken = std::ranges::count(mGrips, scroller, &Grip::Held) > 0;
        // If another finger already holds the view, this one holds nothing for the rest of its
        // press.
        grip.Held = taken ? nullptr : scroller;
        // Pressed where the finger started, so that the drag below also covers the way to the
        // threshold.
        if (grip.Held) grip.Held->OnPress(grip.Start);
    }
    if (grip.Held) grip.Held->OnDrag(position);
}

void Ui::Release(const Grip& grip, const Touch& pointer) {
    // Asked anew, since an earlier click of this frame may have hidden or covered the control.
    if (Control* held = grip.Held.Get()) {
        held->OnRelease(pointer.Phase == TouchPhase::Ended && ControlAt(pointer.Position) == held);
    }
}

} // namespace stillpoint
