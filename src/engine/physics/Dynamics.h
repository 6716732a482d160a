#pragma once

#include "engine/physics/ColliderSet.h"

namespace stillpoint {

/// Bullet's simulation. Before each step it is made to match the scene, which alone holds the truth.
class Dynamics {
public:
    explicit Dynamics(const ColliderSet& rules);
    ~Dynamics();

    void Step(float seconds, const std::vector<ColliderRecord*>& running);

private:
    class Simulation;

    std::unique_ptr<Simulation> mSimulation;
};

} // namespace stillpoint
