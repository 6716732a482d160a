/*
 * Builds a walled garden court by day on one Arena. FountainCourt adjusts the shared garden light,
 * lays the paving round a sunken floor, sets the bounds, and then closes them with walls, an
 * arcade, a villa and a balustrade. Planting and furniture come last, along with trees and a
 * skyline beyond the bounds. The helpers above it build the larger pieces, each round its own
 * local origin.
 */
#include "content/arenas/gardens/GardenKit.h"
#include "content/arenas/gardens/Gardens.h"
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Outlines.h"

namespace stillpoint::arenas {
namespace {

constexpr Color kPlaster = Rgb(0xdca480);
constexpr Color kPantiles = Rgb(0xb06f54);

/// Two bowls over the pool, crowned by brass fish that turn as they spout.
void GreatFountain(Arena& arena, Vec2 spot) {
    constexpr float kLower = 1.55f, kUpper = 2.65f;
    SwanPool(arena, spot, 2.4f);
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        const auto bowl = [&](float foot, float rim, float radius) {
            // Each point is a radius and a height, from the foot up. The heights keep rising only
            // while rim - foot is more than 1, as foot + 0.3 must stay under rim - 0.7. The lower
            // bowl has 1.35 and the upper one 1.2.
            model.Lathe({},
                        {{radius * 0.42f, foot},
                         {radius * 0.2f, foot + 0.3f},
                         {radius * 0.3f, rim - 0.7f},
                         {radius * 0.15f, rim - 0.45f},
                         {radius * 0.8f, rim - 0.24f},
                         {radius, rim - 0.07f}},
                        kGardenStone, 12);
            model.Cylinder(kUp * (rim - 0.07f), radius + 0.03f, 0.08f, kPaintTeal, 12);
        };
        // The foot stands 0.07 under the pool's water at 0.27, and the upper bowl's foot 0.1 below
        // the lower rim, so neither seems to float.
        bowl(0.2f, kLower, 1.25f);
        bowl(kLower - 0.1f, kUpper, 0.7f);
        model.Around(kUp, 12, [&] { WaterJet(model, {0, kLower, 1.25f}, {0, kPoolWater, 1.85f}, 0); });
        arena.Turning(kUp * kUpper, kUp, -25, [&](MeshBuilder& crown) {
            crown.Lathe({}, {{0.2f, 0}, {0.06f, 0.3f}, {0.05f, 0.9f}, {0.17f, 1.05f}, {0, 1.4f}}, kOldBrass, 8);
            crown.Around(kUp, 4, [&] {
                crown.At({{0, 0.42f, 0.33f}, {35, 0, 0}}, [&] {
                    crown.Lathe({}, {{0.14f, -0.42f}, {0.03f, -0.26f}, {0.13f, 0.05f}, {0.04f, 0.28f}}, kOldBrass, 6);
                });
                // Heights count from the pivot at 2.65, so kLower - kUpper = -1.1 brings the jet
                // down to the lower rim, 1.1 out and so inside its 1.25. It starts at the mouth of
                // the fish: 0.28 along a body tilted by 35 degrees is about 0.23 up and 0.16 out
                // from its middle at 0.42 and 0.33.
                WaterJet(crown, {0, 0.64f, 0.48f}, {0, kLower - kUpper, 1.1f}, 0.45f);
            });
        });
        arena.SolidCylinder({}, 0.3f, kUpper);
        // Stands for the lower bowl, from 1.3 to 1.55. Below it only the thin column is solid, so
        // there is a gap to shoot through between the bowl and the pool.
        arena.SolidCylinder(kUp * (kLower - 0.25f), 1.15f, 0.25f);
    });
}

