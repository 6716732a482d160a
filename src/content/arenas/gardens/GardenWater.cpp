/*
 * Makes the pool with its clockwork swans and the jets of a fountain. The two are separate:
 * SwanPool places itself in the arena and adds its own solid, while WaterJet only draws between
 * two points in the caller's coordinates. Both take kPoolWater as the water level where they meet,
 * so jets and surface agree only if the caller passes it on.
 */
#include "content/arenas/gardens/GardenKit.h"

namespace stillpoint::arenas {
namespace {

constexpr Paint kSpray = Glowing(Rgb(0xcfe9ea), 0.6f);

/// It swims toward +x.
void WindUpSwan(MeshBuilder& model) {
    constexpr Paint kPorcelain{kTownCream, 0.25f, 0.3f};
    model.Ellipsoid(kUp * 0.06f, {0.24f, 0.12f, 0.14f}, kPorcelain, 7);
    model.TaperedTube({-0.12f, 0.08f, 0}, {-0.33f, 0.24f, 0}, 0.09f, 0.01f, kPorcelain, 5);
    model.Pipe({{0.15f, 0.08f, 0}, {0.22f, 0.2f, 0}, {0.15f, 0.34f, 0}, {0.18f, 0.43f, 0}, {0.26f, 0.42f, 0}}, 0.04f,
               kPorcelain, 5);
    model.TaperedTube({0.26f, 0.42f, 0}, {0.36f, 0.37f, 0}, 0.035f, 0.005f, kGardenTerracotta, 4);
    model.Tube({-0.04f, 0.1f, 0}, {-0.04f, 0.26f, 0}, 0.012f, kTownBrass, 4);
    for (const float x : {-0.09f, 0.01f}) model.Tube({x, 0.28f, -0.01f}, {x, 0.28f, 0.01f}, 0.05f, kTownBrass, 6);
}

} // namespace

void SwanPool(Arena& arena, Vec2 spot, float radius) {
    constexpr float kRim = 0.4f;
    constexpr int kSides = 16;
    arena.At(spot, 0, [&] {
        arena.Model.Lathe({},
                          {{radius + 0.06f, 0},
                           {radius - 0.07f, 0.12f},
                           {radius - 0.07f, kRim - 0.12f},
                           {radius + 0.04f, kRim - 0.08f},
                           {radius + 0.02f, kRim},
                           {radius - 0.26f, kRim},
                           {radius - 0.26f, 0.1f}},
                          kGardenStone, kSides);
        MeshBuilder& flat = arena.Backdrop;
        // The water is an almost flat cone, wider by 0.06 than the basin's inner wall, so that its
        // edge disappears in the stone. Its level has to lie between the basin's 0.1 and the rim.
        flat.Cone(kUp * kPoolWater, radius - 0.2f, 0, 0.005f, Paint(Rgb(0x5fa3b0), 0.35f, 0.4f), kSides);
        flat.Around(kUp, 7, [&] {
            // Pads keep to the outer water at `radius` - 0.5, clear of the swans circling at
            // `radius` - 0.9. The radius must therefore be well above 0.9.
            const Vec3 pad{arena.Chance.Float(-0.3f, 0.3f), kPoolWater + 0.015f, radius - 0.5f};
            flat.Cone(pad, 0.18f, 0, 0.01f, kGardenGrass, 7);
            flat.Cone(pad, 0.03f, 0.09f, 0.09f, Glowing(kGardenRose, 0.4f), 5);
        });
        arena.Turning(kUp * kPoolWater, kUp, 14, [&](MeshBuilder& swans) {
            // Each swan sits out along +z but points along +x, at right angles to its arm, so it
            // swims along the circle instead of sliding sideways.
            swans.Around(kUp, 3, [&] { swans.At({kForward * (radius - 0.9f)}, [&] { WindUpSwan(swans); }); });
        });
        arena.SolidCylinder({}, radius, kRim);
    });
}

void WaterJet(MeshBuilder& model, Vec3 from, Vec3 to, float rise) {
    constexpr float kSteps = 7;
    std::vector<Vec3> path;
    for (float step = 0; step <= kSteps; ++step) {
        const float t = step / kSteps;
        // The added term vanishes at both ends and bends the straight line into a parabola.
        // Between equal heights it peaks at `rise`; with a rise of 1.3 the highest of the eight
        // points is at about 1.27.
        path.push_back(Lerp(from, to, t) + kUp * ((from.y - to.y + 4 * rise) * t * (1 - t)));
    }
    model.Pipe(path, 0.022f, kSpray, 3);
    model.Cone(to, 0.13f, 0, 0.09f, kSpray, 5);
}

} // namespace stillpoint::arenas
