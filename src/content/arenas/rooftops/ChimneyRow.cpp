/*
 * Builds a rooftop arena on one plan of fixed coordinates. The roof's outline comes first, tall
 * houses fill the notches in its corners, and parapets line edges that are left open. Helpers then
 * add the bakery, the remains of the walls, the raised terrace and the dovecote to the same Arena.
 * Their positions are tied by number to the outline and to each other, so moving an edge means
 * moving whatever touches it.
 */
#include "content/arenas/kit/StreetFurniture.h"
#include "content/arenas/rooftops/RoofKit.h"
#include "content/arenas/rooftops/Rooftops.h"

namespace stillpoint::arenas {
namespace {

constexpr Color kPlaster = Rgb(0xdcc39a);
constexpr Color kShutters = Rgb(0x4f7d78);
constexpr Color kSootyBrick = Rgb(0x8f7468);
// Shared by the terrace, both its stairs and the frame for its railings, so that they stay level
// with each other when it changes.
constexpr float kTerrace = 2.83f;

/// The bakery's three great chimneys and its clock, across the street at the far end.
void Bakery(Arena& arena) {
    // Turned so that local +z looks along -x. The front wall, 1.5 ahead of the centre, lands on
    // the roof's edge at x -2.4, and the width of 9.2 covers z from -6 to 3.2.
    arena.At(Vec2(-0.9f, -1.4f), -90, [&] {
        MeshBuilder& model = arena.Model;
        model.Extrude(
            {},
            {{-4.6f, kStreetBelowRoof}, {4.6f, kStreetBelowRoof}, {4.6f, 3}, {2, 3}, {0, 5.6f}, {-2, 3}, {-4.6f, 3}}, 3,
            kRoofBrick);
        // The collision follows the outline in two parts: the shoulders up to 3, then a house 4
        // wide whose roof adds 2.6 to reach the peak at 5.6.
        arena.BackstopBox({}, {9.2f, 3, 3});
        arena.BackstopHouse({}, {4, 3, 3}, 2.6f);
        model.MirrorX([&] {
            // Reaches 0.04 past the middle, so that the mirrored halves overlap at the ridge.
            model.Beam({2.2f, 2.95f, 0}, {-0.04f, 5.8f, 0}, {3.4f, 0.2f}, kRoofCoping);
            model.Box({3.45f, 3, 0}, {2.7f, 0.2f, 3.3f}, kRoofCoping);
        });
        // Moves the origin onto the front wall, so that z 0 is its face for all the details.
        arena.At(Vec2(0, 1.5f), 0, [&] {
            BrickPatches(arena, {8.8f, 2.9f}, kRoofBrick);
            ClockFace(arena, kUp * 3.5f, 0.85f);
            ArchedDoors(arena, 0, {1.7f, 2.2f}, kShutters);
            for (const float x : {-3.6f, -2.1f, 2.1f, 3.6f}) HouseWindow(arena, {x, 1.4f, 0}, {}, true);
        });
        for (const Vec3& top : {Vec3(-3.4f, 7.5f, 0), Vec3(3.4f, 6.4f, 0), Vec3(1.6f, 9, -2.2f)}) {
            // The upper three points hang from top.y while the lower two stay put. A top of 7.5
            // narrows up to 6.9 and flares at 7.1; a top must be above 3.6 for the profile to keep
            // rising.
            model.Lathe(
                {top.x, 0, top.z},
                {{0.9f, kStreetBelowRoof}, {0.85f, 3}, {0.55f, top.y - 0.6f}, {0.75f, top.y - 0.4f}, {0.7f, top.y}},
                kRoofBrick.Shaded(0.92f), 8);
            for (const float below : {1.1f, 1.6f}) model.Cylinder(top - kUp * below, 0.68f, 0.2f, kRoofCoping, 8);
            ChimneySmoke(arena, top, 1.7f);
        }
    });
}

void Dovecote(Arena& arena, Vec2 spot) {
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        BrickLedge(arena, AreaAt({}, Vec2(0.9f)), 1.1f);
        // Stands on the ledge: 1.1 plus 1.2 gives the 2.3 at which the cone starts. The solid
        // cylinder below repeats both numbers.
        model.Cylinder(kUp * 1.1f, 0.62f, 1.2f, kTownCream, 6);
        model.Lathe(kUp * 2.3f, {{0.9f, 0}, {0.35f, 0.4f}, {0, 1}}, kShutters, 6);
        for (const float y : {1.1f, 1.7f}) {
            // Each ring ends 0.05 above y, so the tops are at 1.15 and 1.75, the heights at which
            // the birds are set down below.
            model.Cylinder(kUp * (y - 0.02f), 0.85f, 0.07f, kOak, 6);
            model.Around(kUp, 6, [&] { WallArch(model, {0, y + 0.08f, 0.63f}, {0.22f, 0.32f}, kWalnut); });
        }
        arena.SolidCylinder(kUp * 1.1f, 0.6f, 1.2f);
        for (const Vec3& perch : {Vec3(-0.74f, 1.15f, 0.1f), Vec3(-0.3f, 1.75f, -0.68f), Vec3(0.4f, 1.15f, -0.6f)})
            PerchedBird(arena, perch, kRoofPigeon);
        WheelingBirds(arena, kUp * 6.0f, 4, kRoofPigeon);
    });
}

