#pragma once

// Walled gardens: hedges, fountains and arcades.
namespace stillpoint::arenas {

class Arena;

void FountainCourt(Arena& arena);
void HedgeGarden(Arena& arena);
void Orangery(Arena& arena);

} // namespace stillpoint::arenas
