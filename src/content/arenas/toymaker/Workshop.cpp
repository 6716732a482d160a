/*
 * Builds the hall, its store and their contents into one Arena. Workshop sets the light first,
 * since the walls in Shell need the sun's direction, and then adds the clockwork, the benches and
 * the stock. Walls, roofs and clockwork follow the two areas, but benches and stock stand at
 * literal spots and have to be moved by hand if an area changes.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Roofing.h"
#include "content/arenas/kit/Town.h"
#include "content/arenas/toymaker/Furnishings.h"
#include "content/arenas/toymaker/Room.h"
#include "content/arenas/toymaker/Toymaker.h"

// A long timber hall with a row of benches down its middle and a low store off its far end. The aisle along the
// windows stays clear: the tutorial walks the player down it, and on to the pistol on the last bench.
namespace stillpoint::arenas {
namespace {

constexpr RoomStyle kStyle{.Plaster = Rgb(0xe6d5b4), .Panelling = Rgb(0x5f8c84), .Timber = Rgb(0x855c40), .Height = 4};
constexpr RoofStyle kRoof{.Boards = Rgb(0xd9bd94), .Timber = kStyle.Timber, .Spacing = 1.5f};
constexpr Area kHall{{-17.5f, -5.8f}, {7.5f, 3}};
constexpr Area kStore{{-17.5f, 3}, {-5, 7.6f}};
constexpr float kStoreHeight = 3;

void Shell(Arena& arena) {
    using enum Bay;
    const Paving planks{.Piece = {2.4f, 0.36f}, .Main = Rgb(0xbc9c78), .Shift = 0.37f, .Joint = 0.018f};
    Floor(arena, kHall, planks);
    Floor(arena, kStore, {.Piece = {0.7f, 0.7f}, .Main = Rgb(0xab8068), .Other = Rgb(0xb99579)});
    // The west side is given as two walls that meet at z = 3, so a post stands where the partition
    // begins. The south side has eight bays of 25 / 8 = 3.125, seven of them windows, and faces
    // the sun.
    RoomWalls(arena, kStyle,
              {{kHall.Min, {Plain}},
               {{kHall.Min.x, kHall.Max.y}, {Toys, Drawers}},
               {{kStore.Min.x, kStore.Max.y}, {Parcels, Door, Toys, Paints}},
               {kStore.Max, {Plain, Stove}},
               {{kStore.Max.x, kHall.Max.y}, {Toys, Tools, Toys, Drawing}},
               {kHall.Max, {Clocks, Door, Drawers}},
               {{kHall.Max.x, kHall.Min.y}, {Window, Window, Window, Tools, Window, Window, Window, Window}}});
    // Four bays over 12.5 are again 3.125 wide, so the three posts line up with posts of the
    // window wall opposite.
    OpenPartition(arena, kStyle, {kHall.Min.x, kHall.Max.y}, {kStore.Max.x, kHall.Max.y}, 4, kStoreHeight);
    TrussedRoof(arena, kHall, kStyle.Height, 6.4f, "s-s-s-s-", kRoof);
    BeamedCeiling(arena, kStore, kStoreHeight, kRoof);
    ViewOverTown(arena, kHall, 2);
}

/// The works that drive the lathes fill the end wall, where the player looks first.
void GreatClockwork(Arena& arena) {
    // With this turn the frame's +z points down the hall, as it does for a wall.
    arena.At(Vec2(kHall.Min.x, kHall.Center().y), 90, [&] {
        MeshBuilder& model = arena.Model;
        model.Box({0, 2.3f, 0.04f}, {7.6f, 2.9f, 0.08f}, kStyle.Timber);
        WallPanel(model, {0, 2.3f, 0.1f}, {7.35f, 2.65f}, kStyle.Panelling.Shaded(0.72f));
        // Lies 0.12 in front of the cogs because they overlap it: the cog of radius 0.85 is about
        // 1.61 from the clock's middle, less than 0.85 + 1.05.
        ClockFace(arena, {0, 2.4f, 0.36f}, 1.05f);
        // The pairs are an angle and a radius, not positions, although they are passed as Vec2.
        CogTrain(arena, {1.55f, 1.95f, 0.24f}, 0.85f, {{50, 0.5f}, {-35, 0.65f}});
        CogTrain(arena, {-1.4f, 2.8f, 0.24f}, 0.7f, {{235, 0.5f}, {160, 0.8f}});
        Counter(arena, {0, 0.36f}, 0, {4.4f, 0.6f, 0.64f}, kPine, kStyle.Panelling);
        ToyRow(arena, {0, 0.6f, 0.42f}, {4, 0.45f}, ShelfToys());
    });
}

void Benches(Arena& arena) {
    Workbench(arena, {2.1f, -1.05f}, 0, {2.4f, 0.58f, 1.1f}, kStyle.Panelling);
    // The y is the height of the bench's top, here and for the other two toys, and has to change
    // with it.
    PutToy(arena.Model, ToyEngine, {1.3f, 0.58f, -0.8f}, 120, 0.42f, kToyGreen);
    Counter(arena, {-5.3f, -0.1f}, 90, {2.9f, 0.53f, 1.05f}, kPine, kStyle.Panelling);
    PutToy(arena.Model, ToyBoat, {-5.4f, 0.53f, -0.1f}, 80, 0.4f, kToyRed);
    // The pistol lies at this one's near corner, where the tutorial's walk comes close enough to it.
    Workbench(arena, {-13.1f, -0.87f}, 180, {2, 0.56f, 1}, kStyle.Panelling);
    PutToy(arena.Model, ToyDuck, {-13.6f, 0.56f, -0.7f}, 60, 0.4f, kToyBlue);
    // The lamps are 6.25 apart, which is two window bays, so each hangs in line with a post of the
    // south wall.
    for (const float x : {1.25f, -5.0f, -11.25f}) PendantLamp(arena, {x, -0.4f}, 2.3f, kStyle.Height - 0.1f, 0.3f);
    // These hang along the middle of the store, from its lower ceiling.
    for (const float x : {-14.4f, -8.1f}) PendantLamp(arena, {x, 5.3f}, 2.2f, kStoreHeight, 0.45f);
}

void Stock(Arena& arena) {
    GiantHorse(arena, {-9, 0.6f}, 115, 2.5f, kToyCream);
    GiantBear(arena, {-6, 6.6f}, 225, 1.9f, Rgb(0xb98a58));
    BlockPile(arena, {-1.6f, 0.6f}, 70);
    // The shares give a collider 0.88 wide and deep and 0.66 high, from a size of 1.1.
    GiantToy(arena, ToyDrum, {-0.6f, -5.2f}, 0, 1.1f, kToyRed, {0.8f, 0.6f, 0.8f});
    CrateStack(arena, {-16.95f, -4.9f}, 90, {1, 2}, 0.75f);
    Cask(arena, {6.95f, -5.25f});
    Crate(arena, {6.9f, 2.4f}, 8);
    Rug(arena, {{-3.6f, -3.7f}, {3.8f, -2.1f}}, Rgb(0x5f7894), Rgb(0xd2b78a));
    // The hanging toys' wires end at 3.9, as the hall lamps' do, a little below the top of the
    // walls.
    HangingToy(arena, ToyPlane, {-1.9f, 2.7f, -3.2f}, 1.3f, kStyle.Height - 0.1f, kToyRed);
    HangingToy(arena, ToyBalloon, {-8.1f, 2.1f, -4.3f}, 1.4f, kStyle.Height - 0.1f, kToyBlue);
    HangingToy(arena, ToyPlane, {-1.9f, 2.9f, 1.2f}, 1.1f, kStyle.Height - 0.1f, kToyBlue);
}

} // namespace

void Workshop(Arena& arena) {
    IndoorLight(arena, {0.35f, 0.55f, -0.76f});
    Shell(arena);
    GreatClockwork(arena);
    Benches(arena);
    Stock(arena);
}

} // namespace stillpoint::arenas
