#pragma once

// The harbour: quays, cranes and sheds.
namespace stillpoint::arenas {

class Arena;

void FishQuay(Arena& arena);
void CraneDock(Arena& arena);
void LighthousePier(Arena& arena);

} // namespace stillpoint::arenas
