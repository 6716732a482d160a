#pragma once

#include "content/arenas/kit/Arena.h"

// The light of the districts. An arena starts from one of these and sets its own sun and sky.
namespace stillpoint::arenas {

/// Clear air, and shade in which a figure still reads.
void TownAir(Arena& arena);

} // namespace stillpoint::arenas
