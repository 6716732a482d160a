#pragma once

#include "engine/physics/ColliderSet.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Dynamics.h"

namespace stillpoint {

/// The parts behind Physics.
struct PhysicsWorld {
    ColliderSet Colliders;
    Dynamics Bodies{Colliders};
    Contacts Triggers;
};

} // namespace stillpoint
