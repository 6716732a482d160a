/*
 * Keeps a queue of callbacks with real-time countdowns and runs the expired ones from Deliver, in
 * the order in which they were posted.
 */
#include "services/Service.h"

#include "engine/scene/Time.h"

namespace stillpoint {

void Service::Post(std::function<void()> notice, float realSeconds) {
    mPending.push_back({realSeconds, std::move(notice)});
}

void Service::Deliver() {
    // Set apart first, as a notice may post further ones.
    std::vector<std::function<void()>> due;
    for (Pending& pending : mPending) {
        pending.SecondsLeft -= Time::Get().RealDelta();
        if (pending.SecondsLeft <= 0) due.push_back(std::move(pending.Notice));
    }
    // Repeats the loop's condition exactly, because the notices of these entries have already been
    // moved out.
    std::erase_if(mPending, [](const Pending& pending) { return pending.SecondsLeft <= 0; });
    for (const auto& notice : due) notice();
}

} // namespace stillpoint
