#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

namespace stillpoint {

/// Keeps a Value beside each shared Owner, for no longer than that lives.
template <class Owner, class Value>
class Companions {
public:
    /// Made from the owner when it is first asked for.
    Value& Of(const std::shared_ptr<const Owner>& owner) {
        Entry& entry = mEntries[owner.get()];
        // A new owner may have the address of a dead one.
        if (entry.Alive.expired()) entry = {owner, std::make_unique<Value>(*owner)};
        entry.IdleFrames = 0;
        return *entry.Companion;
    }

    /// Call it once a frame. It also forgets what nobody has asked for in so many frames.
    void ForgetUnused(std::optional<int> mostIdleFrames = {}) {
        for (auto at = mEntries.begin(); at != mEntries.end();) {
            Entry& entry = at->second;
            const bool isIdle = mostIdleFrames && ++entry.IdleFrames > *mostIdleFrames;
            at = isIdle || entry.Alive.expired() ? mEntries.erase(at) : std::next(at);
        }
    }

private:
    struct Entry {
        std::weak_ptr<const Owner> Alive;
        std::unique_ptr<Value> Companion;
        int IdleFrames = 0;
    };

    std::unordered_map<const Owner*, Entry> mEntries;
};

} // namespace stillpoint
