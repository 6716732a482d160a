/*
 * Turns changes of the enabled flag and of the owner's activity into paired OnEnable and OnDisable
 * calls, which begin only with StartNow.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace stillpoint {

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    NoticeRunning();
}

bool Component::IsRunning() const {
    return mEnabled && mOwner->IsActiveInScene();
}

void Component::StartNow() {
    if (mStarted) return;
    // Set first, because NoticeRunning ignores a component that has not started.
    mStarted = true;
    NoticeRunning();
    OnStart();
}

void Component::Schedule(float seconds, std::function<void()> call) {
    Scheduler::Get().Add(*this, seconds, std::move(call));
}

void Component::NoticeRunning() {
    if (!mStarted || mWasRunning == IsRunning()) return;
    // Flipped before the hook, which may itself cause another notice.
    mWasRunning = !mWasRunning;
    if (mWasRunning) {
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace stillpoint
