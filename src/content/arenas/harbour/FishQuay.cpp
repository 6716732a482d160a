/*
 * Lays out a long quay in three legs, with Landing, FishStreet and Wharf placing the props and
 * moored boats of one leg each. FishQuay first sets the sky, outline, edges, houses and distant
 * view, then a paved band along the route, and calls the legs last. Coordinates in the legs are
 * arena coordinates, except inside FishHall, which works in its own turned frame. A change to the
 * outline therefore has to be carried into the legs, the quay edges and the sea by hand.
 */
#include "content/arenas/harbour/Harbour.h"
#include "content/arenas/harbour/HarbourKit.h"
#include "content/arenas/kit/StreetFurniture.h"
#include "content/arenas/kit/Vehicles.h"

namespace stillpoint::arenas {
namespace {

constexpr Color kTanSail = Rgb(0xc0805e);
constexpr Color kSlab = Rgb(0xd8d8d0);

/// The first leg, north along the house fronts with the smacks moored on the left.
void Landing(Arena& arena) {
    Table(arena, {0.9f, -3.42f}, 0, {1.2f, 0.53f, 1});
    Crate(arena, {2.4f, -1.4f}, 10, {1.2f, 0.38f, 1});
    FishBoxes(arena, {3.7f, -1.5f}, 10, {5, 3});
    LobsterPots(arena, {-2.2f, -1.4f}, -12);
    CrateStack(arena, {1.9f, 3.4f}, 5, {1, 2});

    Cask(arena, {5.5f, -6});
    Cask(arena, {5.5f, -5.3f}, 0.9f);
    RopeCoil(arena, {-3.2f, 2});
    StandingAnchor(arena, {2.4f, 13.4f}, 200);
    FishBoxes(arena, {-3.9f, 8}, 90, {2, 4, 3});
    // The smacks lie along the edge at x = -4.5. Half a beam of 1.15 puts the side of this one at
    // about -5.25, which leaves 0.75 of water.
    FishingSmack(arena, {-6.4f, 1.5f}, 0, kPaintTeal, kTanSail);
    FishingSmack(arena, {-6.5f, 11}, 4, kPaintRed, kTownCream);
    RowingBoat(arena, {-5.9f, -5.6f}, 172, kPaintBlue);
    PaddleSteamer(arena, {2.5f, 20.3f}, -90, kPaintBlue);
}

/// The second leg, east between the houses and the ice store.
void FishStreet(Arena& arena) {
    // These two fronts, 5 wide, fill y = 17 from x = 12 to 22, and the half turn sends their depth
    // of 6 away from the street, to y = 23. The quay edges in FishQuay break off and resume at
    // exactly these numbers.
    Warehouse(arena, {14.5f, 17}, 180, {5, 6}, 2, Rgb(0x9db4b8), kPaintRed);
    Warehouse(arena, {19.5f, 17}, 180, {5, 6}, 1, Rgb(0xb5705c), kPaintTeal);
    MarketStall(arena, {10.6f, 7}, 0, kPaintBlue);
    LobsterPots(arena, {13.4f, 13}, 80);
    Barrow(arena, {17.2f, 11.4f}, 0, 0.5f, kPaintTeal);
    FishBoxes(arena, {20.4f, 9.6f}, 100, {3, 6, 5});
    Cask(arena, {17.4f, 5.5f}, 0.9f);
    CrateStack(arena, {27.4f, 12}, 80, {2, 2, 1});
    Crate(arena, {32.7f, 10.55f}, 0, {1.3f, 0.27f, 1.3f});
    CrateStack(arena, {34.2f, 10.55f}, 0, {1, 2});

    ParasolTable(arena, {42.6f, 7.6f}, kPaintBlue);
    TownTree(arena, {46.4f, 6.8f});
    CrateStack(arena, {41.6f, 13.4f}, 70, {2, 1});
    // Both strings cross the whole street, from the warehouse fronts at y = 17 to the house fronts
    // at y = 5.
    Bunting(arena, {12.2f, 4.2f, 17}, {9, 4.2f, 5});
    Bunting(arena, {17, 4.2f, 17}, {22, 4.2f, 5});
}

/// The auction hall under its golden fish shelters the middle of the wharf.
void FishHall(Arena& arena) {
    // Turned by 90, so the shed's 6 of width lies along y and its 6.6 of length along x.
    arena.At(Vec2(34.6f, 20.6f), 90, [&] {
        OpenShed(arena, {}, 0, {6, 6.6f}, kPaintTeal);
        Pave(arena, AreaAt({}, {6.6f, 7.2f}), 0.026f,
             {.Piece = {0.6f, 0.6f}, .Main = Rgb(0xc4c0b4), .Other = Rgb(0x86a0a4)});
        for (const float x : {-1.6f, 1.6f}) {
            Counter(arena, {x, 0}, 90, {2.8f, 0.6f, 0.9f}, kSlab, kPaintBlue);
            // The counters are turned to run along z, so the bays of fish are laid out in z too.
            // At 0.66 the fish lie just above the counter top of 0.6, and a random tilt per fish
            // breaks up the row.
            ForBays(2.5f, 0.6f, [&](float z, float) {
                FishLook(arena.Model, {{x, 0.66f, z}, {60, arena.Chance.Float(-20, 20), 0}, Vec3(0.7f)}, kFishScales);
            });
        }
        FishBoxes(arena, {1.6f, -1.8f}, 0, {6});
        FishBoxes(arena, {-1.6f, -1.8f}, 0, {5});
        // 4.4 is the ridge of the shed: eaves at 2.6 plus 0.3 times the width of 6. The pole adds
        // 2.2 and the fish turns just above its tip, so a wider shed needs new heights for both.
        arena.Model.Cone(kUp * 4.4f, 0.12f, 0.04f, 2.2f, kTownIron, 5);
        arena.Turning(kUp * 6.7f, kUp, 15, [](MeshBuilder& vane) {
            FishLook(vane, {.Scale = Vec3(2.8f)}, Paint(Rgb(0xd8b05e), 0.3f, 0.6f));
        });
    });
}

void Wharf(Arena& arena) {
    FishHall(arena);
    // Cover for a start on the wharf.
    CrateStack(arena, {26.4f, 17.4f}, 0, {1, 2, 2, 2});
    Capstan(arena, {28.6f, 22.6f}, 0.5f);
    LobsterPots(arena, {25.4f, 24.6f}, 15);
    CrateStack(arena, {32.4f, 27.2f}, -20, {2, 1});
    FishBoxes(arena, {27.6f, 29.4f}, 0, {2, 4});
    NetRack(arena, {22.5f, 25}, {22.5f, 29.5f});

    // At yaw 50 the jib's reach of 5.4 puts the load near {45.8, 26.9}, over the water beyond the
    // edge at x = 43.
    QuayCrane(arena, {41.7f, 23.4f}, 50, kPaintOchre);
    // Lies along the end of the wharf at y = 35. Half its beam of 4.6 leaves about 0.6 between
    // hull and quay.
    TallShip(arena, {31.5f, 37.9f}, 90, Rgb(0x5c6478));
    FishingSmack(arena, {50, 14}, 180, kPaintOchre, kTanSail);
}

} // namespace

// A quay that runs north along the fishermen's houses, turns east and opens into the wharf with the fish hall.
void FishQuay(Arena& arena) {
    arena.Sky.Horizon = Rgb(0xfbe8c4);
    arena.Sky.ToSun = {-0.75f, 0.68f, -0.12f};

    // Kept apart from the outline because the houses are built along these same points. They form
    // the first four corners, so the fronts stand on the bounds.
    const std::vector<Vec2> fronts{{48, 5}, {6, 5}, {6, -10}, {-4.5f, -10}};
    std::vector<Vec2> outline = fronts;
    outline.insert(outline.end(), {{-4.5f, 17}, {22, 17}, {22, 35}, {43, 35}, {43, 22}, {48, 22}});
    FloorWithin(arena, outline, {.Piece = {1.1f, 0.7f}, .Main = Rgb(0xa5a094), .Shift = 0.5f, .Spread = 0.08f});
    arena.Bounds(outline);
    // Stops at x = 12, where the warehouses of FishStreet begin. The next edge starts at y = 23,
    // where their side wall ends.
    QuayEdge(arena, {{-4.5f, -10}, {-4.5f, 17}, {12, 17}});
    QuayEdge(arena, {{22, 23}, {22, 35}, {43, 35}, {43, 22}, {48, 22}, {48, 5}});

    const TownStyle town{.Walls = {Rgb(0xe4dcc8), Rgb(0x9db8c4), Rgb(0xd8b878), Rgb(0xc88f7c), Rgb(0x9fb8a4)},
                         .MostStoreys = 2,
                         .Shops = 0.3f,
                         .Timbered = 0.1f};
    HouseRow(arena, fronts, town);
    const Area ashore{{-4.5f, -60}, {48, 5}};
    Hinterland(arena, ashore, {{12, -17}, {46, 0}}, town);
    Sea(arena, {{-16, -12}, {58, 46}}, {ashore, {{-4.5f, 0}, {48, 17}}, {{22, 0}, {43, 35}}}, Rgb(0x3f8c98));

    FarShore(arena, {-52, -36}, {-64, 10}, town);
    FarShore(arena, {108, 34}, {94, -12}, town);
    SeaRocks(arena, {-16, 62}, 5);
    Lighthouse(arena, {-16, 62}, 160, 1.2f, kPaintRed);
    FishingSmack(arena, {-30, 30}, 50, kPaintBlue, kTownCream);

    WheelingBirds(arena, {-2, 8, 10}, 6, kGullWhite);
    // Tucked into corners and along the fronts, 0.3 to 0.6 in from the bounds, to leave the way
    // clear.
    for (const Vec2& spot : {Vec2(-3.9f, 16.4f), Vec2(5.6f, 5.3f), Vec2(22.6f, 34.4f), Vec2(42.4f, 34.4f),
                             Vec2(47.4f, 21.4f), Vec2(31, 5.4f)})
        StreetLamp(arena, spot);

    // A band of red setts leads from either start round the bend.
    for (const Area& band :
         {Area{{-1, -10}, {-0.2f, 14.6f}}, Area{{-1, 14.6f}, {30.6f, 15.4f}}, Area{{29.8f, 15.4f}, {30.6f, 34.6f}}})
        Pave(arena, band, 0.026f, {.Piece = {0.8f, 0.8f}, .Main = Rgb(0xa88672)});
    // The props in the three legs are centred to either side of the band, which leaves it readable
    // as the route.
    Landing(arena);
    FishStreet(arena);
    Wharf(arena);
}

} // namespace stillpoint::arenas
