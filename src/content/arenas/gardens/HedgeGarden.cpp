/*
 * Lays out one arena, a walled garden with a chess lawn between a north and a south walk. The
 * helpers above HedgeGarden build what belongs to this garden alone: the chessmen, the temple and
 * the manor. HedgeGarden itself sets the light, floor and bounds, then the enclosure, and then
 * each walk with its furniture. Positions are in arena coordinates with x to the east and z to the
 * north, and many are tied to each other by value, so moving one piece often means moving its
 * neighbours.
 */
#include "content/arenas/gardens/GardenKit.h"
#include "content/arenas/gardens/Gardens.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Vehicles.h"

namespace stillpoint::arenas {
namespace {

constexpr Color kBrick = Rgb(0xb5806a);
constexpr Color kSlates = Rgb(0x66788a);
constexpr float kSquare = 1.6f;
// Eight squares each way: x from -5.2 to 7.6 and z from 9 to 21.8.
constexpr Area kBoard{{-5.2f, 9}, {-5.2f + 8 * kSquare, 9 + 8 * kSquare}};

enum class Chessman { Pawn, Rook, Bishop, Queen };

// Gives the upper part of a profile whose foot ends at 0.46. Each list must start above that and
// keep rising, and its last point sets the height of the piece.
std::vector<Vec2> HeadOf(Chessman kind) {
    switch (kind) {
        case Chessman::Pawn:
            return {{0.17f, 0.8f}, {0.32f, 0.86f}, {0.15f, 0.94f}, {0.29f, 1.1f}, {0.25f, 1.3f}, {0, 1.42f}};
        case Chessman::Rook: return {{0.32f, 1.15f}, {0.47f, 1.28f}, {0.47f, 1.5f}};
        case Chessman::Bishop: return {{0.17f, 1.1f}, {0.36f, 1.17f}, {0.17f, 1.26f}, {0.32f, 1.5f}, {0.05f, 1.92f}};
        case Chessman::Queen: return {{0.18f, 1.35f}, {0.4f, 1.43f}, {0.2f, 1.53f}, {0.4f, 2.05f}, {0.05f, 2.12f}};
    }
    return {};
}

/// Taller than the player. `square` counts files from the west and ranks from the south.
void ChessPiece(Arena& arena, Chessman kind, Vec2 square, Paint paint) {
    std::vector<Vec2> profile{{0.56f, 0}, {0.56f, 0.14f}, {0.44f, 0.22f}, {0.48f, 0.3f}, {0.32f, 0.46f}};
    for (const Vec2& point : HeadOf(kind)) profile.push_back(point);
    const float top = profile.back().y;
    // The half puts a piece in the middle of its square: {4, 0} lands at x = 2, z = 9.8.
    arena.At(kBoard.Min + (square + 0.5f) * kSquare, 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Lathe({}, profile, paint, 10);
        model.Cylinder(kUp * 0.14f, 0.55f, 0.04f, kOldBrass, 10);
        // Rooks get five battlements, bishops and queens a brass ball; a pawn's profile already
        // closes at radius 0. These extras are not counted in `top`.
        if (kind == Chessman::Rook)
            model.Around(kUp, 5, [&] { model.Box({0, top + 0.08f, 0.36f}, {0.27f, 0.18f, 0.16f}, paint); });
        else if (kind != Chessman::Pawn)
            model.Sphere(kUp * (top + 0.07f), 0.11f, kOldBrass, 6);
        // Two solids follow the shape, a wide low foot and a slim body, so one can stand closer to
        // a piece above its foot.
        arena.SolidCylinder({}, 0.5f, 0.45f);
        arena.SolidCylinder({}, 0.28f, top);
    });
}

/// A game of chess, left unfinished on a board of turf and stone.
void ChessLawn(Arena& arena) {
    constexpr Paint kWhite = Shiny(kTownCream, 0.3f), kBlack = Shiny(Rgb(0x566a7c), 0.3f);
    arena.Backdrop.Box(Raised(kBoard.Center()), Raised(kBoard.Grown(0.3f).Size(), 0.02f), kGardenTerracotta);
    // The turf and stone lie at 0.025, just over the terracotta border at 0.02, so that the border
    // shows only round the edge.
    Pave(arena, kBoard, 0.025f, {.Piece = Vec2(kSquare), .Main = kGardenGrass, .Other = kGardenStone, .Joint = 0});
    using enum Chessman;
    ChessPiece(arena, Rook, {0, 0}, kWhite);
    ChessPiece(arena, Queen, {4, 0}, kWhite);
    ChessPiece(arena, Pawn, {5, 2}, kWhite);
    ChessPiece(arena, Bishop, {7, 4}, kWhite);
    ChessPiece(arena, Pawn, {3, 4}, kBlack);
    ChessPiece(arena, Bishop, {0, 5}, kBlack);
    ChessPiece(arena, Queen, {2, 7}, kBlack);
    ChessPiece(arena, Rook, {6, 7}, kBlack);
}

/// A domed ring of columns, in which a great winding key turns.
void KeyTemple(Arena& arena, Vec2 spot) {
    constexpr float kRadius = 2.1f, kFloor = 0.6f, kEaves = 4;
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        // Three drums, all standing on the ground: radii 3.02, 2.74 and 2.46 with heights 0.2, 0.4
        // and 0.6. The last one's top is kFloor, where the columns start.
        for (const float step : {1, 2, 3})
            model.Cylinder({}, kRadius + 1.2f - 0.28f * step, kFloor * step / 3, arena.Vary(kGardenStone), 16);
        // Eight columns stand 45 degrees apart, so half a step puts gaps instead of columns on the
        // main axes.
        model.At({.Angles = {0, 22.5f, 0}}, [&] {
            model.Around(kUp, 8, [&] {
                model.Lathe(kForward * kRadius,
                            {{0.26f, kFloor}, {0.18f, kFloor + 0.2f}, {0.14f, kEaves - 0.25f}, {0.27f, kEaves}},
                            kTownCream, 8);
            });
        });
        model.Lathe(kUp * kEaves, {{2.35f, 0}, {2.35f, 0.35f}, {2.6f, 0.45f}, {2.6f, 0.55f}}, kGardenStone, 16);
        model.Lathe(kUp * (kEaves + 0.55f), {{2.25f, 0}, {2.05f, 0.8f}, {1.4f, 1.55f}, {0.25f, 2}}, kVerdigris, 16);
        model.Lathe(kUp * (kEaves + 2.5f), {{0.3f, 0}, {0.08f, 0.3f}, {0.2f, 0.5f}, {0, 1.1f}}, kOldBrass, 8);
        arena.Light(kUp * 2.0f, kTownLamplight, 4, 0.5f);
        model.Cone(kUp * kFloor, 0.6f, 0.45f, 0.6f, kPaintTeal, 8);
        // Starts at 1.2, the top of the teal pedestal, which is itself 0.6 high on the floor.
        arena.Turning(kUp * (kFloor + 0.6f), kUp, 30,
                      [](MeshBuilder& key) { key.At({.Scale = Vec3(2.4f)}, [&] { WindingKeyLook(key); }); });
    });
}

