/*
 * Lays out a railway yard at night on one shared Arena. Sidings sets the light and sky, then adds
 * the surroundings, the tracks with their rolling stock, two raised stages, and the gantry, tower,
 * signal box, freight and lamps. The track positions, the turntable and the stage height are
 * constants that several helpers read, so the rails, wagons and signals stay in line with each
 * other. What stands on a stage is placed through Above with the stage's height.
 */
#include "content/arenas/depot/Depot.h"
#include "content/arenas/depot/DepotKit.h"
#include "content/arenas/kit/Vehicles.h"

// Three tracks from the engine shed to the open line, with a loading stage to each side. It is played from both ends:
// the engine and the wagons make lanes in the west, and the turntable is the open ground between the stages.
namespace stillpoint::arenas {
namespace {

constexpr Area kYard{{-11, -10.6f}, {18, 8.8f}};
// The rails, the rolling stock, the turntable and the signals read these z values. The front edges
// of the stages, 5.7 and -7.5, are plain numbers, so a track moved outward can run into a stage.
constexpr float kNorthTrack = 4.4f, kMiddleTrack = 0.8f, kSouthTrack = -6.4f;
constexpr float kStageHeight = 0.88f;
constexpr Vec2 kTurntable{3.6f, kMiddleTrack};
constexpr float kTurntableRadius = 2.9f;

/// Stands on a plinth, so that its doors open onto the stage.
void StageWarehouse(Arena& arena, Vec2 spot, float yaw, float width, int storeys, Color brick) {
    constexpr float kDepth = 5;
    arena.At(spot, yaw, [&] {
        // The plinth spans -0.02 to 0.86 and sticks out 0.12 in front. Its top ends 0.02 below the
        // stage's 0.88, so the deck covers it instead of sharing a plane with it. The warehouse is
        // raised to the same 0.86.
        arena.Model.Box({0, kStageHeight / 2 - 0.02f, -kDepth / 2}, {width + 0.24f, kStageHeight, kDepth + 0.24f},
                        kDepotStone);
        arena.BackstopBox({0, 0, -kDepth / 2}, {width, kStageHeight, kDepth});
        arena.Above(kStageHeight - 0.02f, [&] { DepotWarehouse(arena, {}, 0, {width, kDepth}, storeys, brick); });
    });
}

void Surroundings(Arena& arena) {
    const std::vector<Vec2> outline{{-11, -8.5f}, {-11, 6.5f}, {-4, 6.5f},  {-4, 8.8f},   {13.6f, 8.8f}, {13.6f, 6.5f},
                                    {18, 6.5f},   {18, -8.5f}, {11, -8.5f}, {11, -10.6f}, {-4, -10.6f},  {-4, -8.5f}};
    Floor(arena, kYard,
          {.Piece = {1.2f, 0.9f}, .Main = Rgb(0x8c9094), .Shift = 0.3f, .Spread = 0.07f, .Joint = 0.025f});
    arena.Bounds(outline);
    TramShed(arena, {-11, -1}, 90, 15, kDepotBrick);
    StageWarehouse(arena, {4.8f, 8.8f}, 180, 17.4f, 2, Rgb(0x8f9aa8));
    StageWarehouse(arena, {3.5f, -10.6f}, 0, 14.8f, 1, kDepotYellowBrick);
    for (const auto& [z, back] : {std::pair(6.5f, 8.8f), std::pair(-8.5f, -10.6f)}) {
        // The sign lets one loop serve both sides: the long wall stands at 6.5 + 0.2 = 6.7 in the
        // north and at -8.5 - 0.2 = -8.7 in the south, both just outside the bounds.
        const float outward = z > 0 ? 0.2f : -0.2f;
        StoneWall(arena, {-10.8f, z + outward}, {-4.2f, z + outward}, 1.5f);
        StoneWall(arena, {-4.2f, z + 4 * outward}, {-4.2f, back}, 1.5f);
    }
    IronRailing(arena, {13.6f, 8.8f}, {13.6f, 6.6f}, 1.1f, kDepotIron);
    IronRailing(arena, {13.6f, 6.5f}, {17.9f, 6.5f}, 1.1f, kDepotIron);
    IronRailing(arena, {11, -10.6f}, {11, -8.6f}, 1.1f, kDepotIron);
    IronRailing(arena, {11, -8.5f}, {17.9f, -8.5f}, 1.1f, kDepotIron);
    IronRailing(arena, {18, -8.5f}, {18, 6.5f}, 1.1f, kPaintRed);
    NightSkyline(arena, kYard);
}

void Tracks(Arena& arena) {
    constexpr float kFar = 42;
    for (const float z : {kNorthTrack, kSouthTrack}) DepotTrack(arena, {kYard.Min.x, z}, {kFar, z});
    // The middle track is laid in two pieces. This one ends at 3.6 - 2.9 = 0.7 and the next starts
    // at 6.5, which leaves the gap for the turntable.
    DepotTrack(arena, {kYard.Min.x, kMiddleTrack}, kTurntable - Vec2(kTurntableRadius, 0));
    DepotTrack(arena, kTurntable + Vec2(kTurntableRadius, 0), {kFar, kMiddleTrack});
    arena.At(Raised(kTurntable, 0.012f), 25, [&] {
        MeshBuilder& flat = arena.Backdrop;
        constexpr float kRim = kTurntableRadius - 0.4f;
        flat.Cylinder({}, kRim - 0.1f, 0.012f, Rgb(0x74808a), 24);
        flat.Around(kUp, 24, [&] {
            flat.Box({0, 0.012f, kTurntableRadius - 0.35f}, {0.36f, 0.024f, 0.3f}, kOldBrass);
        });
        // Each point is a radius and a height. The last repeats the first, which closes the ring:
        // 2.5 outside, 2.3 inside and 0.035 high. The track laid next reaches 2.1 from the middle,
        // short of the inner edge.
        flat.Lathe({}, {{kRim, 0.035f}, {kRim - 0.2f, 0.035f}, {kRim - 0.2f, 0}, {kRim, 0}, {kRim, 0.035f}}, kOldBrass,
                   24);
        arena.Above(0.015f, [&] { DepotTrack(arena, {-2.1f, 0}, {2.1f, 0}); });
    });
    ShuntingEngine(arena, {-2.4f, kMiddleTrack}, 90);
    TankWagon(arena, {-8.6f, kSouthTrack}, 90, kPaintOchre);
    GoodsVan(arena, {-8.6f, kNorthTrack}, 90, kPaintRed);
    GoodsVan(arena, {15.6f, kNorthTrack}, 90, kPaintGreen);
    GoodsVan(arena, {23, kSouthTrack}, 90, kPaintBlue);
    TankWagon(arena, {27, kMiddleTrack}, 90, kTownCream);

    // The platelayers' trolley.
    arena.At(Vec2(9.6f, kSouthTrack), 90, [&] {
        RailWheels(arena.Model, 1.7f, 1.7f);
        arena.Model.BevelBox(kUp * 0.52f, {1.8f, 0.1f, 1.6f}, 0.02f, kPine);
        arena.SolidBox({}, {1.8f, 0.57f, 1.6f});
    });
}

void Stages(Arena& arena) {
    LoadingStage(arena, {{0, 5.7f}, {9.4f, kYard.Max.y}}, kStageHeight);
    // The first point is the foot and the second the top, which has to meet the edge of the stage,
    // here at x 0. This stage has its ramp in the west and stairs in the east; the south stage has
    // them the other way round.
    Ramp(arena, {-2.4f, 7.8f}, {0, 7.8f}, 2, kStageHeight, kOak);
    Stairs(arena, {11.4f, 7.8f}, {9.4f, 7.8f}, 2, kStageHeight, kTownStone);
    StageCanopy(arena, {4.7f, kYard.Max.y}, 180, {9.6f, 3.6f, 3});
    LoadingStage(arena, {{0, kYard.Min.y}, {6.4f, -7.5f}}, kStageHeight);
    Ramp(arena, {9, -9.6f}, {6.4f, -9.6f}, 2, kStageHeight, kOak);
    Stairs(arena, {-2, -9.6f}, {0, -9.6f}, 2, kStageHeight, kTownStone);
    StageCanopy(arena, {3.2f, kYard.Min.y}, 0, {7, 3.6f, 2.8f});
    // Heights in here start from the deck, so a pile of 0.14 has its top at 0.88 + 0.14 = 1.02.
    // Placed outside Above, the piles would be buried in the stage.
    arena.Above(kStageHeight, [&] {
        for (const float x : {4.25f, 5.55f}) PalletPile(arena, {x, 6.35f}, 0, 0.14f);
        PalletPile(arena, {3.2f, -8.15f}, 0, 0.12f);
    });
}

void SignalGantry(Arena& arena, float x) {
    constexpr float kDeck = 4, kSouth = -8.2f, kNorth = 6.2f;
    MeshBuilder& model = arena.Model;
    arena.Along({x, kSouth}, {x, kNorth}, [&](float length) {
        for (const float y : {kDeck, kDeck + 0.6f}) model.Box(kUp * y, {length, 0.1f, 0.3f}, kDepotIron);
        // Two braces in each bay rise from its edges to meet at the middle of the upper beam.
        // Neighbouring bays share a foot on the lower one, which makes an unbroken zigzag.
        ForBays(length, 1.2f, [&](float middle, float width) {
            for (const float side : {-width / 2, width / 2})
                model.Beam({middle + side, kDeck, 0}, {middle, kDeck + 0.6f, 0}, Vec2(0.06f), kDepotIron);
        });
        for (const float end : {-length / 2, length / 2}) {
            model.TaperedBox({end, 0, 0}, Vec2(0.4f), Vec2(0.24f), kDeck + 0.8f, kDepotIron);
            arena.SolidBox({end, 0, 0}, {0.4f, kDeck, 0.4f});
        }
    });
    for (const float z : {kNorthTrack, kMiddleTrack, kSouthTrack}) {
        // Comparing floats exactly holds here, because z is a copy of the same constant. Only the
        // middle track gets the raised arm, 2.4 against 1.8 at its tip, and the green lamp.
        const bool isClear = z == kMiddleTrack;
        model.Box({x, kDeck + 1.3f, z}, {0.1f, 1.5f, 0.1f}, kTownCream);
        model.Beam({x, kDeck + 1.8f, z}, {x, kDeck + (isClear ? 2.4f : 1.8f), z + 0.85f}, {0.06f, 0.2f}, kPaintRed);
        model.Sphere({x, kDeck + 1.3f, z}, 0.16f, Glowing(isClear ? Rgb(0x8fe0b0) : Rgb(0xf0987a)), 6);
    }
    for (const float z : {-3.6f, 1.6f}) WorkLight(arena, {x, kDeck - 0.33f, z}, 5.5f);
}

// Adds no solids. Its spot in Sidings, at z 9, lies beyond the bounds, which end at 6.5 there;
// moved inside them, it would need some.
void WaterTower(Arena& arena, Vec2 spot) {
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Around(kUp, 4, [&] {
            model.Beam({1.2f, 0, 1.2f}, {0.9f, 4.2f, 0.9f}, Vec2(0.18f), kDepotIron);
            model.MirrorX([&] { model.Beam({1.12f, 1.2f, 1.12f}, {-0.92f, 4, 0.92f}, Vec2(0.07f), kDepotIron); });
        });
        // The tank widens from a radius of 0.6 to 1.7 and ends open at 4 + 2.8 = 6.8. The cone
        // starts at that height, and its radius of 1.95 covers the opening.
        model.Lathe(kUp * 4.0f, {{0.6f, 0}, {1.7f, 0.5f}, {1.7f, 2.8f}}, kTownCream, 12);
        model.Cylinder(kUp * 5.3f, 1.73f, 0.6f, kPaintRed, 12);
        model.Cone(kUp * 6.8f, 1.95f, 0, 1.2f, kDepotSlate, 12);
    });
}

