#pragma once

#include "content/arenas/kit/Arena.h"

// Pigeons and gulls. None of them is solid.
namespace stillpoint::arenas {

void PerchedBird(Arena& arena, Vec3 feet, Color plumage);
/// A flock that wheels round `center` on scaled time.
void WheelingBirds(Arena& arena, Vec3 center, float radius, Color plumage);

} // namespace stillpoint::arenas
