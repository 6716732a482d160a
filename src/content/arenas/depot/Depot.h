#pragma once

// The depot at night: crates, lamps and loading stages.
namespace stillpoint::arenas {

class Arena;

void LoadingYard(Arena& arena);
void Sidings(Arena& arena);
void GoodsShed(Arena& arena);

} // namespace stillpoint::arenas
