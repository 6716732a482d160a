/*
 * Builds a moonlit outdoor yard through a run of calls on one shared Arena. LoadingYard sets the
 * light, then lays the floor, buildings and walls round a stepped outline, and after that the
 * raised stage, a turning crane, a lorry, freight and lamps. Surroundings and Stage share the
 * kStage constants, so the outline and the outer ends of the stage move together. The spots of
 * lamps and freight are plain numbers and do not follow.
 */
#include "content/arenas/depot/Depot.h"
#include "content/arenas/depot/DepotKit.h"
#include "content/arenas/kit/Vehicles.h"

// A cobbled yard between warehouses, open to the railway and the moon on its south side. The gunners hold the lit stage
// at its east end; the lorry, the crane and the heaps of freight are the stepping stones toward them.
namespace stillpoint::arenas {
namespace {

constexpr Area kYard{{-10, -10}, {16.2f, 9}};
constexpr float kStageEdge = 12.5f, kStageSouth = -7.6f, kStageNorth = 5;

void Surroundings(Arena& arena) {
    // The outline leaves out three corners of kYard, where buildings and walls stand: x below -5
    // with z above 4, x above 11 with z above 5, and x above 9 with z below -7.6. The floor still
    // covers the whole rectangle.
    const std::vector<Vec2> outline{kYard.Min,
                                    {-10, 4},
                                    {-5, 4},
                                    {-5, 9},
                                    {11, 9},
                                    {11, kStageNorth},
                                    {16.2f, kStageNorth},
                                    {16.2f, kStageSouth},
                                    {9, kStageSouth},
                                    {9, -10}};
    Floor(arena, kYard, {.Piece = {0.6f, 0.42f}, .Main = Rgb(0x98948e), .Shift = 0.5f, .Spread = 0.09f});
    arena.Bounds(outline);
    // Each spot is the middle of a front, and the width runs along it. The third warehouse, at x 3
    // and 15.8 wide, spans -4.9 to 10.9 and so closes the edge from -5 to 11.
    DepotWarehouse(arena, {16.2f, -1.3f}, -90, {15.4f, 7}, 2, kDepotBrick);
    DepotWarehouse(arena, {11, 8}, -90, {6, 5}, 1, kDepotYellowBrick);
    DepotWarehouse(arena, {3, 9}, 180, {15.8f, 6}, 3, kDepotYellowBrick);
    DepotWarehouse(arena, {-8.5f, 4}, 180, {7, 6}, 1, kDepotBrick);
    TownGate(arena, {-10, -3}, 90);
    StoneWall(arena, {-10.2f, -10}, {-10.2f, -8}, 2);
    StoneWall(arena, {-10.2f, 2}, {-10.2f, 3.9f}, 2);
    IronRailing(arena, kYard.Min, {9, -10}, 1.1f, kDepotIron);
    StoneWall(arena, {9.2f, -10}, {9.2f, kStageSouth - 0.2f}, 1.3f);
    StoneWall(arena, {9.8f, kStageSouth - 0.2f}, {16, kStageSouth - 0.2f}, 1.3f);
    NightSkyline(arena, kYard);

    // The line lies outside the bounds, which end at z -10, so the train on it is scenery. It runs
    // well past both ends of the yard.
    DepotTrack(arena, {-30, -12.4f}, {36, -12.4f});
    ShuntingEngine(arena, {7.5f, -12.4f}, 90);
    GoodsVan(arena, {2.7f, -12.4f}, 90, kPaintBlue);
    TankWagon(arena, {-1.95f, -12.4f}, 90, kTownCream);
    GoodsVan(arena, {-6.6f, -12.4f}, 90, kPaintRed);
}

void Stage(Arena& arena) {
    constexpr float kWing = 0.28f, kMiddle = 0.365f, kEast = kYard.Max.x;
    // The middle deck is 0.365 - 0.28 = 0.085 higher than the wings and reaches 0.2 further out.
    // The three meet at z -4.2 and 1.6, so an edge moved in one call must be moved in its
    // neighbour's too.
    Platform(arena, {{kStageEdge, kStageSouth}, {kEast, -4.2f}}, kWing, kDepotDeck, kTownStone);
    Platform(arena, {{kStageEdge, 1.6f}, {kEast, kStageNorth}}, kWing, kDepotDeck, kTownStone);
    Platform(arena, {{kStageEdge - 0.2f, -4.2f}, {kEast, 1.6f}}, kMiddle, kDepotDeck, kTownStone);
    Stairs(arena, {11.3f, -1.3f}, {kStageEdge - 0.2f, -1.3f}, 2.6f, kMiddle, kTownStone);
    // These are the middles of the two wings: (-7.6 - 4.2) / 2 = -5.9 and (1.6 + 5) / 2 = 3.3.
    for (const float z : {-5.9f, 3.3f}) Ramp(arena, {11.3f, z}, {kStageEdge, z}, 2, kWing, kOak);
    StageCanopy(arena, {kEast, -1.3f}, -90, {12.6f, 2.9f, 3.2f});
    // Local z points away from the wall, so the dial lies at x 16.2 - 1 = 15.2, on the end of the
    // drum drawn next. The two have to be moved together.
    arena.At(Vec2(kEast, -1.3f), -90, [&] { ClockFace(arena, {0, 5.3f, 1}, 1.05f); });
    arena.Model.Tube({kEast, 5.3f, -1.3f}, {kEast - 1, 5.3f, -1.3f}, 1.15f, kDepotIron, 16);
    arena.Above(kWing, [&] {
        CrateStack(arena, {15.65f, -6.7f}, 90, {2, 1});
        SackPile(arena, {15.6f, 4.2f}, 90, 4);
    });
}

/// Swings its load slowly round, well above anyone's head.
void Crane(Arena& arena, Vec2 spot) {
    arena.At(spot, 0, [&] {
        arena.Model.Cylinder({}, 0.8f, 1.05f, kTownStone, 8, 0.08f);
        arena.SolidCylinder({}, 0.8f, 1.05f);
        // This one stands for the mast, up to 2.2. The turning parts get no solid; the load's
        // underside is at 1.05 + 1.9 = 2.95.
        arena.SolidCylinder({}, 0.45f, 2.2f);
        arena.Turning(kUp * 1.05f, kUp, 5, [](MeshBuilder& crane) {
            constexpr Vec3 kTip{0, 4.2f, 3.2f}, kHead{0, 3.3f, -0.2f}, kLoad{0, 1.9f, 3.2f};
            crane.Cylinder({}, 0.6f, 0.15f, kTownIron);
            crane.TaperedBox({}, Vec2(0.7f), Vec2(0.25f), kHead.y + 0.2f, kPaintOchre);
            crane.BevelBox({0, 1.1f, -0.65f}, {0.8f, 0.6f, 0.7f}, 0.06f, kTownIron);
            crane.MirrorX([&] {
                crane.Beam({0.3f, 0.5f, 0.2f}, kTip + kRight * 0.06f, {0.1f, 0.2f}, kPaintOchre);
                crane.At({{0.4f, 0.8f, 0}, {0, 90, 0}}, [&] { CogLook(crane, 0.55f, 10); });
                crane.Tube(kLoad + kUp * 1.3f, kLoad + Vec3(0.45f, 0.8f, 0), 0.018f, kSackcloth, 3);
            });
            // The rope runs from the head of the mast over the tip of the jib and down to 1.3
            // above the base of the load, the point where both slings begin.
            crane.Pipe({kHead, kTip, kLoad + kUp * 1.3f}, 0.022f, kSackcloth, 3);
            crane.Tube(kTip - kRight * 0.05f, kTip + kRight * 0.05f, 0.22f, kOldBrass);
            CrateLook(crane, kLoad, {1, 0.8f, 0.8f}, kPine);
        });
    });
}

void Lorry(Arena& arena, Vec2 spot, float yaw) {
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.Box(kUp * 0.42f, {1.1f, 0.2f, 3.7f}, kTownIron);
        model.BevelBox({0, 0.78f, 1.45f}, {0.9f, 0.6f, 0.9f}, 0.14f, kPaintBlue);
        model.BevelBox({0, 0.76f, 1.9f}, {0.6f, 0.56f, 0.08f}, 0.03f, kOldBrass);
        model.BevelBox({0, 1.1f, 0.6f}, {1.4f, 1.25f, 0.95f}, 0.07f, kPaintBlue);
        model.BevelBox({0, 1.76f, 0.66f}, {1.52f, 0.12f, 1.2f}, 0.05f, kTownCream);
        WallPanel(model, {0, 1.38f, 1.09f}, {1.1f, 0.42f}, Glowing(kTownLamplight, 0.6f));
        // The top of the bed is at 0.66 + 0.15 = 0.81, which is the height given to the crate and
        // the casks.
        model.Box({0, 0.66f, -0.9f}, {1.5f, 0.3f, 2}, kOak);
        CrateLook(model, {0, 0.81f, -0.4f}, {1.2f, 0.85f, 0.8f}, kPine);
        model.MirrorX([&] {
            CaskLook(model, {0.35f, 0.81f, -1.35f}, 0.75f, kOak);
            for (const float z : {-1.15f, 1.35f}) SpokedWheel(model, {0.72f, 0.36f, z}, 0.36f, kTownIron);
            model.BevelBox({0.64f, 0.78f, 1.4f}, {0.36f, 0.07f, 0.85f}, 0.03f, kTownIron);
            model.Sphere({0.58f, 0.94f, 1.72f}, 0.12f, Glowing(Rgb(0xfff0c8)), 8);
            model.At({{0.715f, 1.38f, 0.6f}, {0, 90, 0}}, [&] {
                WallPanel(model, {}, {0.62f, 0.42f}, Glowing(kTownLamplight, 0.6f));
            });
        });
        arena.Turning({0, 1.8f, 0.6f}, kUp, 30, WindingKeyLook);
        arena.Light({0, 1, 3.2f}, kLampGlow, 2.8f, 0.8f);
        arena.SolidBox({}, {1.5f, 1, 3.8f});
        // The first box covers the whole length but is only 1 high. This one adds height from z
        // -1.75 to 1.05, over the load and the cab, so the bonnet in front stays low enough to
        // shoot across.
        arena.SolidBox({0, 0, -0.35f}, {1.4f, 1.65f, 2.8f});
    });
}

