/*
 * Assembles a shop at street level together with the street outside it. ToyShop sets the light,
 * then the helpers add the shell, the town, the roundabout, the railway and the displays to the
 * same Arena. Moving parts are built through arena.Turning, while their colliders stand still.
 * Shell has to follow IndoorLight, because the walls ask where the sun is. Things overhead and on
 * the floor are spaced by literal numbers, so moving one means checking its neighbours.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Roofing.h"
#include "content/arenas/kit/StreetFurniture.h"
#include "content/arenas/kit/Town.h"
#include "content/arenas/toymaker/Furnishings.h"
#include "content/arenas/toymaker/Room.h"
#include "content/arenas/toymaker/Toymaker.h"

// An eight-sided shop on the street, with a door behind each start. A roundabout turns in its north bay, a train runs
// round overhead, and the display tables break the floor into short dashes.
namespace stillpoint::arenas {
namespace {

constexpr RoomStyle kStyle{.Plaster = Rgb(0xf0e2c4),
                           .Panelling = Rgb(0x96564a),
                           .Timber = Rgb(0xe9dcc2),
                           .Height = 4.2f,
                           .Stripe = Rgb(0xb4ccc8)};
constexpr Area kShop{{-15.2f, -7}, {3.6f, 8}};
constexpr Area kBay{{-9.6f, 8}, {-3, 10.6f}};
// The shop's rectangle stretched north to take in the bay, so that one ceiling covers both.
constexpr Area kPremises{kShop.Min, {kShop.Max.x, kBay.Max.y}};
// Taken off both sides of each corner of kShop, which makes the slanting walls about 3.11 long.
constexpr float kCorner = 2.2f;
constexpr Vec2 kMiddle{-5.8f, 0.4f};

void Shell(Arena& arena) {
    using enum Bay;
    const Paving chequers{
        .Piece = {0.94f, 0.94f}, .Main = Rgb(0xd8c8a4), .Other = Rgb(0x84a094), .Spread = 0.03f, .Joint = 0};
    // The floor is a full rectangle and runs on behind the slanting walls.
    Floor(arena, kShop, chequers);
    Floor(arena, kBay, {.Piece = {0.3f, 1.3f}, .Main = kOak, .Shift = 0.5f});
    const auto [west, south] = std::pair(kShop.Min.x, kShop.Min.y);
    const auto [east, north] = std::pair(kShop.Max.x, kShop.Max.y);
    // Twelve corners, clockwise: eight for the shop and four for the bay. The last side closes on
    // the first. With the sun in the south-west, beams fall through the six windows on the south
    // and south-west sides, not through the three in the bay.
    RoomWalls(arena, kStyle,
              {{{west, south + kCorner}, {Toys, Picture, Door, Parcels}},
               {{west, north - kCorner}, {Clocks}},
               {{west + kCorner, north}, {Toys}},
               {kBay.Min, {Plain}},
               {{kBay.Min.x, kBay.Max.y}, {Window, Window, Window}},
               {kBay.Max, {Plain}},
               {{kBay.Max.x, north}, {Parcels, Picture}},
               {{east - kCorner, north}, {Door}},
               {{east, north - kCorner}, {Toys, Plain, Clocks, Toys}},
               {{east, south + kCorner}, {Picture}},
               {{east - kCorner, south}, {Window, Window, Window, Window, Window}},
               {{west + kCorner, south}, {Window}}});
    BeamedCeiling(arena, kPremises, kStyle.Height, {.Boards = Rgb(0x5c94a8), .Timber = kStyle.Timber, .Spacing = 2.1f});
}

void Street(Arena& arena) {
    const TownStyle low{.FewestStoreys = 2, .MostStoreys = 2};
    Outskirts(arena, kShop, Rgb(0xa89e8e));
    HouseRow(arena, {{10, -17}, {-24, -17}}, low);
    for (const float x : {-10.0f, -1.0f}) StreetLamp(arena, {x, -10});
    for (const float x : {-9.0f, -4.0f}) TownTree(arena, {x, 14});
    // Leaves out 60 to 190 degrees: the east wall has no windows, and the row of houses stands to
    // the south.
    Skyline(arena, {.Around = kPremises.Grown(8), .Height = 7, .From = 190, .To = 420});
}

void Roundabout(Arena& arena, Vec2 spot) {
    constexpr float kRadius = 1.9f, kDeck = 0.38f, kCanopy = 2.5f;
    constexpr int kGores = 16;
    arena.At(spot, 0, [&] {
        arena.Model.Cylinder({}, kRadius, kDeck, kStyle.Panelling, kGores, 0.05f);
        arena.Model.Cylinder(kUp * 0.15f, kRadius + 0.02f, 0.07f, kOldBrass, kGores);
        arena.Model.Cylinder({}, 0.42f, kCanopy + 0.3f, Shiny(kToyBlue, 0.5f), 8);
        arena.Model.Around(kUp, 8, [&] {
            for (const float y : {0.6f, 1.5f})
                WallArch(arena.Model, {0, y, 0.435f}, {0.22f, 0.7f}, Glowing(kTownLamplight, 0.6f));
        });
        arena.SolidCylinder({}, kRadius, kDeck);
        // The horses turn at 1.35 from the middle, but nothing solid moves with them. This still
        // cylinder of radius 1.4 stands in for their whole ring and leaves an edge of the deck 0.5
        // wide in front of it.
        arena.SolidCylinder({}, kRadius - 0.5f, kCanopy);
        arena.Light(kUp * kCanopy, kLampGlow, 4.5f, 0.5f);
        // The ride's origin is on the deck, so heights in here are 0.38 less than from the floor:
        // the eaves at 2.12 are at 2.5 in the room.
        arena.Turning(kUp * kDeck, kUp, 20, [&](MeshBuilder& ride) {
            const Vec3 eaves = kUp * (kCanopy - kDeck);
            StripedCanopy(ride, eaves, kRadius + 0.1f, 1.2f, kToyRed, kGores);
            ride.Around(kUp, kGores,
                        [&] { ride.Box(eaves + kForward * (kRadius + 0.1f), Vec3(0.08f), Glowing(kTownLamplight)); });
            int horse = 0;
            ride.Around(kUp, 4, [&] {
                // The pole ends 2.88 above the floor, higher than the eaves, because the canopy
                // rises inward: a straight slope of 1.2 over a radius of 2 has reached about 2.89
                // here.
                ride.Tube({0, 0, 1.35f}, {0, kCanopy, 1.35f}, 0.025f, kOldBrass, 5);
                // Gives pine, cream, pine, cream round the ring. An odd number of horses would put
                // two of pine side by side.
                PutToy(ride, ToyHorse, {0, 0, 1.35f}, 0, 1.25f, horse++ % 2 ? kToyCream : kPine);
            });
        });
    });
}

/// A ring of track hung from the ceiling, with a balloon in its middle.
void SkyRailway(Arena& arena) {
    constexpr float kRadius = 3.4f, kHeight = 2.75f;
    // The origin is at the height of the track, so the rails lie at y = 0 and the ceiling at 4.2 -
    // 2.75 = 1.45.
    arena.At(Raised(kMiddle, kHeight), 0, [&] {
        MeshBuilder& model = arena.Model;
        for (const float side : {-0.15f, 0.15f}) model.Torus({}, kRadius + side, 0.025f, kOldBrass, 28, 3);
        model.Around(kUp, 56, [&] { model.Box({0, -0.035f, kRadius}, {0.09f, 0.025f, 0.5f}, kOak); });
        // Seven divides the 56 sleepers, so each wire meets every eighth one, close to its outer
        // end.
        model.Around(kUp, 7, [&] {
            model.Tube({0, -0.03f, kRadius + 0.24f}, {0, kStyle.Height - kHeight, kRadius + 0.5f}, 0.012f, kToyBlack,
                       3);
        });
        arena.Turning({}, kUp, 22, [&](MeshBuilder& train) {
            PutToy(train, ToyEngine, kForward * kRadius, 0, 0.8f, kToyGreen);
            float yaw = 0;
            for (const Color color : kToyPaints) {
                // Turning the frame about the middle of the ring moves a parcel along the track
                // and swings it to match. A step of 13 degrees at radius 3.4 is about 0.77 of
                // track for a size of 0.7. The yaw is lowered before use, so the first parcel
                // clears the engine.
                train.At({{}, {0, yaw -= 13, 0}},
                         [&] { PutToy(train, ToyParcel, kForward * kRadius, 0, 0.7f, color); });
            }
        });
    });
    // This is outside the track's frame, so the height counts from the floor again.
    HangingToy(arena, ToyBalloon, Raised(kMiddle, 2.1f), 2, kStyle.Height, kToyPlum);
}

void DisplayTable(Arena& arena, Vec2 spot, float radius, float height) {
    const Vec3 base = Raised(spot);
    // The stem ends inside the table top, which starts 0.17 below `height`, so no gap shows. The
    // profile keeps rising only if `height` is above 0.23; the lowest table here has 0.42.
    arena.Model.Lathe(base, {{radius * 0.55f, 0}, {radius * 0.5f, 0.06f}, {0.1f, 0.13f}, {0.14f, height - 0.1f}},
                      kWalnut, 8);
    arena.Model.Lathe(base, {{radius, height - 0.17f}, {radius, height - 0.02f}, {radius - 0.03f, height}}, kPine, 12);
    arena.Model.Cylinder(base + kUp * (height - 0.18f), radius + 0.012f, 0.05f, kStyle.Panelling, 12);
    // Solid over the full radius down to the floor, although the stem is slim.
    arena.SolidCylinder(base, radius, height);
}

void DollsHouse(Arena& arena, Vec2 spot, float yaw) {
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.BevelBox(kUp * 0.1f, {1.4f, 0.2f, 0.9f}, 0.03f, kStyle.Panelling);
        model.Box(kUp * 0.7f, {1.2f, 1, 0.7f}, Rgb(0xa9c2c8));
        // Quiet colours and dim panes, for it stands behind the figures.
        model.TaperedBox(kUp * 1.2f, {1.36f, 0.86f}, {1, 0}, 0.42f, kPaintRed);
        model.Box({0.3f, 1.55f, 0}, {0.14f, 0.36f, 0.14f}, kToyCream);
        // Both long sides get the same windows. The walls end at 0.35, the panels lie at 0.362 and
        // the panes at 0.375, so no two faces share a plane.
        model.MirrorZ([&] {
            for (const float y : {0.47f, 0.92f}) {
                ForBays(1.1f, 0.36f, [&](float x, float) {
                    WallPanel(model, {x, y, 0.362f}, {0.24f, 0.32f}, kToyCream);
                    WallArch(model, {x, y - 0.13f, 0.375f}, {0.16f, 0.26f}, Glowing(kTownLamplight, 0.35f));
                });
            }
        });
        // The collider ends at 1.4, between the eaves at 1.2 and the ridge at 1.62, so the ridge
        // and the chimney are not solid.
        arena.SolidBox({}, {1.3f, 1.4f, 0.8f});
    });
}

void Displays(Arena& arena) {
    DisplayTable(arena, {-10.8f, 4.6f}, 0.55f, 0.52f);
    DisplayTable(arena, {-1.5f, 6.1f}, 0.55f, 0.52f);
    DisplayTable(arena, {-12.6f, -0.6f}, 0.55f, 0.42f);
    DisplayTable(arena, {-4.55f, -0.15f}, 0.52f, 0.62f);
    Counter(arena, {-9.4f, 0.7f}, 0, {1.05f, 0.53f, 1.4f}, kPine, kStyle.Panelling);
    Counter(arena, {-1.3f, 2.8f}, 0, {1, 0.4f, 1.3f}, kPine, kStyle.Panelling);
    DollsHouse(arena, {-3.9f, 4}, 75);
    DollsHouse(arena, {-9.9f, -2.2f}, 50);
    BlockPile(arena, {-1.3f, -0.6f}, 100);
    GiantBear(arena, {2.75f, 1.7f}, -90, 3.3f, Rgb(0xc0925e));
    GiantHorse(arena, {-13, -4.9f}, 45, 1.9f, kPine);
    for (const float x : {-8.7f, -2.9f}) {
        Counter(arena, {x, -6.65f}, 0, {2.4f, 0.55f, 0.6f}, kToyCream, kStyle.Panelling);
        // The toys' y is the height of the counter above.
        ToyRow(arena, {x, 0.55f, -6.6f}, {2.3f, 0.5f}, ShelfToys());
    }
    // At 2.7 the lamps hang close to the height of the track, so they have to stay beyond its
    // wires, which reach 3.9 from kMiddle. The nearest is about 6.4 away.
    for (const Vec2& spot : {Vec2(-12, 2), Vec2(0, 3.6f), Vec2(0, -2.6f)})
        PendantLamp(arena, spot, 2.7f, kStyle.Height, 0.35f);
}

} // namespace

void ToyShop(Arena& arena) {
    IndoorLight(arena, {-0.4f, 0.44f, -0.8f});
    // Replaces the value that IndoorLight has just set, so it must come after that call.
    arena.Sky.SkyLight = Rgb(0xdcdcf0);
    Shell(arena);
    Street(arena);
    // Reaches out of the bay into the shop. The canopy, of radius 2, spans z from 6.4 to 10.4,
    // just short of the windows at 10.6.
    Roundabout(arena, {kBay.Center().x, 8.4f});
    SkyRailway(arena);
    Displays(arena);
}

} // namespace stillpoint::arenas