/// The villa, whose belvedere has a clock and a cog for a weathervane. `spot` is the middle of its front.
void Villa(Arena& arena, Vec2 spot, float width) {
    constexpr float kTower = 3.4f, kTop = 8.6f;
    arena.At(spot, 180, [&] {
        // With a width of 11.4 each wing gets (11.4 - 3.4) / 2 = 4. Its middle is then 3.7 from
        // the villa's, so it starts at 1.7, right at the side of the tower. The width has to be
        // more than kTower.
        const float wing = (width - kTower) / 2;
        for (const float side : {-1.0f, 1.0f}) {
            House(arena, {side * (kTower + wing) / 2, 0}, 0,
                  {.Width = wing, .Wall = kPlaster, .Roof = kPantiles, .Woodwork = kPaintTeal, .ShowsSides = true});
        }
        MeshBuilder& model = arena.Model;
        const Vec3 middle = kForward * (-kTower / 2);
        model.Box(middle + kUp * (kTop / 2), {kTower, kTop, kTower}, Rgb(0xe6d2ae));
        arena.BackstopBox(middle, {kTower, kTop, kTower});
        for (const float y : {3.1f, 5.5f, kTop})
            model.Box(middle + kUp * y, {kTower + 0.3f, 0.18f, kTower + 0.3f}, kTownCream);
        model.TaperedBox(middle + kUp * kTop, Vec2(kTower + 1), Vec2(0), 1.7f, kPantiles);
        TurningCog(arena, middle + kUp * (kTop + 2.1f), 0.55f, true);
        ArchedDoors(arena, 0, {1.9f, 2.6f}, kPaintTeal);
        for (const float x : {-1.0f, 0.0f, 1.0f}) {
            WallArch(model, {x, 3.55f, 0.02f}, {0.82f, 1.55f}, kTownCream);
            WallArch(model, {x, 3.63f, 0.04f}, {0.62f, 1.38f}, Shiny(kWindowGlass, 0.4f));
        }
        ClockFace(arena, kUp * 7.0f, 1.05f);
    });
}

/// Paves `ground` round a tiled floor that lies two low steps down.
void FloorWithSunkenCourt(Arena& arena, Area ground, Area sunken, float depth) {
    constexpr float kTread = 0.3f;

    for (const Area& part : Between(ground, sunken.Grown(2 * kTread)))
        Floor(arena, part, {.Piece = {0.8f, 0.5f}, .Main = Rgb(0xbca484), .Shift = 0.5f, .Joint = 0.02f});
    // The step must be a float. At 1 the top lies at 0.26 * (0.5 - 1) = -0.13, and at 2 it lies at
    // 0, level with the paving. Whole-number division would give 0 for 1 / 2 and drop the inner
    // step to the full depth.
    for (const float step : {1, 2}) {
        for (const Area& part : Between(sunken.Grown(step * kTread), sunken.Grown((step - 1) * kTread))) {
            const Vec3 size = Raised(part.Size(), 1), base = Raised(part.Center(), depth * (step / 2 - 1) - size.y);
            arena.Model.Box(base + kUp * (size.y / 2), size, step == 2 ? kGardenTerracotta : kGardenStone);
            arena.SolidBox(base, size);
        }
    }
    Floor(arena, sunken, {.Piece = {0.4f, 0.4f}, .Main = kTownCream, .Other = Rgb(0x7fa8a6), .Joint = 0.015f}, -depth);
}

} // namespace

