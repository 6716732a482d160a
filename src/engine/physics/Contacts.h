#pragma once

#include "engine/physics/ColliderSet.h"

namespace stillpoint {

/// Finds the trigger contacts that began since the last step and delivers them.
class Contacts {
public:
    void Step(const ColliderSet& rules, const std::vector<ColliderRecord*>& running);

    /// Ends the collider's contacts, so that they begin anew when it is switched on again.
    void Forget(ColliderRecord& record);

private:
    struct Begun {
        ColliderRecord* Trigger;
        ColliderRecord* Other;
        /// How far the trigger had come in this step, and how far its middle was from the other's then.
        std::pair<float, float> Nearness;
        /// From where the trigger is now back to where it met the other.
        Vec3 WayBack;
    };

    std::vector<Begun> Find(const ColliderSet& rules, const std::vector<ColliderRecord*>& running);
    void Deliver(const std::vector<Begun>& contacts);

    std::set<ColliderSet::Pair> mTouching;
};

} // namespace stillpoint
