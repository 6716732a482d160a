#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace stillpoint::models {

struct Arms {
    /// "PlayerArm", with the Animator and its 20 states.
    Object* Root = nullptr;
    /// By weapon type. Number 0 does not move with the hands: it stays at the eye and faces along the view, so that
    /// the fist box can be measured from it.
    std::array<Object*, 8> HandPositions{};
};

/// Adds the first-person arms to `view`, whose origin is the eye.
Arms AddArms(Object& view);

} // namespace stillpoint::models
