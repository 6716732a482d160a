#pragma once

#include "engine/math/Ease.h"
#include "engine/ui/Widget.h"

// Decoration that moves a widget in real time, through its object's local pose and its opacity.
namespace stillpoint::screens {

/// For a clip's Value track.
void SetOpacity(Object& widget, float opacity);

/// Eases the widget in whenever it is shown.
class Entrance : public Copyable<Entrance, WidgetPart> {
public:
    struct From {
        Vec2 Offset{0};
        float Scale = 1;
        float Seconds = 0.25f;
        float Delay = 0;
        Ease Curve = Ease::OutBack;
    };

    explicit Entrance(const From& from) : mFrom(from) {}

    void OnAttach() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Show();

    From mFrom;
    float mElapsed = 0;
};

/// Turns for ever, in steps that move its rim by whole pixels, so that a slow turn leaves most frames unchanged.
class Spin : public Copyable<Spin> {
public:
    /// Positive is clockwise.
    explicit Spin(float degreesPerSecond) : mSpeed(degreesPerSecond) {}

    void OnFrame() override;

private:
    float mSpeed;
    float mTurned = 0;
    float mShown = 0;
};

/// Swings to and fro about the rest pose, for ever, in steps that move it by whole pixels, so that a slow swing leaves
/// many frames unchanged.
class Sway : public Copyable<Sway> {
public:
    struct By {
        Vec2 Offset{0};
        float Scale = 0;
        float Degrees = 0;
        float Period = 1.2f;
    };

    explicit Sway(const By& by) : mBy(by) {}

    void OnFrame() override;

private:
    By mBy;
    float mPhase = 0;
};

} // namespace stillpoint::screens
