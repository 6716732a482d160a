#pragma once

// The toymaker's rooms: benches, shelves and tall windows.
namespace stillpoint::arenas {

class Arena;

void Workshop(Arena& arena);
void PaintRoom(Arena& arena);
void ToyShop(Arena& arena);
void ClockLoft(Arena& arena);

} // namespace stillpoint::arenas
