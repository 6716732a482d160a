/*
 * Overwrites the haze distances and light colours, so an arena's own values must be set
 * afterwards.
 */
#include "content/arenas/kit/Light.h"

namespace stillpoint::arenas {

void TownAir(Arena& arena) {
    arena.Sky.HazeStart = 20;
    arena.Sky.HazeEnd = 250;
    arena.Sky.Sunlight = Rgb(0xe4c698);
    arena.Sky.SkyLight = Rgb(0xb4c0dc);
    arena.Sky.GroundLight = Rgb(0xbcaca0);
}

} // namespace stillpoint::arenas
