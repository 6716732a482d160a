/*
 * Builds the painting arena in plain room coordinates, with the floor at y = 0. PaintRoom sets the
 * light, Shell puts up floors, walls and roofs from two areas, and the other helpers fill the
 * space between. The light has to come first, because the walls read arena.Sky.ToSun when they
 * decide which windows let a sunbeam in. Vats, racks and benches stand at literal spots, so
 * changing an area does not move what is in it.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Roofing.h"
#include "content/arenas/kit/Town.h"
#include "content/arenas/toymaker/Furnishings.h"
#include "content/arenas/toymaker/Room.h"
#include "content/arenas/toymaker/Toymaker.h"

// A low drying room that opens into a sunny hall under glass, where toys are dipped in great vats. The
// south aisle is the gunner's line of fire; the racks and the counter cover the way round by the north.
namespace stillpoint::arenas {
namespace {

constexpr RoomStyle kStyle{
    .Plaster = Rgb(0xf0dca8), .Panelling = Rgb(0x5580a8), .Timber = Rgb(0x44587a), .Height = 4.4f};
constexpr RoofStyle kRoof{.Boards = Rgb(0xe4c898), .Timber = Rgb(0x5f7fa0), .Spacing = 1.7f};
constexpr Area kHall{{-19, -7.6f}, {-1.4f, 7.6f}};
// Meets the hall along x = -1.4. The wall outline and the partition both rely on that shared edge.
constexpr Area kDryingRoom{{-1.4f, -5}, {7.4f, 4}};
constexpr float kDryingRoomHeight = 3.3f;

void Shell(Arena& arena) {
    using enum Bay;
    Floor(arena, kHall,
          {.Piece = {0.8f, 0.8f}, .Main = Rgb(0xb8906c), .Other = Rgb(0xc4a078), .Spread = 0.05f, .Joint = 0.025f});
    Floor(arena, kDryingRoom, {.Piece = {0.3f, 1.8f}, .Main = Rgb(0xa88660), .Shift = 0.5f, .Joint = 0.018f});
    // The corners run clockwise round both areas as one outline, so no wall crosses the shared
    // edge from z = -5 to z = 4. A side is split evenly among its bays: the first is 15.2 long and
    // has five, each 3.04 wide. The drying room's walls are 4.4 high like the hall's and run on
    // above its ceiling at 3.3.
    RoomWalls(arena, kStyle,
              {{kHall.Min, {Plain, Window, Window, Paints, Door}},
               {{kHall.Min.x, kHall.Max.y}, {Paints, Window, Window, Window, Window, Tools}},
               {kHall.Max, {Drawers}},
               {{kHall.Max.x, kDryingRoom.Max.y}, {Paints, Picture, Stove}},
               {kDryingRoom.Max, {Parcels, Picture, Door}},
               {{kDryingRoom.Max.x, kDryingRoom.Min.y}, {Drawing, Tools, Paints}},
               {kDryingRoom.Min, {Picture}},
               {{kHall.Max.x, kHall.Min.y}, {Toys, Window, Window, Window, Window, Plain}}});
    // Two bays across a gap of 9 give a single post, at z = -0.5. The ends need none, as the
    // outline has corners there.
    OpenPartition(arena, kStyle, {kHall.Max.x, kDryingRoom.Max.y}, kDryingRoom.Min, 2, kDryingRoomHeight);
    BeamedCeiling(arena, kDryingRoom, kDryingRoomHeight, kRoof);
    // Two roofs side by side, with north lights as painters like them.
    TrussedRoof(arena, {kHall.Min, {kHall.Max.x, 0}}, kStyle.Height, 6.2f, "nnnnnn", kRoof);
    TrussedRoof(arena, {{kHall.Min.x, 0}, kHall.Max}, kStyle.Height, 6.2f, "n-nn-n", kRoof);
    // Lies under the line z = 0, where the two roofs meet. The shaft of the vat at z = -0.1 ends
    // in it.
    arena.Model.Box({kHall.Center().x, kStyle.Height - 0.1f, 0}, {kHall.Size().x, 0.32f, 0.3f}, kStyle.Timber);
    ViewOverTown(arena, kHall, 2);
}

// Each of a blot's 14 corners is pulled in at random to between 0.78 and 1 of its size. The two
// droplets lie about 1.3 radii out, clear of the main blot: at radius 0.75 the first begins about
// 0.84 from the middle. No collider is added.
void Spill(Arena& arena, Vec2 spot, float radius, Color color) {
    constexpr int kCorners = 14;
    const auto blot = [&](Vec2 middle, float size) {
        std::vector<Vec2> outline;
        for (int i = 0; i < kCorners; ++i) {
            const float angle = 2 * kPi * i / kCorners;
            outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * size * arena.Chance.Float(0.78f, 1));
        }
        arena.Backdrop.ExtrudeUp(Raised(middle), outline, 0.012f, Mix(color, kToyCream, 0.2f));
    };
    blot(spot, radius);
    blot(spot + Vec2(1.3f, 0.3f) * radius, radius * 0.22f);
    blot(spot + Vec2(-0.7f, -1.1f) * radius, radius * 0.16f);
}

/// Paint runs down its side, and a wheel of freshly dipped toys turns above it.
void Vat(Arena& arena, Vec2 spot, Toy dipped, Color color) {
    constexpr float kRadius = 1.05f, kHeight = 1.25f, kWheel = 3;
    constexpr int kSides = 12;
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Lathe({}, {{0.95f, 0}, {kRadius, 0.2f}, {kRadius, kHeight}}, Shiny(Rgb(0xa9adb2), 0.4f), kSides);
        model.Cylinder(kUp * 0.25f, kRadius + 0.03f, 0.08f, kOldBrass, kSides);
        // This collar spans 1.11 to 1.31, so it rises just past the metal's edge at 1.25 and hides
        // the upper ends of the runs.
        model.Cylinder(kUp * (kHeight - 0.14f), kRadius + 0.07f, 0.2f, Shiny(color, 0.4f), kSides, 0.04f);
        model.Around(kUp, kSides, [&] {
            const float run = arena.Chance.Float(0.2f, 0.7f);
            // An arch grows upward from its base, so half a turn about z lets it hang with the
            // round end down. It starts at 1.15 and ends between 0.95 and 0.45, above the brass
            // hoop.
            model.At({{arena.Chance.Float(-0.14f, 0.14f), kHeight - 0.1f, kRadius + 0.012f}, {0, 0, 180}}, [&] {
                WallArch(model, {}, {0.17f, run}, color);
            });
        });
        // The shaft is on the arena's own model and stands still. Only what is built on `wheel`
        // turns, and its toys hang from 1.85 up, 0.6 above the rim.
        model.Tube(kUp * kHeight, kUp * kStyle.Height, 0.06f, kHoopIron, 6);
        arena.SolidCylinder({}, kRadius, kHeight);
        arena.Turning(kUp * kWheel, kUp, 16, [&](MeshBuilder& wheel) {
            wheel.Torus({}, 0.85f, 0.04f, kOldBrass, kSides, 4);
            wheel.Around(kUp, 5, [&] {
                wheel.Tube({}, kForward * 0.85f, 0.025f, kOldBrass, 4);
                wheel.Tube(kForward * 0.85f, {0, -0.9f, 0.85f}, 0.01f, kToyBlack, 3);
                PutToy(wheel, dipped, {0, -1.15f, 0.85f}, 0, 0.7f, color);
            });
        });
    });
    Spill(arena, spot + Vec2(1, 1), 0.75f, color);
}

void Vats(Arena& arena) {
    Vat(arena, {-17.8f, -6.45f}, ToySkittle, kToyRed);
    Vat(arena, {-8.7f, -0.1f}, ToyDuck, kToyYellow);
    Vat(arena, {-8.4f, -6.45f}, ToyEngine, kToyGreen);
    Vat(arena, {-15.2f, -6.45f}, ToyBoat, kToyBlue);
    Vat(arena, {-17.8f, -3.8f}, ToyCottage, kToyPlum);
    // The rail over the south row covers x from -19 to -7.2 and the next one z from -7.6 to 0, so
    // four of the shafts end in a rail. The second is 0.02 thinner, which keeps faces from
    // coinciding and flickering where the two cross.
    arena.Model.Box({-13.1f, kStyle.Height - 0.05f, -6.45f}, {11.8f, 0.14f, 0.14f}, kHoopIron);
    arena.Model.Box({-17.8f, kStyle.Height - 0.05f, -3.8f}, {0.14f, 0.12f, 7.6f}, kHoopIron);
}

// Two sets of shelves back to back. Turning the second by 180 degrees about the middle and setting
// both off by 0.17, half their depth, makes the backs meet.
void DryingRack(Arena& arena, Vec2 spot, float yaw, Toy toy) {
    arena.At(spot, yaw, [&] {
        for (const float side : {0.0f, 180.0f}) {
            arena.At(Vec2(0), side, [&] {
                Shelves(arena, {0, 0.17f}, 0, {1.9f, side == 0 ? 1.4f : 1.38f, 0.34f}, 3, kToyCream,
                        [&](Vec3 board, Vec2 room) { ToyRow(arena, board, room, {toy}); });
            });
        }
    });
}

void Easel(Arena& arena, Vec2 spot, float yaw, Toy sitter, Color color) {
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.MirrorX([&] { model.Beam({0.42f, 0, 0.2f}, {0.06f, 1.75f, -0.05f}, Vec2(0.055f), kOak); });
        model.Beam({0, 0, -0.4f}, {0, 1.7f, -0.08f}, Vec2(0.055f), kOak);
        // The tilt follows the front legs, which lean back 0.25 over a rise of 1.75, or about 8
        // degrees.
        model.At({{0, 0.55f, 0.18f}, {-8, 0, 0}}, [&] {
            model.Box({0, 0, 0.03f}, {1.15f, 0.05f, 0.12f}, kOak);
            model.Box(kUp * 0.47f, {1.05f, 0.9f, 0.04f}, Rgb(0xcfdfe0));
            // Drawn in a frame with a tenth of the depth, the toy's own model becomes a nearly
            // flat picture.
            model.At({{0, 0.1f, 0.035f}, {}, {0.75f, 0.75f, 0.1f}}, [&] { sitter(model, color); });
        });
        arena.SolidBox({}, {1, 1.45f, 0.4f});
    });
}

void Benches(Arena& arena) {
    Table(arena, {2.5f, -0.9f}, 0, {1.8f, 0.58f, 1.5f}, kPine, kStyle.Panelling);
    // The pot's y repeats the height of the table above, so the two must change together.
    PutToy(arena.Model, ToyPaintPot, {1.9f, 0.58f, -0.45f}, 0, 0.34f, kToyGreen);
    Counter(arena, {-5.25f, -0.15f}, 90, {3, 0.53f, 1.05f}, kPine, kStyle.Panelling);
    Table(arena, {-12.3f, -1}, 0, {1.3f, 0.56f, 1.3f}, kPine, kStyle.Panelling);
    for (const Vec2& spot : {Vec2(2.5f, -0.9f), Vec2(2.5f, 2.2f)})
        PendantLamp(arena, spot, 2.3f, kDryingRoomHeight, 0.45f);
}

} // namespace

void PaintRoom(Arena& arena) {
    IndoorLight(arena, {0.3f, 0.66f, 0.7f});
    Shell(arena);
    Vats(arena);
    Benches(arena);
    // Stands in the opening between the rooms. Turned by 90 degrees, its length covers z from -0.6
    // to 1.3, which closes up to the middle post.
    DryingRack(arena, {-1.4f, 0.35f}, 90, ToySkittle);
    DryingRack(arena, {-4.2f, -5.2f}, 160, ToyBoat);
    Easel(arena, {-5.6f, 3.2f}, 110, ToyHorse, kToyCream);
    Easel(arena, {0.6f, 3.2f}, 140, ToyBalloon, kToyRed);
    GiantHorse(arena, {-11.8f, -6.9f}, 0, 2, kPine);
    GiantToy(arena, ToyPaintPot, {-0.8f, -4.3f}, 0, 1.1f, kToyPlum, {0.6f, 0.62f, 0.6f});
    Cask(arena, {-2, -7});
    Spill(arena, {0.9f, -3.1f}, 0.5f, kToyPlum);
    Spill(arena, {-3.4f, -1.9f}, 0.6f, kToyYellow);
    Spill(arena, {-6.8f, 4.6f}, 0.7f, kToyBlue);
    Spill(arena, {-13.6f, 3.2f}, 0.6f, kToyGreen);
}

} // namespace stillpoint::arenas