/// Two party walls cross the roof. What is left of them is the cover, and the shelves for the weapons.
void PartyWalls(Arena& arena) {
    // These are the centre lines of the two walls. The stacks and ledges that stand for their
    // remains repeat the same x, and the lead strips end at z 10.2, where the terrace begins.
    for (const float x : {-20.12f, -13.42f})
        Pave(arena, {{x - 0.3f, -15}, {x + 0.3f, 10.2f}}, 0.026f, {.Piece = {0.6f, 0.9f}, .Main = kRoofLead});
    BrickLedge(arena, {{-20.62f, -3}, {-19.62f, -0.6f}}, 0.83f);
    BrickLedge(arena, AreaAt({-18.95f, 0.29f}, Vec2(1)), 0.68f);
    ChimneyStack(arena, {-20.12f, -3.65f}, 90, 2, 1.9f);
    ChimneyStack(arena, {-20.12f, -7.6f}, 90, 3, 1.5f, kSootyBrick);
    ChimneyStack(arena, {-20.12f, 2.7f}, 90, 1, 1.6f);
    BrickLedge(arena, {{-13.92f, -2.4f}, {-12.92f, -0.2f}}, 0.82f);
    ChimneyStack(arena, {-13.42f, -3.3f}, 90, 3, 2.3f);
    ChimneyStack(arena, {-13.42f, 3}, 90, 3, 1.7f, kSootyBrick);
    ChimneyStack(arena, {-13.42f, -11.2f}, 90, 2, 2);
    ChimneyStack(arena, {-9.6f, -7}, 0, 4, 1.4f, kSootyBrick);
    // Starts 0.3 above the stack that is 2.3 high at the same x and z. The bird after it likewise
    // sits at 1.6, the height of the stack at z 2.7, so each must follow its stack.
    ChimneySmoke(arena, {-13.42f, 2.6f, -3.3f}, 0.7f);
    PerchedBird(arena, {-20.42f, 1.6f, 2.45f}, kRoofPigeon);
}

/// The northern terrace, with stairs at both ends so that its gunners can be taken from either side.
void Terrace(Arena& arena) {
    RoofTerrace(arena, {{-16, 10.2f}, {-2.4f, 13.4f}}, kTerrace, kPlaster, kShutters);
    // Each flight ends exactly on an edge of the deck, this one at x -16 and the next at z 10.2.
    // Both run 4.4 for a rise of 2.83, about 33 degrees.
    RoofStairs(arena, {-20.4f, 12.2f}, {-16, 12.2f}, kTerrace, kRoofBrick);
    RoofStairs(arena, {-3.6f, 5.8f}, {-3.6f, 10.2f}, kTerrace, kRoofBrick);
    // Heights in here count from the deck, so the bunting at 2.2 hangs 5.03 above the roof. No
    // railing is put along x -16, where the first stairs arrive.
    arena.Above(kTerrace, [&] {
        IronRailing(arena, {-16, 13.35f}, {-2.45f, 13.35f});
        IronRailing(arena, {-2.45f, 13.2f}, {-2.45f, 10.3f});
        FlowerTrough(arena, {-10.7f, 10.65f}, 0);
        Bunting(arena, {-16, 2.2f, 13.3f}, {-2.5f, 2.2f, 13.3f});
        for (const float x : {-15.9f, -2.55f}) StreetLamp(arena, {x, 13.25f});
    });
}

} // namespace

