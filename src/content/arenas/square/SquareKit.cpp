/*
 * Builds the clock tower and its two wings as one piece from height levels that the parts share.
 * ClockTower sets a frame on the middle of the front, turned so that +z points out to the south.
 * Doors, works, dial and wings are placed in that frame; the body, corner stones and belfry go
 * into a second one, set back by half the tower's width.
 */
#include "content/arenas/square/SquareKit.h"

#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {
namespace {

constexpr Color kTowerStone = Rgb(0xd6c4a2);
constexpr Color kTowerRoof = Rgb(0x5f968c);
constexpr float kTowerWidth = 10, kHalf = kTowerWidth / 2;
constexpr float kWorksLevel = 7.4f, kDialLevel = 12, kBelfryLevel = 21, kSpireLevel = 24.6f;

/// The movement, open to view behind an arcade above the doors.
void Clockwork(Arena& arena) {
    constexpr float kMiddle = (kWorksLevel + kDialLevel) / 2;
    WallPanel(arena.Backdrop, {0, kMiddle, 0.03f}, {7.8f, 3.8f}, Rgb(0x3c5a5c));
    TurningCog(arena, {0, kMiddle, 0.2f}, 1.75f, true);
    // The small cogs sit one lower and one higher than the big one, about 2.74 from its middle.
    // That is 0.1 less than the two radii together, 2.84, so the teeth reach into each other.
    for (const float side : {-1.0f, 1.0f})
        TurningCog(arena, {side * 2.66f, kMiddle + side * 0.65f, 0.2f}, 1.09f, false);
}

void Belfry(Arena& arena) {
    constexpr float kWidth = 6.4f, kHeight = kSpireLevel - kBelfryLevel;
    MeshBuilder& model = arena.Backdrop;
    model.Box(kUp * (kBelfryLevel + kHeight / 2), {kWidth, kHeight, kWidth}, kTowerStone);
    model.Around(kUp, 4, [&] {
        for (const float x : {-1.6f, 0.0f, 1.6f}) {
            WallArch(model, {x, kBelfryLevel + 0.7f, kWidth / 2 + 0.03f}, {1.1f, 2.2f}, Rgb(0x3c5a5c));
            // Stands 0.03 in front of the dark arch, so that it shows within the opening.
            WallArch(model, {x, kBelfryLevel + 1.5f, kWidth / 2 + 0.06f}, {0.6f, 0.75f}, kOldBrass);
        }
        // At 4.6 from the middle these turrets clear the belfry's walls at 3.2 and stay on the
        // tower's top, which ends at 5.
        model.Lathe({kHalf - 0.4f, kBelfryLevel, kHalf - 0.4f}, {{0.55f, 0}, {0.55f, 1.3f}}, kTowerStone, 6);
        model.Cone({kHalf - 0.4f, kBelfryLevel + 1.3f, kHalf - 0.4f}, 0.75f, 0, 2.2f, kTowerRoof, 6);
    });
    model.Box(kUp * kSpireLevel, {kWidth + 0.7f, 0.35f, kWidth + 0.7f}, kTownCream);
    model.Lathe(kUp * kSpireLevel, {{3.5f, 0}, {3.3f, 1.4f}, {1.9f, 2.8f}, {0.6f, 3.6f}, {0, 7.5f}}, kTowerRoof, 8);
    model.Sphere(kUp * (kSpireLevel + 7.2f), 0.4f, kOldBrass, 6);
}

} // namespace

void ClockTower(Arena& arena, float lit) {
    constexpr float kWing = kTownHallReach - kHalf;
    arena.At(kClockTowerSpot, 180, [&] {
        // The doors are dark and plain, so that the boss stands out against them.
        ArchedDoors(arena, 0, {5.6f, 6.8f}, Rgb(0x3c5a5c));
        Clockwork(arena);
        ClockFace(arena, kUp * ((kDialLevel + kBelfryLevel) / 2), 3.6f);
        arena.At(Vec2(0, -kHalf), 0, [&] {
            MeshBuilder& model = arena.Model;
            model.Box(kUp * (kBelfryLevel / 2), {kTowerWidth, kBelfryLevel, kTowerWidth}, kTowerStone);
            arena.BackstopBox({}, {kTowerWidth, kBelfryLevel, kTowerWidth});
            for (const float y : {kWorksLevel, kDialLevel, kBelfryLevel})
                model.Box(kUp * y, {kTowerWidth + 0.7f, 0.4f, kTowerWidth + 0.7f}, kTownCream);
            model.MirrorX([&] {
                // One stone per unit of height, so the count of 21 has to follow kBelfryLevel.
                for (int course = 0; course < 21; ++course) {
                    const float width = course % 2 ? 0.65f : 0.95f;
                    // Long and short stones are shifted by half their width to share an outer edge
                    // at 5.1: the middles lie at 4.625 and 4.775.
                    model.Box({kHalf + 0.1f - width / 2, 0.5f + course, kHalf - 0.3f}, {width, 1, 0.8f},
                              arena.Vary(kTownStone));
                }
            });
            Belfry(arena);
        });
        for (const float side : {-1.0f, 1.0f}) {
            // Each wing is 8 wide with its middle at 9, so it runs from the tower's side at 5 to
            // kTownHallReach at 13. In the turned frame a positive side is the west, where
            // FestivalSquare has a fence instead of a neighbouring house.
            House(arena, {side * (kHalf + kWing / 2), 0}, 0,
                  {.Width = kWing,
                   .Depth = 6,
                   .Storeys = 3,
                   .Shape = RoofShape::Mansard,
                   .Wall = kTowerStone,
                   .Roof = kTowerRoof,
                   .Woodwork = kPaintRed,
                   .Lit = lit,
                   .ShowsSides = side > 0});
        }
    });
}

} // namespace stillpoint::arenas