void Freight(Arena& arena) {
    // What the pick-ups lie on.
    Barrow(arena, {-2.8f, -0.3f}, 25, 0.57f, kPaintTeal);
    CableReel(arena, {-7.97f, 1.2f}, 0.6f);
    Crate(arena, {-5.17f, -6.15f}, 15, {1.1f, 0.66f, 1});
    PalletPile(arena, {1.4f, -7.4f}, 0, 0.56f);
    CableReel(arena, {3.05f, 4.56f}, 0.56f);
    Crate(arena, {3.4f, -1.2f}, 20, {1, 0.81f, 1});

    FreightHeap(arena, {-2, -4.6f}, -70);
    FreightHeap(arena, {7, -3.9f}, -110, Rgb(0x8fa08a));
    FreightHeap(arena, {-3.6f, 8.2f}, 180);
    CrateStack(arena, {8.8f, 8.4f}, 0, {2, 3, 1, 1});
    CrateStack(arena, {-8.7f, -9.55f}, 0, {2, 1, 1}, 0.8f, kOak);
    SackPile(arena, {-5.9f, 3.4f}, 0, 4);
    for (const Vec2& spot : {Vec2(8.5f, -9.5f), Vec2(7.85f, -9.55f), Vec2(8.55f, -8.85f)}) Cask(arena, spot);
}

} // namespace

void LoadingYard(Arena& arena) {
    Moonlight(arena, {0.8f, 0.39f, -0.4f});
    Surroundings(arena);
    Stage(arena);
    Crane(arena, {7.2f, 1.8f});
    Lorry(arena, {0.6f, 2.2f}, -115);
    Freight(arena);
    YardLamp(arena, {-3.1f, -5.3f}, 0);
    YardLamp(arena, {-5.2f, 3.8f}, 150);
    YardLamp(arena, {4.4f, -9.8f}, 0);
    YardLamp(arena, {0.4f, 8.75f}, 180);
    YardLamp(arena, {10.8f, 5.3f}, -80);
    YardLamp(arena, {7.4f, -5.2f}, 0);
    YardLamp(arena, {2.75f, 2.35f}, 160);
    YardLamp(arena, {-9.8f, -7.9f}, 60);
}

} // namespace stillpoint::arenas
