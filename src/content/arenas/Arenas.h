#pragma once

#include <span>

namespace stillpoint {
class Object;
}

namespace stillpoint::arenas {

class Arena;

struct ArenaPlan {
    /// The level scene, as the level tables name it.
    const char* Scene;
    /// The height of the main floor in the world.
    float FloorHeight;
    void (*Describe)(Arena&);
};

std::span<const ArenaPlan> Plans();

/// Adds the arena to the scene, with its colliders, sky and navigation mesh, and returns its root.
Object& Build(const ArenaPlan& plan);

/// Registers a level scene for each arena.
void Register();

} // namespace stillpoint::arenas
