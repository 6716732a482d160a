#include "engine/scene/Scheduler.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace stillpoint {

void Scheduler::Add(Component& owner, float seconds, std::function<void()> call) {
    mEntries.push_back({owner, seconds, Time::Get().FrameCount(), std::move(call)});
}

void Scheduler::Step() {
    // Keeps rounding from delaying a call by a frame when its time is a whole number of frames.
    constexpr double kSlack = 1e-6;
    const Time& time = Time::Get();

    std::vector<Entry> due;
    for (Entry& entry : mEntries) {
        if (entry.AddedInFrame == time.FrameCount()) continue;
        entry.SecondsLeft -= time.Delta();
        if (entry.SecondsLeft > kSlack) continue;
        due.push_back(std::move(entry));
        entry.Owner = nullptr;
    }
    std::erase_if(mEntries, [](const Entry& entry) { return !entry.Owner; });

    std::ranges::stable_sort(due, {}, &Entry::SecondsLeft);
    for (const Entry& entry : due) {
        if (entry.Owner && !entry.Owner->Owner().IsDoomed()) entry.Call();
    }
}

} // namespace stillpoint