void SignalBox(Arena& arena, Vec2 spot) {
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        arena.BackstopHouse({}, {3, 4.2f, 3}, 1.3f);
        model.Box(kUp * 1.3f, {3, 2.6f, 3}, kDepotBrick);
        model.Box(kUp * 3.4f, {3.4f, 1.6f, 3.4f}, kTownCream);
        model.TaperedBox(kUp * 4.2f, Vec2(4.1f), {1.2f, 0}, 1.3f, kDepotSlate);
        model.Around(kUp, 4, [&] {
            // A side of 3.2 in bays of 0.8 gives four panes, set 0.02 in front of the cabin's wall
            // at 1.7.
            ForBays(3.2f, 0.8f, [&](float x, float) {
                WallPanel(model, {x, 3.55f, 1.72f}, {0.64f, 0.9f}, Glowing(kTownLamplight));
            });
        });
        arena.At(Vec2(0, 1.5f), 0, [&] { HouseDoor(arena, 0, kPaintTeal); });
    });
}

void Freight(Arena& arena) {
    CableReel(arena, {12.28f, -0.4f}, 0.56f);
    CableReel(arena, {-4.4f, -3.7f}, 0.56f);
    Crate(arena, {6.62f, -1.58f}, 0, {1, 1.02f, 1}, Rgb(0xd8b888));
    FreightHeap(arena, {13.9f, -5.2f}, 40);

    CrateStack(arena, {9.2f, 1.1f}, 70, {2, 1}, 0.7f, kOak);
    SackPile(arena, {1.6f, -3.4f}, 60, 4);
    CrateStack(arena, {-10.45f, -2.8f}, 90, {1, 2}, 0.7f);
}

} // namespace

void Sidings(Arena& arena) {
    Moonlight(arena, {-0.8f, 0.44f, -0.42f});
    arena.Sky.Horizon = Rgb(0x3f6484);
    arena.Sky.SkyLight = Rgb(0x7098cc);
    Surroundings(arena);
    Tracks(arena);
    Stages(arena);
    SignalGantry(arena, 12);
    WaterTower(arena, {-7.4f, 9});
    SignalBox(arena, {15, -10.4f});
    Freight(arena);
    YardLamp(arena, {-4.3f, -8.3f}, 0);
    YardLamp(arena, {1.3f, -4.1f}, 20);
    YardLamp(arena, {-4.3f, 6.3f}, 180);
    YardLamp(arena, {-10.8f, -1}, 90);
    YardLamp(arena, {13.4f, 8.55f}, 210);
    YardLamp(arena, {17.8f, -2.8f}, -90);
    YardLamp(arena, {8.5f, 1.85f}, -110);
    YardLamp(arena, {-4.9f, -0.2f}, 200);
}

} // namespace stillpoint::arenas
