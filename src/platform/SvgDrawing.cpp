/*
 * Has SDL_image draw an SVG from memory and copies the surface into a Bitmap of four bytes a
 * pixel.
 */
#include "platform/SvgDrawing.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"

namespace stillpoint {

Bitmap RasteriseSvg(const std::string& svg, int width) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // A height of 0 makes it follow from the width and the picture's proportions.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, 0);
    SDL_RWclose(source);
    if (!surface) Fail(fmt::format("A picture cannot be drawn: {}", IMG_GetError()));
    // The height is rounded up, and now and then the width as well.
    Bitmap drawn{.Width = std::min(width, surface->w), .Height = surface->h};
    drawn.Pixels.resize(static_cast<std::size_t>(drawn.Width) * drawn.Height * 4);
    for (int y = 0; y < drawn.Height; ++y) {
        // Copied row by row, as the surface's rows may be longer than the pixels needed.
        std::memcpy(&drawn.Pixels[y * drawn.Width * 4], static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    drawn.Width * 4);
    }
    SDL_FreeSurface(surface);
    return drawn;
}

} // namespace stillpoint
