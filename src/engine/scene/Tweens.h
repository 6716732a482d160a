#pragma once

#include <functional>
#include <vector>

#include "engine/System.h"
#include "engine/math/Ease.h"
#include "engine/scene/Object.h"

namespace stillpoint {

/// Moves and turns objects over real time, whatever the time scale. A tween ends silently with its object.
class Tweens : public System<Tweens> {
public:
    struct Timing {
        float Seconds = 0;
        Ease Curve = Ease::Out;
        /// The next step of a sequence; it runs when the tween has arrived.
        std::function<void()> Then;
    };

    void Move(Object& object, Vec3 position, Timing timing);
    void MoveLocal(Object& object, Vec3 localPosition, Timing timing);
    void RotateLocal(Object& object, Vec3 localAngles, Timing timing);

    /// Drops the object's tweens where they are, without their next steps.
    void Stop(const Object& object);

    void Step();

private:
    struct Tween {
        Ref<Object> Target;
        Timing When;
        std::function<void(Object&, float progress)> Apply;
        float Elapsed = 0;
    };

    std::vector<Tween> mTweens;
};

} // namespace stillpoint