// A villa's court on a spring morning, small and open, as it is the first place after the tutorial. The way to the
// rifle leads straight to the sunken court; the arcade, the fountain's bay and the pergola make a sheltered way round.
void FountainCourt(Arena& arena) {
    GardenAir(arena);
    arena.Sky.Zenith = Rgb(0x3c98e8);
    arena.Sky.Horizon = Rgb(0xfcecd0);
    arena.Sky.ToSun = {-0.42f, 0.72f, -0.55f};

    const Area ground{{-5.5f, -4}, {17, 15}};
    FloorWithSunkenCourt(arena, ground, {{6, 0}, {9.2f, 2}}, 0.26f);
    arena.Bounds({{-5.5f, -4},
                  {-5.5f, 11.4f},
                  {1.4f, 11.4f},
                  {1.4f, 15},
                  {10.4f, 15},
                  {10.4f, 12},
                  {17, 12},
                  {17, -1},
                  {14, -4}});
    // The three walls follow the direction of the outline, because a wall faces to the right of
    // its path. They leave out the north side between x 1.4 and 10.4, which the villa closes, and
    // the east side at x 17, which gets the balustrade.
    GardenWall(arena, {{17, -1}, {14, -4}, {-5.5f, -4}, {-5.5f, 11.4f}}, kPlaster, kGardenRose);
    GardenWall(arena, {{-5.5f, 11.4f}, {1.4f, 11.4f}, {1.4f, 15}}, kPlaster, kGardenRose, kArcadeHeight - 0.1f);
    GardenWall(arena, {{10.4f, 15}, {10.4f, 12}, {17, 12}}, kPlaster, kGardenRose);
    for (const float x : {-1.3f, 12.6f}) GardenGate(arena, {x, -4}, 0);
    // The line at z 9 plus kArcadeDepth gives 9 + 2.4 = 11.4, where the second wall supplies the
    // back that an arcade needs. That wall is raised to 2.9 to suit it.
    Arcade(arena, {-5.3f, 9}, {1.4f, 9}, kPlaster, kPantiles);
    Villa(arena, {5.9f, 15}, 11.4f);
    GreatFountain(arena, {5.9f, 10.4f});

    // To the east the court looks out over an orchard.
    GardenBalustrade(arena, {17, 12}, {17, -1});
    Pergola(arena, {13.9f, 6.2f}, {13.9f, 11}, 2.4f, kGardenLilac);
    ParkBench(arena, {13.9f, 11.6f}, 180);
    for (const Vec2& spot : {Vec2(20.5f, 1), Vec2(22, 6), Vec2(20, 10.5f), Vec2(26, 2.5f), Vec2(27, 10)})
        CherryTree(arena, spot);
    Outskirts(arena, ground, kGardenGrass);
    TreeBelt(arena, {{30, -4}, {-5.5f, -4}, {-5.5f, 13}, {-1, 13}});
    TreeBelt(arena, {{13, 13}, {30, 15}, {30, -4}});
    Skyline(arena, {.Around = ground.Grown(15), .Height = 8});

    // The sunken court
    arena.Above(-0.26f, [&] { StoneTable(arena, {7.8f, 0.975f}, 0.83f, 0.55f); });
    for (const float x : {5.7f, 9.2f}) GardenUrn(arena, {x, -1}, kGardenRose);
    FlowerBed(arena, {{1, -3.95f}, {10.4f, -3.05f}}, kGardenPrimrose);

    // The west lawn
    Lawn(arena, {{-5.2f, 1.6f}, {-0.9f, 7.6f}});
    StoneTable(arena, {-2.543f, 3.541f}, 0.48f);
    CherryTree(arena, {-3.3f, 6.3f});
    ParkBench(arena, {-5.1f, 3.6f}, 90);
    PottedCone(arena, {-2.4f, 0.6f});
    Lawn(arena, {{1.5f, -1.6f}, {4.4f, 5.3f}});
    PottedBalls(arena, {2.2f, -0.9f});
    FlowerBed(arena, {{1.9f, 3.3f}, {3.9f, 4.8f}}, kGardenRose);

    // The east lawn
    Lawn(arena, {{12.2f, 0.4f}, {16.5f, 5.2f}});
    FlowerBed(arena, {{9.9f, 5.2f}, {11.3f, 7.2f}}, kTownCream, kGardenRose);
    PottedCone(arena, {12.9f, 1.1f});
    for (const float x : {2.1f, 9.7f}) PottedBalls(arena, {x, 14.4f});
    PottedCone(arena, {2.1f, 8.9f});
}

} // namespace stillpoint::arenas
