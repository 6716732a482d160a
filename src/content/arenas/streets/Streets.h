#pragma once

// Cobbled streets: carts, stalls and tram wagons.
namespace stillpoint::arenas {

class Arena;

void TramLane(Arena& arena);
void Market(Arena& arena);
void Crossroads(Arena& arena);
void TramTerminus(Arena& arena);

} // namespace stillpoint::arenas
