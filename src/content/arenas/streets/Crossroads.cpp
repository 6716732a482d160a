/*
 * Builds a street crossing cut across by a railway viaduct, with a forecourt behind it. The
 * viaduct is a row of equal spans that each bring one pier, and the position of that row ties much
 * else together: the forecourt is as wide as the three open arches, the train stands on the deck,
 * and strings of bunting hang from the piers. Crossroads lays ground and houses first, then
 * viaduct and train, then the props. Heights of things that stand on other things are repeated as
 * numbers.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Roads.h"
#include "content/arenas/kit/StreetFurniture.h"
#include "content/arenas/kit/Town.h"
#include "content/arenas/kit/Vehicles.h"
#include "content/arenas/streets/Streets.h"

namespace stillpoint::arenas {
namespace {

constexpr Color kViaductBrick = Rgb(0xb08470);
constexpr Color kBlossom = Rgb(0xc99aa0);
constexpr float kSpan = 8, kPier = 1.1f, kViaductWidth = 2.4f, kDeck = 5;

/// One span between the middles of two piers. A blind one is walled up, with a small door to either side.
void ViaductSpan(Arena& arena, bool isBlind) {
    constexpr float kSpring = 1.9f, kRise = 2.3f, kHalf = (kSpan - kPier) / 2, kStones = 13;
    MeshBuilder& model = arena.Model;
    // Maps a stone's number to a point on a half ellipse, from right to left: 0 gives {3.45, 1.9},
    // 6.5 the crown at {0, 4.2}, and 13 gives {-3.45, 1.9}. `beyond` widens both radii, for the
    // outer edge of the stones.
    const auto onArch = [](float stone, float beyond) {
        const float angle = kPi * stone / kStones;
        return Vec2(std::cos(angle) * (kHalf + beyond), kSpring + std::sin(angle) * (kRise + beyond));
    };
    // Runs up the left side, across the deck and down the right side, and the arch then leads back
    // from right to left. Any other order would make the outline cross itself. It stops at the
    // spring line, as the pier is built separately below.
    std::vector<Vec2> outline{{-kSpan / 2, kSpring}, {-kSpan / 2, kDeck}, {kSpan / 2, kDeck}, {kSpan / 2, kSpring}};
    for (float stone = 0; stone <= kStones; ++stone) outline.push_back(onArch(stone, 0));
    model.Extrude({}, outline, kViaductWidth, kViaductBrick);
    model.Box(kUp * kDeck, {kSpan, 0.24f, kViaductWidth + 0.4f}, kTownStone);
    model.MirrorZ([&] {
        const float z = kViaductWidth / 2 + 0.03f;
        for (float stone = 0; stone < kStones; ++stone) {
            // Each stone takes 0.94 of its share of the arch; the rest is left as a joint where
            // the brick shows.
            model.Quad({onArch(stone, 0), z}, {onArch(stone, 0.42f), z}, {onArch(stone + 0.94f, 0.42f), z},
                       {onArch(stone + 0.94f, 0), z}, arena.Vary(kTownCream.Shaded(0.88f)));
        }
    });
    // Only the pier at the +x end is built here, since the next span to the left brings the other.
    // The leftmost span of a row therefore has none at its left end.
    const Vec3 pier{kSpan / 2, 0, 0};
    for (float course = 0.5f; course < 5; ++course)
        model.Box(pier + kUp * (course * kSpring / 5), Vec3(kPier, kSpring / 5, kViaductWidth),
                  arena.Vary(kTownStone, 0.1f));
    model.Box(pier + kUp * kSpring, {kPier + 0.2f, 0.16f, kViaductWidth + 0.2f}, kTownCream);
    // The pier blocks up to the deck, but between piers only the strip above the crown does, from
    // 4.2 to 5, which leaves the way under the arch open.
    arena.SolidBox(pier, {kPier, kDeck, kViaductWidth});
    arena.BackstopBox(kUp * (kSpring + kRise), {kSpan, kDeck - kSpring - kRise, kViaductWidth});
    if (!isBlind) return;
    arena.BackstopBox({}, {kSpan, kDeck, kViaductWidth - 0.3f});
    // The infill reaches 4.6, above the crown at 4.2, so no gap shows at the top of the arch. It
    // is 0.15 thinner on each side than the viaduct, which leaves the arch standing proud.
    model.Box(kUp * (kDeck / 2 - 0.2f), {kSpan - kPier, kDeck - 0.4f, kViaductWidth - 0.3f},
              kViaductBrick.Shaded(0.85f));
    // Puts the doors on the infill's south face, 1.05 from the middle, and turns them toward the
    // crossing.
    arena.At(Vec2(0, 0.15f - kViaductWidth / 2), 180, [&] {
        for (const float x : {-2.0f, 2.0f}) HouseDoor(arena, x, kPaintBlue);
    });
}

/// Bound east, and held at a signal with its wheels spinning.
void ToyTrain(Arena& arena) {
    MeshBuilder& model = arena.Model;
    model.Box({0, 0.6f, 0}, {4.6f, 0.2f, 1.6f}, kPaintRed);
    model.Tube({-0.6f, 1.35f, 0}, {2, 1.35f, 0}, 0.68f, Shiny(kPaintTeal, 0.4f), 12);
    for (const float x : {0.2f, 1.1f, 1.95f}) model.Tube({x, 1.35f, 0}, {x + 0.12f, 1.35f, 0}, 0.71f, kOldBrass, 12);
    model.Lathe({1.5f, 1.9f, 0}, {{0.2f, 0}, {0.2f, 0.5f}, {0.42f, 0.95f}, {0.3f, 1.1f}}, kTownIron, 8);
    model.Sphere({0.5f, 2.05f, 0}, 0.32f, kOldBrass, 8);
    // The offset grows with the square, so the smoke bends backward as it climbs: the first puff
    // is at 1.6 along and 3.4 up, the fourth at -2.9 and 4.9.
    for (float puff = 1; puff < 5; ++puff)
        arena.Backdrop.Sphere({1.9f - puff * puff * 0.3f, 2.9f + puff * 0.5f, 0}, 0.2f + puff * 0.13f,
                              Glowing(kTownCream, 0.5f), 7);
    const auto cabin = [&](float x, float length, Color color) {
        model.Box({x, 1.6f, 0}, {length, 1.8f, 1.5f}, color);
        model.BevelBox({x, 2.58f, 0}, {length + 0.4f, 0.22f, 1.8f}, 0.08f, kTownCream);
        model.MirrorZ([&] {
            ForBays(length - 0.2f, 0.9f, [&](float bay, float) {
                WallArch(model, {x + bay, 1.55f, 0.77f}, {0.6f, 0.75f}, Glowing(kTownLamplight));
            });
        });
    };
    cabin(-1.4f, 1.5f, kPaintTeal);
    // The wagons are 4 long and 4.7 apart, and their roofs reach 0.2 over each end, so 0.3 stays
    // open between roofs.
    for (const float x : {-4.9f, -9.6f}) {
        cabin(x, 4, kPaintOchre);
        for (const float axle : {-1.3f, 1.3f})
            model.Tube({x + axle, 0.38f, -0.8f}, {x + axle, 0.38f, 0.8f}, 0.38f, kTownIron, 10);
    }
    for (const float x : {-1.3f, 0.0f, 1.3f}) {
        // The height equals the radius, so the cogs just touch the rails' level while they turn in
        // place.
        for (const float z : {-0.88f, 0.88f}) TurningCog(arena, {x, 0.58f, z}, 0.58f, true);
    }
}

} // namespace

// A crossing at sundown, under the railway. Gunners on the wagons cover it from both arms, and the viaduct's piers
// are the cover on the way to the forecourt behind.
void Crossroads(Arena& arena) {
    arena.Sky.Zenith = Rgb(0x5680d4);
    arena.Sky.Horizon = Rgb(0xffc48c);
    arena.Sky.CloudColor = Rgb(0xffd2bc);
    arena.Sky.Sunlight = Rgb(0xffbc60).Shaded(1.3f);
    arena.Sky.SkyLight = Rgb(0x98b4dc);
    arena.Sky.ToSun = {-0.3f, 0.52f, -0.8f};
    const TownStyle style{.Walls = {Rgb(0xc08f7c), Rgb(0xa9b2c2), Rgb(0xd8c4b0), Rgb(0xb79aa4), Rgb(0x94aaa8)},
                          .Roofs = {Rgb(0x5f6b80), Rgb(0x6f6678), Rgb(0x587878)},
                          .Shops = 0.6f,
                          .Timbered = 0,
                          .Lit = 0.4f};

    const Area ground{{-17, 11}, {15, 49}};
    Outskirts(arena, ground, kBackGardens);
    const std::vector<Vec2> south{{15, 37},    {15, 24},       {7, 24},   {3.5f, 20.5f}, {3.5f, 11},
                                  {-7.5f, 11}, {-7.5f, 20.5f}, {-11, 24}, {-17, 24},     {-17, 37}};
    std::vector<Vec2> outline = south;
    // Carries the clockwise outline on round the forecourt. The two steps inward at y = 37 lie
    // beneath the viaduct, whose south face is at 36.9.
    outline.insert(outline.end(), {{-12.5f, 37}, {-12.5f, 45}, {-8.5f, 49}, {11.5f, 49}, {11.5f, 37}});
    Cobbles(arena, outline, Rgb(0xa39c98), {0.48f, 0.34f});
    PavedBounds(arena, outline, Rgb(0xb4adaa));
    HouseRow(arena, south, style);
    // Starts and ends at 39.4 rather than 37, just behind the viaduct's north face at 39.3, so
    // that no house stands in the viaduct.
    HouseRow(arena, {{-12.5f, 39.4f}, {-12.5f, 45}, {-8.5f, 49}, {11.5f, 49}, {11.5f, 39.4f}}, style);
    Skyline(arena, {.Around = ground.Grown(5)}, style);

    // Spans -1, 0 and 1 are open and the rest are blind. The piers beside them fall at x = -12.5,
    // -4.5, 3.5 and 11.5, and the outer two meet the forecourt's side walls. A change to kSpan or
    // the 0.5 moves the openings off the forecourt.
    for (int span = -4; span <= 4; ++span)
        arena.At(Vec2(span * kSpan - 0.5f, 38.1f), 0, [&] { ViaductSpan(arena, std::abs(span) > 1); });
    // The deck's coping is 0.24 thick around kDeck, so its top, where the wheels stand, is 0.12
    // higher.
    arena.At(Vec3(1, kDeck + 0.12f, 37.8f), 0, [&] { ToyTrain(arena); });

    // The way in
    Barrow(arena, {0.4f, 21.6f}, -25, 0.58f, kPaintOchre);
    PosterColumn(arena, {-5, 21.6f});
    FlowerTrough(arena, {3.05f, 18.2f}, 90);
    ParkBench(arena, {-7.05f, 17.5f}, 90);

    // The crossing
    TramRails(arena, {{-17, 26.2f}, {15, 26.2f}});
    TramCar(arena, {11.4f, 26.2f}, 90, kPaintRed);
    StonePlinth(arena, {1, 32.1f}, 1.35f, 0.25f);
    arena.Above(0.25f, [&] { PostClock(arena, {1.6f, 32.5f}, 0); });
    Dray(arena, {-9.8f, 29.8f}, 0, {2.3f, 1.03f, 4.6f}, kPaintTeal);
    Dray(arena, {6.25f, 30.85f}, 180, {2.3f, 1.19f, 3.2f}, kPaintBlue);
    // 1.19 is the deck height of the dray above. Turned by 180, that dray has its ramp to the
    // south, and the crate takes the north end.
    arena.Above(1.19f, [&] { Crate(arena, {6.3f, 31.6f}, 0, {0.9f, 0.55f, 0.8f}); });
    FlowerTrough(arena, {-4.8f, 30}, 90, 2.2f);
    for (const Vec2& spot : {Vec2(-14.2f, 32), Vec2(11.8f, 32.5f)}) {
        TownTree(arena, spot, 1.2f, kBlossom);
        Litter(arena, spot, 3, 70, {kBlossom.Shaded(1.15f)});
    }

    // The forecourt
    Dray(arena, {6.8f, 43.8f}, -90, {2.2f, 1.01f, 2.8f}, kPaintRed);
    FlowerTrough(arena, {1.9f, 46.2f}, 90);
    // This string and the next start on the north faces of the two middle piers and meet at one
    // point on the far wall.
    Bunting(arena, {-4.5f, 4.6f, 39.3f}, {-1, 4.2f, 49});
    Bunting(arena, {3.5f, 4.6f, 39.3f}, {-1, 4.2f, 49});
    MarketStall(arena, {-7.6f, 44}, 120, kPaintBlue);
    CrateStack(arena, {10, 48.5f}, 0, {1, 2, 3});
    Cask(arena, {8.3f, 48.4f});
    for (const Vec2& spot :
         {Vec2(-7.1f, 20), Vec2(3.1f, 20), Vec2(-4.5f, 36.6f), Vec2(3.5f, 39.6f), Vec2(-3, 48.6f), Vec2(-16.6f, 29)})
        StreetLamp(arena, spot, true);
}

} // namespace stillpoint::arenas
