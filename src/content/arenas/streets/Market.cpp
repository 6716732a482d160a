/*
 * Builds a market place with a bandstand to climb and a windmill that looks in over a wall. Market
 * derives ground, kerb and houses from one clockwise corner list, which it lengthens for the
 * houses alone so that they wrap round the mill's yard. The props follow street by street. Those
 * that lean on the bandstand, a crate on its stage and strings from its eaves, repeat its position
 * and heights as numbers and have to move with it.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Roads.h"
#include "content/arenas/kit/StreetFurniture.h"
#include "content/arenas/kit/Town.h"
#include "content/arenas/kit/Vehicles.h"
#include "content/arenas/streets/Streets.h"

namespace stillpoint::arenas {
namespace {

/// An eight-sided stage under a tent roof, open all round, with steps to the east and the west.
void Bandstand(Arena& arena, Vec2 spot) {
    // kFlat is the distance from the middle to a flat side of the octagon, the radius times the
    // cosine of 22.5 degrees: 2.9 gives about 2.68. Things set against the sides use it, since
    // kRadius holds only at the corners.
    constexpr float kRadius = 2.9f, kStage = 1, kEaves = 3.7f, kFlat = kRadius * 0.924f;
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Lathe({}, {{kRadius, 0}, {kRadius, kStage - 0.12f}}, kTownStone, 8);
        model.Cylinder(kUp * (kStage - 0.12f), kRadius + 0.08f, 0.12f, kPine, 8);
        std::vector<Vec3> corners;
        for (float side = 0; side < 8; ++side) {
            // The extra 22.5 degrees put the corners to either side of the axes, so that flat
            // sides face east and west, where the stairs arrive.
            const Vec3 corner = AngleAxis(45 * side + 22.5f, kUp) * kForward * kRadius;
            corners.insert(corners.end(), {corner, corner + kUp * kStage});
            model.Lathe(corner * 0.94f,
                        {{0.12f, kStage}, {0.06f, kStage + 0.5f}, {0.05f, kEaves - 0.3f}, {0.16f, kEaves + 0.15f}},
                        kPaintTeal, 6);
            arena.SolidCylinder(corner * 0.94f, 0.07f, kEaves);
            arena.At(Vec2(0), 45 * side, [&] {
                // Inlays half a ray of a star for each side, lifted 0.012 off the stage so that
                // the two surfaces do not flicker.
                model.Triangle({0, kStage + 0.012f, 0}, {0, kStage + 0.012f, 2.5f}, {0.7f, kStage + 0.012f, 1.7f},
                               kOak);
                for (const float x : {-0.66f, 0.0f, 0.66f})
                    WallArch(model, {x, 0.12f, kFlat + 0.02f}, {0.46f, 0.64f}, kPaintTeal);
            });
        }
        // Needs the finished list, a low and a high point for each of the eight corners, so it
        // stands after the loop.
        arena.SolidHull(corners);
        StripedCanopy(model, kUp * kEaves, kRadius + 0.3f, 1.7f, kPaintTeal, 16);
        model.Lathe(kUp * (kEaves + 1.5f), {{0.35f, 0}, {0.08f, 0.4f}, {0.2f, 0.6f}, {0, 1.2f}}, kOldBrass, 8);
        // Both flights start 2 units out and end on the flat sides at stage height.
        for (const float side : {-1.0f, 1.0f})
            Stairs(arena, {side * (kFlat + 2), 0}, {side * kFlat, 0}, 2, kStage, kTownStone);
    });
}

void Windmill(Arena& arena, Vec2 spot, float yaw) {
    constexpr float kHub = 9.6f;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        arena.BackstopBox({}, {4.2f, kHub, 4.2f});
        model.Cone({}, 3, 2.8f, 3, kTownStone, 8);
        model.Cylinder(kUp * 3.0f, 3.5f, 0.2f, kOak, 8);
        model.Cone(kUp * 3.2f, 2.6f, 1.6f, 5.8f, Rgb(0xb58a6c), 8);
        model.Lathe(kUp * 9.0f, {{2, 0}, {1.8f, 1}, {1, 1.8f}, {0, 2.3f}}, kPaintRed, 8);
        model.Tube({0, kHub, 0}, {0, kHub, 3}, 0.25f, kWalnut);
        arena.At(Vec2(0, 2.78f), 0, [&] { HouseDoor(arena, 0, kPaintTeal); });
        // The mill tapers, so the window is set less far out than the door: at a height of 5.2 the
        // wall's radius is about 2.26, against 3 at the foot.
        arena.At(Vec2(0, 2.2f), 0, [&] { HouseWindow(arena, kUp * 5.2f); });
        // The sails turn at 2.9 from the axis, within the gallery's reach of 3.5. They clear it
        // only in height: their tips come down to 9.6 - 5.8 = 3.8, and the gallery's top is at
        // 3.2.
        arena.Turning({0, kHub, 2.9f}, kForward, 18, [](MeshBuilder& sails) {
            sails.Sphere({}, 0.42f, kOldBrass, 8);
            sails.Around(kForward, 4, [&] {
                sails.Box(kUp * 2.9f, {0.16f, 5.8f, 0.16f}, kWalnut);
                sails.Box({0.65f, 3.5f, 0}, {1.2f, 4.3f, 0.03f}, Glowing(kTownCream, 0.25f));
                // Gives six laths, from 1.35 to 5.65, which are the inner and outer edges of the
                // cloth. The limit of 5.7 leaves room for rounding in the repeated addition.
                for (float y = 1.35f; y < 5.7f; y += 0.86f) sails.Box({0.6f, y, 0}, {1.4f, 0.07f, 0.1f}, kOak);
            });
        });
    });
}

} // namespace

// A market place of timbered houses round a bandstand, under the mill. The player comes in by the south street; the
// north street hides behind a block, and is reached by either side of the bandstand or over it.
void Market(Arena& arena) {
    arena.Sky.Zenith = Rgb(0x3494e8);
    arena.Sky.Horizon = Rgb(0xf4efd4);
    arena.Sky.Sunlight = Rgb(0xffd684).Shaded(1.1f);
    arena.Sky.ToSun = {-0.6f, 0.75f, -0.12f};
    const TownStyle style{.Walls = {Rgb(0xe4d8bc), Rgb(0xdfc592), Rgb(0xd9b9a0), Rgb(0xcdd0b0)},
                          .Roofs = {Rgb(0xb06a4c), Rgb(0x9c5c48), Rgb(0xb98a56)},
                          .Shops = 0.5f,
                          .Timbered = 0.8f};

    const Area ground{{-15, -9.5f}, {29, 22}};
    Outskirts(arena, ground, kBackGardens);
    // The edge that closes this list, from {29, 9} back to {29, -5}, is the open side toward the
    // mill. The bounds close it and the stone wall fills it.
    const std::vector<Vec2> fronts{{29, -5}, {24.5f, -9.5f}, {-4, -9.5f}, {-4, 0},  {2, 0},   {2, 9},
                                   {-15, 9}, {-15, 17},      {12, 17},    {17, 22}, {29, 22}, {29, 9}};
    Cobbles(arena, fronts, Rgb(0xb5a283), {0.52f, 0.38f});
    PavedBounds(arena, fronts, Rgb(0xc4b69a));
    // The row carries on round both corners of the mill's yard.
    std::vector<Vec2> row = fronts;
    // Added to a copy, as cobbles and bounds must keep the shorter outline. The two new ends are
    // not joined, so no houses stand between them and the mill stays in view.
    row.insert(row.begin(), {33.5f, -5});
    row.emplace_back(33.5f, 9);
    HouseRow(arena, row, style);
    Skyline(arena, {.Around = ground.Grown(6)}, style);

    // The mill's yard
    StoneWall(arena, {29.1f, 9}, {29.1f, -5}, 1.1f);

    // Stands outside the bounds and is turned to the west, so the sails face the market.
    Windmill(arena, {35, 0.5f}, -98);
    for (const Vec2& spot : {Vec2(31.5f, 6.8f), Vec2(31, -3.2f), Vec2(38, 7), Vec2(39, -6)})
        TownTree(arena, spot, 1.3f);
    SackPile(arena, {28.3f, 3.5f}, 90, 4);
    HayCart(arena, {25.8f, -2.6f}, 25);
    Litter(arena, {25.8f, -2.6f}, 2.4f, 50, {Rgb(0xd2b56e)});

    Bandstand(arena, {10.6f, 3.2f});
    // The 1 is the height of the bandstand's stage, and the crate lies 1.2 west of its middle.
    arena.Above(1, [&] { Crate(arena, {9.4f, 3.2f}, 0, {1, 0.13f, 1}, kWalnut); });
    // The three strings leave from just under the bandstand's eaves, 3.6 against 3.7, about 2.86
    // out from its middle.
    Bunting(arena, {8, 3.6f, 2}, {2, 4.2f, 0.2f});
    Bunting(arena, {11.8f, 3.6f, 0.6f}, {13, 4.2f, -9.5f});
    Bunting(arena, {10, 3.6f, 6}, {8, 4.2f, 17});

    // The south street
    Barrow(arena, {5.75f, -1.85f}, 80, 0.55f, kPaintRed);
    FlowerTrough(arena, {8.2f, -1.5f}, 70);
    MarketStall(arena, {10.5f, -7.2f}, 0, kPaintRed);
    MarketStall(arena, {15.2f, -7.2f}, 0, kPaintOchre);
    Cask(arena, {9, -7.3f});
    ParkBench(arena, {-3.6f, -7}, 90);
    CrateStack(arena, {3, -9}, 0, {1, 2, 1}, 0.7f);

    // The east side
    CrateStack(arena, {17.4f, -1.2f}, 30, {1, 2}, 0.6f);
    MarketStall(arena, {21.8f, -0.8f}, -70, kPaintBlue);
    TownFountain(arena, {19.2f, 7.2f}, 1.7f);
    MarketStall(arena, {25.6f, 11}, -90, kPaintGreen);
    Dray(arena, {25.6f, 18.05f}, -90, {2.4f, 0.93f, 3.2f}, kPaintGreen);
    Barrow(arena, {18.2f, 13.4f}, -60, 0.55f, kPaintTeal);
    TownTree(arena, {16.5f, 18}, 1.3f);

    // The north street
    MarketStall(arena, {6.5f, 14.8f}, 180, kPaintOchre);
    PosterColumn(arena, {4.6f, 9.8f});
    HayCart(arena, {-3.5f, 15.9f}, 90);
    // Turned by 90 so that its ramp comes down to the east, into the street, and not toward the
    // wall at its west end.
    Dray(arena, {-11.2f, 11.4f}, 90, {2.1f, 1.1f, 3}, kPaintRed);
    Cask(arena, {-14.4f, 16.4f});
    for (const Vec2& spot : {Vec2(2.35f, 0.6f), Vec2(19, -9.1f), Vec2(28.5f, 8), Vec2(0, 16.6f)})
        StreetLamp(arena, spot);
}

} // namespace stillpoint::arenas
