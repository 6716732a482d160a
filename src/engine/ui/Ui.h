#pragma once

#include <vector>

#include "engine/System.h"
#include "engine/ui/Control.h"

namespace stillpoint {

class InputField;
class ScrollView;
struct Touch;

/// Hands the pointers and the typed text to the controls.
class Ui : public System<Ui> {
public:
    /// The topmost widget that takes or blocks a press at that pixel, or null.
    static Widget* WidgetAt(Vec2 position);
    /// The control that a press at that pixel would go to, or null.
    static Control* ControlAt(Vec2 position);

    InputField* EditedField() const;
    /// Ends the editing of the field before; null only ends it.
    void Edit(InputField* field);

    /// The engine calls this first in every frame.
    void Step();

private:
    struct Grip {
        int PointerId;
        Vec2 Start;
        Ref<Control> Held;
        /// Takes the pointer over once it has moved far enough.
        Ref<ScrollView> Scroller;
    };

    void Press(const Touch& pointer);
    void Drag(Grip& grip, Vec2 position);
    void Release(const Grip& grip, const Touch& pointer);

    std::vector<Grip> mGrips;
    Ref<InputField> mEdited;
};

} // namespace stillpoint
