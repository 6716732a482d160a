#pragma once

// Rooftops: chimneys, water tanks and upper terraces.
namespace stillpoint::arenas {

class Arena;

void ChimneyRow(Arena& arena);
void WaterTowers(Arena& arena);
void Observatory(Arena& arena);

} // namespace stillpoint::arenas
