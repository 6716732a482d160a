#pragma once

// The clock square, with the boss at its far end.
namespace stillpoint::arenas {

class Arena;

void ClockSquare(Arena& arena);
void FestivalSquare(Arena& arena);

} // namespace stillpoint::arenas