// A wide tiled roof among brick chimneys and washing, in a golden afternoon.
void ChimneyRow(Arena& arena) {
    arena.Sky.ToSun = {-0.6f, 0.6f, -0.5f};

    const TownStyle town{.Shops = 0};
    FlatRoof(arena,
             {{-27.5f, -6},
              {-27.5f, 6.5f},
              {-23, 6.5f},
              {-23, 13.4f},
              {-2.4f, 13.4f},
              {-2.4f, -6},
              {-7, -6},
              {-7, -15},
              {-23.5f, -15},
              {-23.5f, -6}},
             {.Piece = {0.7f, 0.7f}, .Main = Rgb(0xb0a088), .Other = Rgb(0xa2927c)}, kPlaster);
    TownBelow(arena, {{-28, -15}, {1, 13.4f}}, town);
    // This house and the next two fill the three notches in the outline. The turns of 90 and -90
    // make them look along +x and -x, in over the roof.
    TallNeighbour(arena, {{-28, 6.5f}, {-23, 13.4f}}, 90, 1, RoofShape::Mansard, town);
    TallNeighbour(arena, {{-28, -11}, {-23.5f, -6}}, 90, 1, RoofShape::SteppedGable, town);
    TallNeighbour(arena, {{-7, -11}, {-2.4f, -6}}, -90, 1, RoofShape::Gable, town);
    // The parapets go round in the same order as the outline, and skip the stretches where a
    // neighbour, the terrace or the bakery already stands.
    Parapet(arena, {{-27.5f, -6}, {-27.5f, 6.5f}}, kRoofBrick);
    Parapet(arena, {{-23, 13.4f}, {-16.3f, 13.4f}}, kRoofBrick);
    // Stops at 3.4, just short of the bakery's side at z 3.2, and starts 0.3 before the terrace.
    Parapet(arena, {{-2.4f, 9.9f}, {-2.4f, 3.4f}}, kRoofBrick);
    Parapet(arena, {{-7, -11}, {-7, -15}, {-23.5f, -15}, {-23.5f, -11}}, kRoofBrick);

    Bakery(arena);
    PartyWalls(arena);
    Terrace(arena);
    Dovecote(arena, {-17, 6.4f});
    Skylight(arena, {-16.8f, -3.2f}, 90, {1.6f, 2.4f});
    Skylight(arena, {-10, 8}, 90, {1.4f, 3});
    WashingLine(arena, {-19.4f, 4.6f}, {-14.2f, 8.6f});
    WashingLine(arena, {-22.6f, -13.6f}, {-16.6f, -13});
    WashingLine(arena, {-10.8f, -5.2f}, {-5, -4.2f});
    WaterTank(arena, {-8.1f, -13.9f}, 0.9f, 1.7f, kOak);
    SpinningCowl(arena, {-10.8f, 0.9f});
    SpinningCowl(arena, {-22.6f, -5.2f});

    // Odds and ends by the start.
    Table(arena, {-21.6f, 4.4f}, 0, {1.2f, 0.57f, 1});
    Crate(arena, {-25.5f, -3.7f}, 8, {1.1f, 0.57f, 1.1f});
    CrateStack(arena, {-26.2f, -5.4f}, 0, {2, 1});
    // This trough, the bench and the cask each stand 0.5 in from a boundary: the wall at z 6.5,
    // the parapet at x -27.5 and the wall at x -23. They have to follow if the outline moves.
    FlowerTrough(arena, {-25.4f, 6}, 0);
    ParkBench(arena, {-27, 3}, 90);
    Cask(arena, {-22.5f, 8});
    SackPile(arena, {-3.2f, -5.2f}, 0);
}

} // namespace stillpoint::arenas
