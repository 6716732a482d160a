/*
 * Fills an Arena with an indoor goods hall. GoodsShed sets the light first, then calls one helper
 * each for the shell, the two raised galleries, the girder with its hanging load, the freight and
 * the lamps. All of them add to the same Arena and share the shed's area and heights from the
 * constants at the top. Many other positions are plain numbers fitted to those constants, so they
 * have to be moved by hand when a constant changes.
 */
#include "content/arenas/depot/Depot.h"
#include "content/arenas/depot/DepotKit.h"
#include "content/arenas/kit/Roofing.h"
#include "content/arenas/kit/Toys.h"

// The great shed in which the toys are packed, under a glass roof. The gunners look down from galleries on both sides,
// so the floor is crossed from one heap of crates to the next; each gallery has stairs at both ends.
namespace stillpoint::arenas {
namespace {

constexpr Area kShed{{-9.6f, -11.8f}, {16, 10}};
constexpr float kEaves = 5.4f, kGallery = 1.615f, kLanding = 0.78f;
constexpr float kTrack = -1.9f;
constexpr Color kBrick = Rgb(0x80a4a8);

void Wall(Arena& arena, Vec2 from, Vec2 to) {
    arena.Along(from, to, [&](float length) {
        const float end = length / 2;
        ShellFace(arena, {{-end, 0, 0}, {end, 0, 0}, {end, kEaves, 0}, {-end, kEaves, 0}}, kBrick);
        BrickPatches(arena, {length, kEaves}, kBrick);
        arena.Model.Box(kUp * 0.25f, {length, 0.5f, 0.06f}, kDepotIron);
        arena.Model.Box(kUp * (kEaves - 0.1f), {length, 0.3f, 0.3f}, kDepotIron);
        ForBays(length, 3.2f, [&](float x, float width) {
            // Each bay puts a pier on its far edge only, since the next bay starts there. The
            // corner at the near end gets its pier from the wall that ends in it, as Shell joins
            // the walls into a ring.
            arena.Model.Box({x + width / 2, kEaves / 2, 0}, {0.36f, kEaves, 0.16f}, kBrick.Shaded(0.82f));
            DepotWindow(arena, {x, 3.3f, 0}, {1.5f, 1.6f}, false);
        });
    });
}

void Shell(Arena& arena) {
    Floor(arena, kShed,
          {.Piece = {2.2f, 0.55f}, .Main = Rgb(0x86888c), .Shift = 0.4f, .Spread = 0.08f, .Joint = 0.025f});
    const std::vector<Vec2> outline = kShed.Outline();
    IndoorBounds(arena, outline);
    for (std::size_t i = 0; i < outline.size(); ++i) Wall(arena, outline[i], outline[(i + 1) % outline.size()]);
    TrussedRoof(arena, kShed, kEaves, 9.6f, "bbbbbb", {.Boards = Rgb(0x9a9aa0), .Timber = kDepotIron});
    // The doors stand 0.2 in from each end wall and face inward, at -90 in the east and 90 in the
    // west. The slab behind them fills that 0.2.
    for (const auto& [x, yaw] : {std::pair(kShed.Max.x - 0.2f, -90.0f), std::pair(kShed.Min.x + 0.2f, 90.0f)}) {
        arena.At(Vec2(x, kTrack), yaw, [&] {
            arena.Model.Box({0, 2.6f, -0.1f}, {6.4f, 5.2f, 0.2f}, kDepotYellowBrick);
            ArchedDoors(arena, 0, {4.4f, 4.7f}, kPaintTeal);
            ClockFace(arena, {0, 6.5f, 0.02f}, 1.1f);
            // Box is placed by its centre and SolidBox by the middle of its base, so 2.6 above and
            // 0 here describe the same slab, 5.2 high.
            arena.SolidBox({0, 0, -0.1f}, {6.4f, 5.2f, 0.2f});
        });
    }
    DepotTrack(arena, {kShed.Min.x, kTrack}, {kShed.Max.x, kTrack});
    NightSkyline(arena, kShed);
}

/// A deck on iron posts, with crates stowed tight under it and racks of parcels at its back. It faces +z.
void Gallery(Arena& arena, Vec2 front, float yaw, float length) {
    constexpr float kDepth = 2.6f;
    arena.At(front, yaw, [&] {
        MeshBuilder& model = arena.Model;
        const Area deck{{-length / 2, -kDepth}, {length / 2, 0}};
        Platform(arena, deck, kGallery, kDepotDeck, kWalnut);
        model.Box(kUp * (kGallery - 0.14f), {length + 0.14f, 0.2f, 0.16f}, kPaintOchre);
        ForBays(length, 2.3f, [&](float x, float width) {
            for (const float side : {-1.0f, 1.0f}) {
                model.Box({x + side * (width / 2 - 0.05f), kGallery / 2 - 0.1f, 0}, {0.1f, kGallery - 0.2f, 0.14f},
                          kDepotIron);
                // Two layers of crates 0.67 high, at 0 and 0.68, reach 1.35 and just clear the
                // ochre beam, whose lower edge is at 1.615 - 0.14 - 0.1 = 1.375. A lower kGallery
                // would push the beam into them.
                for (const float y : {0.0f, 0.68f})
                    CrateLook(model, {x + side * width * 0.23f, y, -0.15f}, {width * 0.43f, 0.67f, 0.42f},
                              arena.Vary(kPine, 0.16f));
            }
        });
        arena.Above(kGallery, [&] {
            ForBays(length, 3.8f, [&](float x, float) {
                Shelves(arena, {x, 0.3f - kDepth}, 0, {2.4f, 1.4f, 0.44f}, 2, kDepotIron, [&](Vec3 board, Vec2 room) {
                    ForBays(room.x, 0.6f, [&](float along, float) {
                        PutToy(model, ToyParcel, board + kRight * along, 0, 0.6f, arena.Pick(kToyPaints));
                    });
                });
            });
        });
    });
}

void Galleries(Arena& arena) {
    // These front lines are the shed's walls moved in by the depth of a Gallery: -11.8 + 2.6 =
    // -9.2 and 10 - 2.6 = 7.4. If the depth or the shed changes, these must change too, or the
    // decks no longer end at the walls.
    constexpr float kSouth = -9.2f, kNorth = 7.4f;
    Gallery(arena, {-2.9f, kSouth}, 0, 13.4f);
    Stairs(arena, {-8.7f, -5.8f}, {-8.7f, kSouth}, 1.8f, kGallery, kDepotStone);
    LoadingStage(arena, {{3.8f, kShed.Min.y}, {8.4f, kSouth}}, kLanding);
    LoadingStage(arena, {{5.6f, kSouth}, {8.4f, -7.5f}}, kLanding);
    arena.Above(kLanding, [&] {
        // They start from the landing, so they climb only the rest of the way: 1.615 - 0.78 =
        // 0.835. Their top at x 3.8 meets the east end of the gallery, -2.9 + 13.4 / 2.
        Stairs(arena, {5.6f, -10.5f}, {3.8f, -10.5f}, 2.6f, kGallery - kLanding, kDepotStone);
    });
    Ramp(arena, {10.6f, -9}, {8.4f, -9}, 2.2f, kLanding, kOak);

    Gallery(arena, {2.5f, kNorth}, 180, 7);
    Stairs(arena, {-4.2f, 8.7f}, {-1, 8.7f}, 2.6f, kGallery, kDepotStone);
    Stairs(arena, {9.2f, 8.7f}, {6, 8.7f}, 2.6f, kGallery, kDepotStone);
}

/// A girder across the shed, from which a crate hangs in slings on its way to a van.
void TravellingCrane(Arena& arena, float x) {
    constexpr float kGirder = kEaves - 0.55f, kHook = 2.1f;
    MeshBuilder& model = arena.Model;
    model.Box({x, kGirder, kShed.Center().y}, {0.4f, 0.45f, kShed.Size().y}, kPaintOchre);
    model.BevelBox({x, kGirder - 0.1f, 0.4f}, {0.8f, 0.6f, 1.1f}, 0.06f, kDepotIron);
    arena.At(Vec2(x, 0.4f), -90, [&] { TurningCog(arena, {0, kGirder - 0.1f, 0.46f}, 0.45f, true); });
    // The load is built in the mesh handed to the callback, with the pivot as its origin, so that
    // it turns while the girder stays still. The underside of the crate is therefore 2.1 above the
    // floor.
    arena.Turning({x, kHook, 0.4f}, kUp, 8, [&](MeshBuilder& load) {
        constexpr Vec3 kCrate{1.1f, 0.8f, 0.9f};
        const Vec3 hook = kUp * (kGirder - kHook - 0.5f);
        CrateLook(load, {}, kCrate, kPine);
        load.MirrorX([&] {
            load.MirrorZ(
                [&] { load.Tube(Vec3(kCrate.x / 2, kCrate.y, kCrate.z / 2) * 0.9f, hook, 0.022f, kSackcloth, 3); });
        });
        load.Tube(hook, kUp * (kGirder - kHook), 0.03f, kDepotIron, 4);
        load.Torus(hook, 0.06f, 0.018f, kDepotIron, 8, 4);
    });
}

void Freight(Arena& arena) {
    // The two rows of pick-ups.
    for (const Vec2& spot :
         {Vec2(-5.6f, 4.5f), Vec2(-1.9f, 4.45f), Vec2(2.4f, 4.45f), Vec2(-1.7f, -6.6f), Vec2(6.34f, -6.4f)})
        PalletPile(arena, spot, 0, 0.28f);
    for (const Vec2& spot : {Vec2(6.3f, 4.65f), Vec2(-5.5f, -6.25f), Vec2(2.36f, -6.4f)})
        Crate(arena, spot, 0, {1.2f, 0.37f, 1}, kOak);

    CrateStack(arena, {-3.6f, -4.2f}, 15, {2, 2, 1}, 0.75f);
    FreightHeap(arena, {0, 0.8f}, 215, Rgb(0x8fa08a));
    FreightHeap(arena, {3.3f, -4}, -10);
    CrateStack(arena, {-7.6f, 2.1f}, -30, {1, 2}, 0.8f, kOak);
    SackPile(arena, {8.6f, -4.4f}, 80, 4);
    DepotTrack(arena, {9.4f, 3.2f}, {kShed.Max.x, 3.2f});
    GoodsVan(arena, {13.6f, 3.2f}, 90, kPaintBlue);
    CrateStack(arena, {14.2f, 9.3f}, 0, {2, 3, 3}, 1.15f);
    CrateStack(arena, {15.35f, 6.4f}, 90, {2, 1, 2, 1}, 1.15f, kOak);
    CrateStack(arena, {15.35f, -8.3f}, 90, {3, 2, 3, 2, 1, 1}, 1.15f);
    CrateStack(arena, {-8.95f, 7.6f}, 90, {1, 2, 3, 2}, 1.15f);
    FreightHeap(arena, {13.4f, -11.1f}, 0);
    arena.At(Vec2(14.15f, -7), -70, [&] {
        Crate(arena, {}, 0, {1.2f, 0.6f, 1.2f}, kOak);
        PutToy(arena.Model, ToyBear, {0, 0.6f, -0.15f}, 0, 1.6f, Rgb(0xc0925e));
    });
}

void Lights(Arena& arena) {
    // Each hangs from a truss.
    constexpr Vec2 kSpots[] = {{-5.3f, -8.6f}, {3.2f, -8.6f}, {3.2f, 7},       {-1.07f, 4.4f},
                               {11.7f, 6.6f},  {-5.3f, 0},    {-1.07f, -3.8f}, {3.2f, 0.8f},
                               {11.7f, -4.6f}, {11.7f, 1.4f}, {11.7f, -9},     {-5.3f, 7}};
    // The x values are sixths of the shed's length from the west wall, rounded: -9.6 + 25.6 / 6 =
    // -5.33, then -1.07, 3.2 and, for the fifth, 11.73. The fourth, at 7.47, has no lamp; the
    // crane's girder runs there, at 7.5.
    for (const Vec2& spot : kSpots) {
        WorkLight(arena, Raised(spot, 4), 6.5f);
        arena.Model.Tube(Raised(spot, 4.2f), Raised(spot, kEaves), 0.015f, kTownIron, 3);
    }
}

} // namespace

void GoodsShed(Arena& arena) {
    Moonlight(arena, {0.55f, 0.7f, 0.45f});
    // Set after Moonlight, so that its own choice for these colours cannot replace them.
    arena.Sky.SkyLight = Rgb(0x7898c4);
    arena.Sky.GroundLight = Rgb(0x9490a0);
    Shell(arena);
    Galleries(arena);
    TravellingCrane(arena, 7.5f);
    Freight(arena);
    Lights(arena);
}

} // namespace stillpoint::arenas
