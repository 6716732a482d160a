#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace stillpoint {

/// A scene's sky, light and air. The defaults, which also hold for a scene without one, are a late afternoon.
class Environment : public Component {
public:
    Color Zenith = Rgb(0x3a8ce0);
    /// The sky at eye level. The haze has this colour too, so that far things melt into it.
    Color Horizon = Rgb(0xffe0b4);
    /// How much of the sky has clouds, from 0 to 1.
    float Clouds = 0.5f;
    Color CloudColor = Rgb(0xfff8ea);
    /// The brightness of the stars, from 0 to 1.
    float Stars = 0;

    /// Toward the sun, or the moon at night; any length. Keep it 20 degrees or more above the horizon.
    Vec3 ToSun{-0.55f, 0.6f, -0.45f};
    /// Added to the light below on whatever faces the sun. A surface in white light shows its own colour.
    Color Sunlight = Rgb(0xffcc78).Shaded(1.22f);
    Color SunDisc = Rgb(0xfff6dc);
    /// Degrees across; 0 for no disc.
    float SunSize = 5;

    /// The light in the shade: from the sky on what faces up, and from the ground on what faces down.
    Color SkyLight = Rgb(0xa4bcec);
    Color GroundLight = Rgb(0xd8c4c0);

    /// The haze begins at one distance and hides nearly all at the other.
    float HazeStart = 26;
    float HazeEnd = 240;
};

/// A pool of light round its object, which falls on scenery and figures alike and casts no shadows. Any number cost
/// the same, but they are baked together: changing one in every frame is slow.
class Lamp : public Copyable<Lamp> {
public:
    Color Light = Rgb(0xffc477);
    /// Where the light has faded to nothing, measured along the ground.
    float Radius = 6;
    float Strength = 1;
};

} // namespace stillpoint
