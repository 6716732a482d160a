/*
 * Lays out a small dock: CraneDock sets the sky, floor and bounds, closes the land sides with
 * warehouses, then adds the gantry, the cargo and the view over the water. One outline feeds both
 * FloorWithin and Bounds, so paving and limits agree, but the buildings are fitted to its edges by
 * hand. Gantry and Cargo hold fixed coordinates on the same ground and have to be moved along with
 * it.
 */
#include "content/arenas/harbour/Harbour.h"
#include "content/arenas/harbour/HarbourKit.h"
#include "content/arenas/kit/Roofing.h"

namespace stillpoint::arenas {
namespace {

constexpr Color kGantryPaint = Rgb(0xb4705a);
constexpr Color kTeaChest = Rgb(0xa4b4a0);

/// Straddles the whole dock on rails, and carries a crate over the middle of it.
void Gantry(Arena& arena) {
    // kSpan is half the distance between the legs. About x = 0.3 they stand at -7.6 and 8.2,
    // within the dock's -8.5 and 9.5, while the girder runs on to 12.2, out over the water.
    constexpr float kSpan = 7.9f, kHeight = 5.6f, kWheelbase = 1.1f;
    arena.At(Vec2(0.3f, 2.6f), 0, [&] {
        MeshBuilder& model = arena.Model;
        LatticeGirder(model, {-kSpan - 0.6f, kHeight, 0}, {kSpan + 4, kHeight, 0}, 0.9f, kGantryPaint);
        for (const float side : {-1, 1}) {
            arena.At(Vec2(side * kSpan, 0), side * -90, [&] {
                // The two leg frames are turned opposite ways, so the offset changes sign with
                // `side` to shift both rails the same way. They run from y = -6.5 to 7.5 on a dock
                // that goes from -7 to 8.
                arena.Backdrop.Box({side * -2.1f, 0, 0}, {14, 0.05f, 0.12f}, Shiny(kHoopIron, 0.4f));
                model.BevelBox(kUp * 0.7f, {2 * kWheelbase + 0.6f, 1, 0.7f}, 0.06f, kGantryPaint);
                model.MirrorX([&] {
                    LatticeGirder(model, {kWheelbase - 0.2f, 1.1f, 0}, {0.25f, kHeight - 0.4f, 0}, 0.42f, kGantryPaint);
                    model.Tube({kWheelbase, 0.32f, -0.4f}, {kWheelbase, 0.32f, 0.4f}, 0.3f, kHarbourTar, 10);
                });
                TurningCog(arena, {-0.28f, 0.85f, 0.42f}, 0.5f, true);
                TurningCog(arena, {0.44f, 0.85f, 0.42f}, 0.32f, false);
                // Covers the wheel carriage up to its top edge at 1.2. The lattice legs above it
                // are drawn without a solid shape.
                arena.SolidBox({}, {2 * kWheelbase + 0.6f, 1.2f, 0.8f});
            });
        }
        arena.At(Vec3(-1, kHeight - 1.1f, 0), 180, [&] {
            model.BevelBox({}, {2.2f, 1.2f, 1.2f}, 0.08f, kTownCream);
            for (const float x : {-0.7f, -0.2f}) WallArch(model, {x, -0.2f, 0.62f}, {0.38f, 0.6f}, kWindowGlass);
            TurningCog(arena, {0.65f, 0, 0.68f}, 0.55f, true);
        });
        // SlungCrate puts the foot of the crate 1.6 below the hook. With the pulley at 5 and a
        // drop of 1 it hangs 2.4 above the dock.
        SlungCrate(arena, {1.4f, kHeight - 0.6f, 0}, 1);
    });
}

/// Each start has a wall of cargo a step or two away, and can go round it on either side.
void Cargo(Arena& arena) {
    Crate(arena, {-0.4f, -1.8f}, 0, {1, 0.82f, 1});
    CrateStack(arena, {1.3f, -1.8f}, 0, {2, 2, 1});
    CrateStack(arena, {6.2f, -1.9f}, -8, {2, 1}, 0.8f, kTeaChest);
    CrateStack(arena, {-5.4f, -1.3f}, 6, {2, 2, 1}, 0.8f, kTeaChest);
    SackPile(arena, {-1.4f, 2.9f}, 15, 5);
    Cask(arena, {2.75f, 2}, 1.1f);
    Cask(arena, {2.9f, 2.8f}, 0.8f);
    Table(arena, {2.25f, -4.4f}, 0, {2.3f, 0.4f, 1.1f});

    // Under the shed and along the edges.
    CrateStack(arena, {-1.6f, -10}, 0, {2, 2, 1, 1});
    SackPile(arena, {2.4f, -9.9f}, 0, 4);
    for (const float x : {-7.9f, -7.2f}) Cask(arena, {x, -6.5f});
    Capstan(arena, {8.7f, 7.2f}, 0.6f);
    LobsterPots(arena, {8.4f, -6.4f}, 0);
    RopeCoil(arena, {4.2f, 7.1f});
    RopeCoil(arena, {4.3f, -0.2f});
}

} // namespace

// A tight dock between the warehouses and a steamer, under the gantry, early in the morning.
void CraneDock(Arena& arena) {
    arena.Sky.Zenith = Rgb(0x44a0dc);
    arena.Sky.Horizon = Rgb(0xf6f0d0);
    arena.Sky.Sunlight = Rgb(0xffd88c).Shaded(1.2f);
    arena.Sky.ToSun = {0.75f, 0.72f, -0.42f};
    arena.Sky.Clouds = 0.7f;

    const std::vector<Vec2> outline{{-8.5f, -7}, {-8.5f, 8},     {9.5f, 8},       {9.5f, -7},
                                    {3.5f, -7},  {3.5f, -10.5f}, {-3.5f, -10.5f}, {-3.5f, -7}};
    FloorWithin(arena, outline, {.Piece = {0.56f, 0.36f}, .Main = Rgb(0xb09c88), .Shift = 0.5f, .Spread = 0.09f});
    arena.Bounds(outline);
    // Edges the two sides that face the water; the other sides of the outline are closed by
    // warehouses.
    QuayEdge(arena, {{-8.5f, 8}, {9.5f, 8}, {9.5f, -7}});

    // Three fronts 5 wide, spaced 5 apart, fill the side at x = -8.5 from y = -7 to 8 without a
    // gap. Along y = -7 the fronts end at x = -3.5 and start again at 3.5, and the warehouse 7
    // wide closes the back of the alcove between them.
    Warehouse(arena, {-8.5f, -4.5f}, 90, {5, 6}, 2, Rgb(0xd0b27c), kPaintTeal);
    Warehouse(arena, {-8.5f, 0.5f}, 90, {5, 6}, 3, Rgb(0x8aa0ac), kPaintRed);
    Warehouse(arena, {-8.5f, 5.5f}, 90, {5, 6}, 2, Rgb(0xdcd2bc), kPaintBlue);
    Warehouse(arena, {-6, -7}, 0, {5, 6}, 2, Rgb(0xb0745f), kPaintBlue);
    Warehouse(arena, {0, -10.5f}, 0, {7, 6}, 2, Rgb(0xdcd2bc), kPaintTeal);
    Warehouse(arena, {6.5f, -7}, 0, {6, 6}, 1, Rgb(0x8aa894), kPaintOchre);
    OpenShed(arena, {0, -8.4f}, 0, {6.2f, 3.6f}, kPaintRed);
    PendantLamp(arena, {0, -8.4f}, 2.2f, 4.4f);
    Gantry(arena);
    Cargo(arena);
    StreetLamp(arena, {-7.9f, 7.4f});

    const TownStyle town{.Roofs = {Rgb(0x62707f), Rgb(0x93574a)}};
    const Area ashore{{-60, -50}, {9.5f, 8}};
    Hinterland(arena, ashore, {{-42, -20}, {-16, 6}}, town);
    Sea(arena, {{-18, -16}, {26, 26}}, {ashore}, Rgb(0x44888a));
    // Moored along the edge at y = 8. Half its beam is 1.95, so the hull comes to about y = 9.35,
    // and the paddle wheels stick out further into the gap that is left.
    PaddleSteamer(arena, {0.4f, 11.3f}, 90, kPaintTeal);
    RowingBoat(arena, {11, -3.4f}, 6, kPaintOchre);
    TallShip(arena, {30, 8}, 10, Rgb(0x8a5c4c));
    FishingSmack(arena, {-17, 22}, -70, kPaintRed, kTownCream);
    BellBuoy(arena, {16, 20}, kPaintTeal);
    FarShore(arena, {-62, 22}, {-8, 56}, town);
    FarShore(arena, {66, 40}, {52, -40}, town);
    WheelingBirds(arena, {2, 9, 9}, 6, kGullWhite);
}

} // namespace stillpoint::arenas
