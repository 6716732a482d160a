/*
 * Each tween captures its start pose when it is requested and computes every later pose from that
 * start, not from the previous frame. Step advances the tweens, drops the finished ones and only
 * then runs their next steps.
 */
#include "engine/scene/Tweens.h"

#include "engine/scene/Time.h"

namespace stillpoint {

void Tweens::Move(Object& object, Vec3 position, Timing timing) {
    mTweens.push_back({object, std::move(timing), [from = object.Position(), position](Object& target, float t) {
                           target.SetPosition(glm::mix(from, position, t));
                       }});
}

void Tweens::MoveLocal(Object& object, Vec3 localPosition, Timing timing) {
    mTweens.push_back(
        {object, std::move(timing), [from = object.LocalPosition(), localPosition](Object& target, float t) {
             target.SetLocalPosition(glm::mix(from, localPosition, t));
         }});
}

void Tweens::RotateLocal(Object& object, Vec3 localAngles, Timing timing) {
    mTweens.push_back({object, std::move(timing),
                       [from = object.LocalRotation(), to = FromEuler(localAngles)](Object& target, float t) {
                           target.SetLocalRotation(Blend(from, to, t));
                       }});
}

void Tweens::Stop(const Object& object) {
    std::erase_if(mTweens, [&](const Tween& tween) { return tween.Target.Get() == &object; });
}

void Tweens::Step() {
    std::vector<std::function<void()>> nextSteps;
    for (Tween& tween : mTweens) {
        if (!tween.Target || tween.Target->IsDoomed()) continue;
        tween.Elapsed += Time::Get().RealDelta();
        const bool arrived = tween.Elapsed >= tween.When.Seconds;
        // Arrival passes exactly 1, so the end pose is not overshot, and a tween of 0 seconds
        // never divides by zero. At 0.1 s a frame, 0.25 s gives the curve 0.4 and 0.8, then
        // arrives.
        tween.Apply(*tween.Target, arrived ? 1 : Eased(tween.When.Curve, tween.Elapsed / tween.When.Seconds));
        if (!arrived) continue;
        // Held back until the loop is over, since a next step may add a tween and so move the
        // elements of mTweens.
        if (tween.When.Then) nextSteps.push_back(std::move(tween.When.Then));
        tween.Target = nullptr;
    }
    std::erase_if(mTweens, [](const Tween& tween) { return !tween.Target; });
    for (const auto& step : nextSteps) step();
}

} // namespace stillpoint
