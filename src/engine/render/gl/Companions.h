#pragma once

#include <memory>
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
        return *entry.Companion;
    }

    void ForgetUnused() {
        std::erase_if(mEntries, [](const auto& entry) { return entry.second.Alive.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Owner> Alive;
        std::unique_ptr<Value> Companion;
    };

    std::unordered_map<const Owner*, Entry> mEntries;
};

} // namespace stillpoint
