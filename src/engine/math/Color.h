#pragma once

#include <cstdint>

namespace stillpoint {

/// A colour as it shows on the screen (sRGB), each channel from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// Darker below 1, lighter above.
    constexpr Color Shaded(float factor) const { return {R * factor, G * factor, B * factor, A}; }
    constexpr bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

constexpr Color Mix(Color from, Color to, float t) {
    const float s = 1 - t;
    return {from.R * s + to.R * t, from.G * s + to.G * t, from.B * s + to.B * t, from.A * s + to.A * t};
}

} // namespace stillpoint
