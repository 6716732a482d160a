/*
 * Lays out one arena: a timber pier with its cargo, and the sea, rocks, ships and far shores round
 * it. LighthousePier sets the sky first, because Sea mixes the zenith colour into the water as it
 * builds it. One outline then serves the floor, the bounds and the edge, the local helpers fill
 * it, and the surroundings follow. Positions are fixed coordinates in the arena's frame, so things
 * near the rim have to move along with the outline.
 */
#include "content/arenas/harbour/Harbour.h"
#include "content/arenas/harbour/HarbourKit.h"

namespace stillpoint::arenas {
namespace {

const Paving kPlanks{.Piece = {2.4f, 0.32f}, .Main = Rgb(0xb8ac94), .Shift = 0.37f, .Spread = 0.09f, .Joint = 0.025f};

/// The way back to town, behind a shut gate.
void Causeway(Arena& arena) {
    constexpr float kWest = -3, kEast = 0, kGate = -10, kShore = -46;
    Pave(arena, {{kWest, kShore}, {kEast, kGate}}, 0, {.Piece = {3, 0.5f}, .Main = kPlanks.Main});
    // The two sides run in opposite directions so that each has the planks on its right and its
    // surf toward the sea. They stop at z -12, where the plan of the shed begins.
    PierEdge(arena, {{kEast, kGate - 2}, {kEast, kShore}});
    PierEdge(arena, {{kWest, kShore}, {kWest, kGate - 2}});
    PicketFence(arena, {kWest, kGate}, {kEast, kGate}, 1.1f, kTownCream);
    OpenShed(arena, {(kWest + kEast) / 2, kGate - 1.1f}, 0, {kEast - kWest, 1.8f}, kPaintRed);
    LifeRing(arena.Model, {(kWest + kEast) / 2, 0.65f, kGate + 0.1f});
}

void KeepersHut(Arena& arena) {
    Warehouse(arena, {8.75f, -6}, -90, {4.6f, 3.6f}, 1, Rgb(0xe0d8c4), kPaintBlue);
    SeaRocks(arena, {11.9f, -6}, 2.8f);
    Cask(arena, {8.05f, -3.4f});
}

/// The stack in the middle parts the pier into two ways round; the rest breaks the gunners' lines along them.
void Cargo(Arena& arena) {
    Crate(arena, {-0.25f, -1.5f}, 0, {1.1f, 0.93f, 1.1f});
    CrateStack(arena, {1.1f, -1.3f}, 0, {2, 1});
    CrateStack(arena, {-0.1f, -0.5f}, 0, {1, 2});
    Cask(arena, {-1.15f, -1.3f});
    Capstan(arena, {6.04f, -2.04f}, 0.74f);
    Table(arena, {1.8f, -6.75f}, 0, {1, 0.54f, 1.6f});
    Crate(arena, {-6.17f, -8.19f}, 15, {1.3f, 0.45f, 1});
    LobsterPots(arena, {4.2f, -4.6f}, -10);
    FishBoxes(arena, {-4.4f, -0.6f}, 70, {5, 3});
    LobsterPots(arena, {-2.4f, 6.4f}, 10);
    SackPile(arena, {6.4f, 1.4f}, -15, 4);
    NetRack(arena, {-8, -6.4f}, {-8, -3.2f});
    RopeCoil(arena, {-2.2f, -7});
    RopeCoil(arena, {2.6f, 4.4f});
    ParkBench(arena, {4.2f, -9.5f}, 0);
    StandingAnchor(arena, {0.2f, 11.1f}, 180);
}

} // namespace

// The timber head of the long pier, with the sea all round it and the sun going down beside the lighthouse.
void LighthousePier(Arena& arena) {
    arena.Sky.Zenith = Rgb(0x4474cc);
    arena.Sky.Horizon = Rgb(0xffc488);
    arena.Sky.CloudColor = Rgb(0xffd4b8);
    arena.Sky.Sunlight = Rgb(0xffb460).Shaded(1.45f);
    arena.Sky.SkyLight = Rgb(0x9cace4);
    arena.Sky.ToSun = {-0.55f, 0.38f, -0.75f};
    arena.Sky.SunSize = 8;

    // Runs clockwise and stays open between (0, -10) and (-3, -10). PierEdge follows it as it
    // stands and leaves that gap for the gate, while Bounds closes it and bars the gap too.
    const std::vector<Vec2> edge{{-3, -10}, {-8.5f, -10}, {-8.5f, -1},   {-11, -1}, {-11, 4},  {-8.5f, 4},  {-8.5f, 9},
                                 {-3, 9},   {-3, 11.8f},  {3.4f, 11.8f}, {3.4f, 9}, {8.5f, 9}, {8.5f, -10}, {0, -10}};
    FloorWithin(arena, edge, kPlanks);
    arena.Bounds(edge);
    PierEdge(arena, edge);
    Causeway(arena);
    KeepersHut(arena);
    Cargo(arena);

    const Vec2 lamps[] = {{-8.1f, -9.6f}, {-8.1f, 8.6f}, {-2.6f, 11.4f}, {3, 11.4f}, {8.1f, 8.6f}};
    for (std::size_t i = 0; i < std::size(lamps); ++i) {
        DimLamp(arena, lamps[i]);
        // Strings join lamps 1 to 2, 2 to 3 and 3 to 4. The west side, between lamps 0 and 1, is
        // left open toward the lighthouse.
        if (i > 1) Bunting(arena, Raised(lamps[i - 1], 2.2f), Raised(lamps[i], 2.2f));
    }

    // The land lies half a unit inside the main deck, so water reaches under its rim. The two bays
    // that jut out are not part of it and have water beneath them.
    Sea(arena, {{-22, -22}, {22, 22}}, {{{-8, -9.5f}, {8, 8.5f}}}, Rgb(0x46789c));
    SeaRocks(arena, {-14.4f, 1.5f}, 3);
    // Yaw 90 faces it toward +x and the west bay. Its porch ends at x -11.15, just outside the
    // bounds at -11.
    Lighthouse(arena, {-13.3f, 1.5f}, 90, 1, kPaintRed);
    SeaRocks(arena, {-24, 14}, 2);
    SeaRocks(arena, {-21, -9}, 1.2f);
    FishingSmack(arena, {10.3f, 3.6f}, 0, kPaintBlue, Rgb(0xc0805e));
    RowingBoat(arena, {-6, 10.2f}, 85, kPaintTeal);
    TallShip(arena, {-44, -6}, 195, Rgb(0x5c6478));
    PaddleSteamer(arena, {4, 44}, -75, kPaintRed);
    BellBuoy(arena, {-13, 16}, kPaintTeal);
    FarShore(arena, {40, -47}, {-24, -47}, {.Lit = 0.4f});
    FarShore(arena, {84, 30}, {66, -36}, {.Lit = 0.4f});
    WheelingBirds(arena, {-11, 8, 1}, 6, kGullWhite);
}

} // namespace stillpoint::arenas
