#include "content/arenas/harbour/Harbour.h"
#include "content/arenas/kit/Ground.h"

namespace stillpoint::arenas {

void LighthousePier(Arena& arena) {
    const Area ground{{-60, -60}, {60, 60}};
    Floor(arena, ground, {.Piece = {2, 2}, .Main = Rgb(0xa89a88)});
    arena.Bounds(ground.Outline());
}

} // namespace stillpoint::arenas
