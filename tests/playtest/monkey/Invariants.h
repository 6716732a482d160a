#pragma once

#include <map>

#include "engine/scene/Object.h"
#include "engine/store/Store.h"

namespace stillpoint::playtest {

/// What must hold on one save, whatever the player does and however often the game restarts.
class Invariants {
public:
    /// What the save begins with must never be lost either.
    explicit Invariants(const StoreValues& saved);

    /// Call it at the end of every frame. Throws std::runtime_error with what does not hold.
    void Check();

private:
    void CheckPlayer();
    void CheckCoins();
    void CheckItems();
    void CheckProgress();

    Ref<Object> mPlayer;
    Vec3 mPlayerWas{0};
    /// The run of the game in which mCoins was last seen.
    Ref<Component> mCoinOwner;
    double mCoins = 0;
    std::string mOwned;
    /// The highest value so far of each stored number that may only grow.
    std::map<std::string, int> mProgress;
};

} // namespace stillpoint::playtest
