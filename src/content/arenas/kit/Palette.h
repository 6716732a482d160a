#pragma once

#include "engine/render/Mesh.h"

// The colours that all districts share. They are calm, so that what matters in a fight stands out from them.
namespace stillpoint::arenas {

constexpr Color kPine = Rgb(0xc49a68);
constexpr Color kOak = Rgb(0x9a6f48);
constexpr Color kWalnut = Rgb(0x6b4a38);
constexpr Color kSackcloth = Rgb(0xc9b58e);

constexpr Color kTownStone = Rgb(0xb9ab96);
constexpr Color kTownCream = Rgb(0xeee2c8);
constexpr Color kWindowGlass = Rgb(0x4d657a);
/// The gardens behind the houses.
constexpr Color kBackGardens = Rgb(0x7c9464);

constexpr Color kTownIron = Rgb(0x3f4f55);
constexpr Color kHoopIron = Rgb(0x4a5058);
constexpr Color kTownBrass = Rgb(0xc9a257);
constexpr Paint kOldBrass = Shiny(Rgb(0xc29d55), 0.6f);
constexpr Color kVerdigris = Rgb(0x70a094);

// For doors, carts, boats and cloth.
constexpr Color kPaintTeal = Rgb(0x4f8580);
constexpr Color kPaintRed = Rgb(0xa85c4e);
constexpr Color kPaintBlue = Rgb(0x557598);
constexpr Color kPaintOchre = Rgb(0xc79c52);
constexpr Color kPaintGreen = Rgb(0x6f8a5a);

/// A lit pane or lantern, and the light that it throws.
constexpr Color kTownLamplight = Rgb(0xffd992);
constexpr Color kLampGlow = Rgb(0xffc458);

} // namespace stillpoint::arenas
