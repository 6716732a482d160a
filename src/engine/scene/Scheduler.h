#pragma once

#include <functional>
#include <vector>

#include "engine/System.h"
#include "engine/scene/Component.h"

namespace stillpoint {

/// The queue behind delayed calls and routines.
class Scheduler : public System<Scheduler> {
public:
    /// Runs `call` after `seconds` of scaled time, at the earliest in the next frame, unless `owner` is gone by then.
    void Add(Component& owner, float seconds, std::function<void()> call);

    void Step();

private:
    struct Entry {
        Ref<Component> Owner;
        double SecondsLeft;
        std::uint64_t AddedInFrame;
        std::function<void()> Call;
    };

    std::vector<Entry> mEntries;
};

} // namespace stillpoint
