#pragma once

#include "engine/ui/Control.h"

namespace stillpoint {

/// Clicks when a pointer that went down on it is lifted over it. It needs no picture.
class Button : public Copyable<Button, Control> {
public:
    Listeners<> OnClick;
    /// The size it is drawn at while held; 1 does not give way.
    float PressedScale = 0.93f;

    /// The factor on its drawn size in this frame.
    float Squeeze() const;

    void OnPress(Vec2 position) override;
    void OnRelease(bool clicked) override;

private:
    /// Reset by copying: a copy is not held.
    struct Hold {
        Hold() = default;
        Hold(const Hold&) {}

        int Pointers = 0;
        double ReleasedAt = -1;
    } mHold;
};

} // namespace stillpoint
