/*
 * Lays out an avenue whose west edge south of the canal is a house row and beside the canal is an
 * open quay. The shared constants for the quay, the far bank and the ends tie the cobbles, house
 * rows, water, railing and barges together, so moving one moves whatever is built from it. The
 * main function sets the sky and one house style, then the ground and walls, then the canal, and
 * last the rails and props, whose spots are mostly plain numbers that do not follow the constants.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Outlines.h"
#include "content/arenas/kit/Roads.h"
#include "content/arenas/kit/StreetFurniture.h"
#include "content/arenas/kit/Town.h"
#include "content/arenas/kit/Vehicles.h"
#include "content/arenas/streets/Streets.h"

namespace stillpoint::arenas {
namespace {

constexpr float kQuay = -12.5f, kFarBank = -19, kWaterLevel = -0.3f;
constexpr float kSouthEnd = -42, kCanalEnd = -16, kNorthEnd = 49;

// One leaf colour is picked for the crown, while the litter beneath gets the whole list, so the
// ground is mixed even under a tree of a single colour.
void AutumnTree(Arena& arena, Vec2 spot) {
    const std::vector leaves{Rgb(0xbf9c66), Rgb(0xb08462), Rgb(0xa6a06a)};
    TownTree(arena, spot, 1.4f, arena.Pick(leaves));
    Litter(arena, spot, 2.8f, 40, leaves);
}

// Floats in the middle of the canal: x is halfway between the banks, -15.75, and the origin is at
// water level, so heights in here are measured from the water and not from the street.
void Barge(Arena& arena, float z, Color color) {
    arena.At(Vec3((kQuay + kFarBank) / 2, kWaterLevel, z), 0, [&] {
        MeshBuilder& model = arena.Model;
        model.ExtrudeUp({}, {{-0.6f, -3.6f}, {-1, -2.8f}, {-1, 2.4f}, {0, 4}, {1, 2.4f}, {1, -2.8f}, {0.6f, -3.6f}},
                        0.6f, kTownIron);
        model.Box({0, 1.05f, -0.4f}, {1.5f, 0.9f, 4}, color);
        model.BevelBox({0, 1.55f, -0.4f}, {1.7f, 0.16f, 4.3f}, 0.06f, kTownCream);
        model.Cylinder({0, 0.6f, 2}, 0.07f, 6.2f, kOak, 5);
        model.ExtrudeSide({}, {{1.9f, 2.1f}, {1.9f, 5.4f}, {-0.6f, 6.4f}, {-2.4f, 2.3f}}, 0.04f,
                          Glowing(kTownCream, 0.3f));
        // The quarter turn makes local x run along the hull, so the bays spread the round windows
        // down the cabin's length. The cabin is 1.5 wide, so 0.77 puts them 0.02 outside its side
        // at 0.75. They are on the +x side, which faces the quay.
        model.At({{0.77f, 1.1f, -0.4f}, {0, 90, 0}}, [&] {
            ForBays(3.6f, 0.9f,
                    [&](float x, float) { WallDisc(model, kRight * x, 0.2f, Glowing(kTownLamplight, 0.5f), 8); });
        });
    });
}

/// The water along the west side, with a park on its far bank.
void Canal(Arena& arena, const TownStyle& style) {
    const Area water{{kFarBank, kCanalEnd}, {kQuay, kNorthEnd}};
    Pave(arena, water, kWaterLevel,
         {.Piece = {1.3f, 5}, .Main = Rgb(0x5f939a), .Shift = 0.37f, .Spread = 0.04f, .Joint = 0});
    // The water lies 0.3 below the street. A panel 0.3 high centred at -0.15 covers exactly that
    // drop, from the water up to street level, right round the basin.
    AlongPath(arena, Closed(water.Outline()), [&](float length) {
        WallPanel(arena.Backdrop, kUp * (kWaterLevel / 2), {length, -kWaterLevel}, kTownStone.Shaded(0.8f));
    });
    // The railing follows the same quay line as the arena's outline, with posts about 2.2 apart
    // and two rails running the full length.
    arena.Along({kQuay, kCanalEnd}, {kQuay, kNorthEnd}, [&](float length) {
        ForBays(length, 2.2f, [&](float x, float) {
            arena.Model.TaperedBox(kRight * x, Vec2(0.24f), Vec2(0.16f), 0.7f, kTownStone);
        });
        for (const float y : {0.3f, 0.58f}) arena.Model.Box(kUp * y, {length, 0.05f, 0.05f}, kTownIron);
    });
    Barge(arena, -3, kPaintRed);
    Barge(arena, 29, kPaintGreen);
    // Houses stand at z -12, 1, 14, 27 and 40, with a tree 6.5 further on, halfway to the next.
    // They are set apart and not in a row, so their side walls can be seen and have to be shown.
    for (float z = kCanalEnd + 4; z < kNorthEnd; z += 13) {
        HouseLook look = AnyHouse(arena, style, 5.5f);
        look.ShowsSides = true;
        House(arena, {kFarBank - 1.5f, z}, 90, look);
        TownTree(arena, {kFarBank - 2, z + 6.5f}, 1.7f, Rgb(0xa6a06a));
    }
}

} // namespace

// The long avenue beside the canal, in autumn, from the town gate to the terminus. Wagons stand to the left and the
// right all the way, and half way along the tram yard opens to the east.
void TramTerminus(Arena& arena) {
    arena.Sky.Zenith = Rgb(0x429cd8);
    arena.Sky.Horizon = Rgb(0xffe2a4);
    arena.Sky.ToSun = {-0.24f, 0.66f, -0.7f};
    const TownStyle style{.Walls = {Rgb(0xb5806a), Rgb(0xd9c9a6), Rgb(0x8fa39c), Rgb(0xc9a273), Rgb(0xa3766a)},
                          .MostStoreys = 2,
                          .Shops = 0.3f,
                          .Timbered = 0};

    // Corners go round in one direction: up the west side, out to the quay where the canal starts,
    // across the north end, then down the east side with the yard cut in from x 8.5 to 25 between
    // z 16 and -8.
    const std::vector<Vec2> outline{{-6.5f, kSouthEnd}, {-6.5f, kCanalEnd}, {kQuay, kCanalEnd}, {kQuay, kNorthEnd},
                                    {8.5f, kNorthEnd},  {8.5f, 16},         {25, 16},           {25, -8},
                                    {8.5f, -8},         {8.5f, kSouthEnd}};
    Cobbles(arena, outline, Rgb(0xa88f7c), {0.57f, 0.9f});
    PavedBounds(arena, outline);
    Outskirts(arena, {{kFarBank, kSouthEnd}, {25, kNorthEnd}}, kBackGardens);
    // South of the canal's head, the strip between the far bank and the quay line has neither
    // water nor cobbles, so it gets its own ground.
    const Area behindHouses{{kFarBank, kSouthEnd}, {kQuay, kCanalEnd}};
    arena.Backdrop.Tile(Raised(behindHouses.Center()), behindHouses.Size(), kBackGardens);
    // This row and the next run 1 past the far bank, which closes the view at both ends of the
    // canal. The rows leave gaps for the sheds: x -9.5 to 8.5 at the north end is 18 wide about
    // -0.5, and z 10 to -2 in the yard is 12 about 4.
    HouseRow(arena, {{-1.3f, kSouthEnd}, {-6.5f, kSouthEnd}, {-6.5f, kCanalEnd}, {kFarBank - 1, kCanalEnd}}, style);
    HouseRow(arena, {{kFarBank - 1, kNorthEnd}, {-9.5f, kNorthEnd}}, style);
    HouseRow(arena, {{8.5f, kNorthEnd}, {8.5f, 16}, {25, 16}, {25, 10}}, style);
    HouseRow(arena, {{25, -2}, {25, -8}, {8.5f, -8}, {8.5f, kSouthEnd - 1}}, style);
    TramShed(arena, {-0.5f, kNorthEnd}, 180, 18, Rgb(0xd3b98f));
    TramShed(arena, {25, 4}, -90, 12, Rgb(0xa9705c));
    TownGate(arena, {3.5f, kSouthEnd}, 0);
    Canal(arena, style);
    Skyline(arena, {.Around = {{-24, -42}, {28, 52}}, .From = 200, .To = 385}, style);

    TramRails(arena, {{5.2f, kSouthEnd}, {5.2f, kNorthEnd}});
    // The branch leaves the main track at z -4 and reaches x 10 on the line z 4, where the
    // straight piece takes over and runs into the middle of the yard's shed.
    TramRails(arena, RailBend({5.2f, -4}, {5.2f, 4}, {10, 4}));
    TramRails(arena, {{10, 4}, {25, 4}});

    // The south end
    ParkBench(arena, {-5, -33}, 90);
    HayCart(arena, {2.9f, -33}, -10);
    StonePlinth(arena, {0.26f, -30.45f}, 0.7f, 0.24f);
    for (const Vec2& spot : {Vec2(-4.3f, -30.5f), Vec2(2.4f, -26)}) AutumnTree(arena, spot);
    MarketStall(arena, {-4.4f, -24}, 90, kPaintTeal);
    RailWagon(arena, {5.2f, -17.6f}, 180, {2.2f, 1.07f, 3}, kPaintTeal);
    Crate(arena, {0.88f, -13.7f}, 15, {1, 0.48f, 1});
    FlowerTrough(arena, {-3.4f, -17.5f}, 0);

    // Along the canal
    Dray(arena, {-7.4f, -9.6f}, 0, {2.1f, 0.93f, 2.8f}, kPaintBlue);
    Dray(arena, {-5.8f, 4.7f}, 180, {2.3f, 1.02f, 3.4f}, kPaintRed);
    Crate(arena, {-2.31f, 10.22f}, 0, {1, 1.06f, 1});
    Barrow(arena, {-2.66f, 19.25f}, 10, 0.49f, kPaintGreen);
    Dray(arena, {-9.2f, 21}, 180, {2.2f, 1.03f, 3.4f}, kPaintOchre);
    FlowerTrough(arena, {1.6f, 1.5f}, 0);
    PosterColumn(arena, {1.8f, 16});
    TramCar(arena, {5.2f, 12}, 0, kPaintGreen);
    for (const Vec2& spot : {Vec2(-10.4f, -13.6f), Vec2(-10, -1), Vec2(-9.6f, 11.5f), Vec2(-9.6f, 29), Vec2(-9.6f, 41)})
        AutumnTree(arena, spot);
    for (const float z : {5.0f, 35.0f}) ParkBench(arena, {kQuay + 0.45f, z}, 90);
    // The second and third lamps stand at z -9 and 17, just outside the yard's opening from -8 to
    // 16, so each of the four has the wall at x 8.5 behind it.
    for (const float z : {-33.0f, -9.0f, 17.0f, 34.0f}) StreetLamp(arena, {8.1f, z});

    // The yard
    RailWagon(arena, {11.6f, 4}, 90, {2.2f, 1.14f, 2.8f}, kPaintBlue);
    SackPile(arena, {19.5f, 7}, 20, 4);
    Crate(arena, {21.65f, 0}, 0, {1, 0.5f, 1});
    CrateStack(arena, {16.5f, -2}, 80, {2, 1});
    CrateStack(arena, {14.8f, 10}, 10, {1, 2});

    // The terminus
    RailWagon(arena, {5.2f, 27}, 180, {2.2f, 1.03f, 2.8f}, kPaintGreen);
    RailWagon(arena, {5.1f, 40.6f}, 180, {2.5f, 1.12f, 4}, kPaintRed);
    StonePlinth(arena, {0.4f, 31.7f}, 0.7f, 0.25f);
    PostClock(arena, {-4.2f, 33}, 0);
    FlowerTrough(arena, {-4.6f, 39}, 0, 2.2f);
}

} // namespace stillpoint::arenas