/// Three ranges along the east side of the lawn, behind its arcade.
void Manor(Arena& arena, float x, float south, float north) {
    arena.Along({x, north}, {x, south}, [&](float length) {
        ForBays(length, length / 3, [&](float along, float width) {
            // The bays are centred on the line, so the middle one lies at about 0. With a length
            // of 21.2 its neighbours are at about 7.07 either way; the test needs bays wider than
            // 1.
            const bool isMiddle = std::abs(along) < 1;
            House(arena, {along, 0}, 0,
                  {.Width = width,
                   .Storeys = isMiddle ? 4 : 3,
                   .Shape = isMiddle ? RoofShape::SteppedGable : RoofShape::Mansard,
                   .Wall = isMiddle ? kGardenStone : kBrick,
                   .Roof = kSlates,
                   .Woodwork = kPaintTeal,
                   .ShowsSides = true});
        });
    });
}

} // namespace

// A manor's garden on a summer afternoon. Two walks are joined by a chess lawn, whose pieces are the cover; the alley
// behind the west hedges and the arcade along the house lead past it.
void HedgeGarden(Arena& arena) {
    GardenAir(arena);
    arena.Sky.ToSun = {-0.62f, 0.68f, -0.38f};

    const Area ground{{-13, -3.6f}, {15, 35}};
    Floor(arena, ground, {.Piece = {1, 0.65f}, .Main = Rgb(0xbca88c), .Shift = 0.5f, .Joint = 0.02f});
    // These points bound the play area and also carry the walls. The edge from the fifth to the
    // sixth, along x = -9.6, gets a hedge instead, and the closing edge at x = 11.4 is taken by
    // the manor and a balustrade. Adding a point means adjusting both uses of 5 below.
    const std::vector<Vec2> walls{{11.4f, 4},  {15, 4},   {15, -3.6f}, {-5, -3.6f}, {-9.6f, 1},
                                  {-9.6f, 26}, {-13, 26}, {-13, 35},   {11.4f, 35}};
    arena.Bounds(walls);
    GardenWall(arena, {walls.begin(), walls.begin() + 5}, kBrick, kGardenPrimrose);
    Hedge(arena, {{-9.9f, 1}, {-9.9f, 25.8f}}, 2.2f);
    GardenWall(arena, {walls.begin() + 5, walls.end()}, kBrick, kTownCream);
    Manor(arena, 11.4f, 4.4f, 25.6f);
    // Runs north to south like the manor, so both face the lawn.
    Arcade(arena, {9, 22}, {9, 8}, kGardenStone, kSlates);
    Outskirts(arena, ground, kGardenGrass);
    TreeBelt(arena, {{16, 4}, {16, -3.6f}, {-10, -3.6f}, {-10.5f, 22}});
    TreeBelt(arena, {{-13, 23}, {-13, 35}, {19, 35}, {19, 24}});
    Skyline(arena, {.Around = ground.Grown(10), .Height = 8});

    // The north walk runs from a gate, under roses, toward the temple.
    GardenGate(arena, {-13, 30.5f}, 90);
    Pergola(arena, {-10.8f, 30.2f}, {-6, 30.2f}, 4.2f, kGardenRose);
    // Closes the stretch north of the manor, which ends at 25.6. The temple stands beyond it,
    // outside the bounds, and is only looked at.
    GardenBalustrade(arena, {11.4f, 35}, {11.4f, 25.6f});
    KeyTemple(arena, {14.8f, 30.4f});
    StoneTable(arena, {-7, 29.05f}, 0.56f);
    StoneTable(arena, {-3.6f, 32.3f}, 0.56f);
    StoneTable(arena, {5.4f, 27.2f}, 0.56f);
    Lawn(arena, {{-5, 31.8f}, {10, 33.6f}});
    Lawn(arena, {{-5, 25.8f}, {-0.6f, 28.6f}});
    FlowerBed(arena, {{-4.5f, 34}, {3, 34.9f}}, kGardenRose);
    ParkBench(arena, {5.2f, 34.6f}, 180);
    GardenUrn(arena, {-3.4f, 28.7f}, kGardenLilac);
    for (const float x : {-0.6f, 8.2f}) PottedCone(arena, {x, 32.4f});
    PottedCone(arena, {8.2f, 28.2f});
    CherryTree(arena, {-3.2f, 26.2f});

    // The lawn and its hedges
    ChessLawn(arena);
    // The three western hedges leave gaps at z = 18 to 20.5 and 10.3 to 12.8, the ways between
    // lawn and alley.
    Hedge(arena, {{-7, 20.5f}, {-7, 25}, {-1, 25}}, 1.6f);
    Hedge(arena, {{-7, 12.8f}, {-7, 18}}, 1.6f);
    Hedge(arena, {{-7, 10.3f}, {-7, 6}, {-1, 6}}, 1.6f);
    // Both ends of the lawn get the same entrance: pots at -0.45 and 2.9 leave 2.55 clear between
    // their solids, beside a hedge only 0.55 high.
    for (const float z : {6.0f, 25.0f}) {
        PottedBalls(arena, {-0.45f, z});
        PottedBalls(arena, {2.9f, z});
        Hedge(arena, {{3.4f, z}, {5.8f, z}}, 0.55f);
    }
    ParkBench(arena, {-6.35f, 15.4f}, 90);

    // The south walk
    GardenGate(arena, {15, 0.2f}, -90);
    StoneTable(arena, {9.2f, 0.8f}, 0.56f);
    StoneTable(arena, {6.6f, 5.4f}, 0.56f);
    SwanPool(arena, {-5, 1.9f}, 1.9f);
    // Same centre as the pool above, so the two must move together. The jets land 0.7 out, inside
    // the swans' circle, which has a radius of 1 here.
    arena.At(Vec2(-5, 1.9f), 0, [&] {
        arena.Model.Around(kUp, 6, [&] { WaterJet(arena.Model, kUp * kPoolWater, {0, kPoolWater, 0.7f}, 1.3f); });
    });
    Lawn(arena, {{0.8f, -2.3f}, {10, -1}});
    FlowerBed(arena, {{1, -3.5f}, {7.5f, -2.6f}}, kGardenLilac, kTownCream);
    GardenUrn(arena, {8.6f, -1.6f}, kGardenRose);
    GardenUrn(arena, {5.2f, 1.9f}, kGardenRose);
}

} // namespace stillpoint::arenas
