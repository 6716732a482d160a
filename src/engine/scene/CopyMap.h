#pragma once

#include <unordered_map>

#include "engine/scene/Ref.h"

namespace stillpoint {

/// Which object or component became which when a tree was copied.
class CopyMap {
public:
    void Add(const Entity& original, Entity& copy) { mCopies[&original] = &copy; }

    /// Points `ref` at the copy of its target. A target outside the copied tree is kept.
    template <class T>
    void Redirect(Ref<T>& ref) const {
        if (const auto found = mCopies.find(ref.Get()); found != mCopies.end()) ref = static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Entity*, Entity*> mCopies;
};

} // namespace stillpoint
