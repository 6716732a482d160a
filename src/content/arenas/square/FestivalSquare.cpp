/*
 * Builds an arena by issuing calls on an Arena: still shapes are drawn into Model or Backdrop,
 * moving ones through Turning, and what blocks is declared apart by the Solid and Backstop calls,
 * so a prop changed in looks needs its blockers changed too. Local helpers build the props around
 * a given spot. FestivalSquare calls them after it has set the sky and derived paving, houses and
 * fence from two corner lists that meet end to end. The carousel and the presents draw heights and
 * colours through Chance and Pick.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Roads.h"
#include "content/arenas/kit/StreetFurniture.h"
#include "content/arenas/kit/Town.h"
#include "content/arenas/kit/Toys.h"
#include "content/arenas/square/Square.h"
#include "content/arenas/square/SquareKit.h"

namespace stillpoint::arenas {
namespace {

// BigWheel takes these by a counter modulo a literal 4, so that number has to follow the size of
// this array; Carousel picks from the whole array by itself.
constexpr Color kFairColors[] = {kPaintRed, kPaintTeal, kPaintOchre, kPaintBlue};

/// Rays that spread from the boss.
Color SunburstPaving(float radius, float yaw) {
    // This comes before the rays, so the pale rings run unbroken across them. The cast drops the
    // fraction: a radius of 13.7 becomes 13, and 13 % 9 is 4, so the rings lie at 4 to 5, 13 to
    // 14, 22 to 23 and so on.
    if (static_cast<int>(radius) % 9 == 4) return Rgb(0xc4b8a6);
    // Adding about a half before the cast centres each ray on a multiple of 15 instead of starting
    // it there. A yaw of 20 gives 1.84, cast to 1, which is odd and takes the first tone; 30 gives
    // 2.51, cast to 2, the second.
    return static_cast<int>(yaw / 15 + 0.51f) % 2 ? Rgb(0xa89c98) : Rgb(0x8f939f);
}

// Drawn around the middle of the body with the head toward +x. MirrorX turns the one slanted fore
// leg into a hind leg as well, so neck and head have to stay outside that call.
void HobbyHorse(MeshBuilder& model, Color color) {
    model.Box({}, {0.8f, 0.3f, 0.24f}, kTownCream);
    model.Beam({0.3f, 0, 0}, {0.46f, 0.46f, 0}, {0.16f, 0.2f}, kTownCream);
    model.Beam({0.38f, 0.48f, 0}, {0.7f, 0.34f, 0}, {0.14f, 0.16f}, kTownCream);
    model.MirrorX([&] { model.Beam({0.28f, -0.05f, 0}, {0.52f, -0.42f, 0}, {0.2f, 0.09f}, kTownCream); });
    model.Box({-0.04f, 0.06f, 0}, {0.32f, 0.24f, 0.28f}, color);
}

void Carousel(Arena& arena, Vec2 spot) {
    constexpr float kRadius = 2.5f, kEaves = 2.8f;
    arena.At(spot, 0, [&] {
        arena.Model.Cylinder({}, kRadius, 0.45f, kPaintTeal, 12, 0.05f);
        arena.Model.Cylinder({}, 0.7f, kEaves + 0.6f, Glowing(kPaintOchre, 0.5f), 8);
        // Only the platform and the middle column block. The poles and horses that go round have
        // no solid of their own.
        arena.SolidCylinder({}, kRadius, 0.45f);
        arena.SolidCylinder({}, 0.7f, kEaves);
        arena.Light(kUp * 2.0f, kTownLamplight, 8);
        arena.Turning({}, kUp, -25, [&](MeshBuilder& ride) {
            StripedCanopy(ride, kUp * kEaves, kRadius + 0.2f, 1.6f, kPaintRed, 16);
            ride.Cone(kUp * (kEaves + 1.5f), 0.2f, 0, 0.8f, kOldBrass, 6);
            ride.Around(kUp, 6, [&] {
                // The pole rises 2.8 from the platform's top at 0.45 and so ends at 3.25, inside
                // the canopy that starts at 2.8.
                ride.Cylinder({0, 0.45f, 1.85f}, 0.03f, kEaves, kOldBrass, 4);
                // The horse's own origin is its body's middle, and its legs reach 0.42 below that.
                // At the lowest height, 1.05, they end at 0.63, still above the platform at 0.45.
                ride.At({{0, arena.Chance.Float(1.05f, 1.5f), 1.85f}},
                        [&] { HobbyHorse(ride, arena.Pick(kFairColors)); });
            });
        });
    });
}

// The four legs are one beam mirrored in x and z, and the wheel turns in the gap between the front
// and back pairs. With the hub at 9.6, arms of 8 and cars of radius 0.85, the lowest car passes
// 0.75 above the ground; a larger radius needs a higher hub.
void BigWheel(Arena& arena, Vec2 spot, float yaw) {
    constexpr float kRadius = 8, kHub = 9.6f;
    constexpr int kSpokes = 12;
    arena.At(spot, yaw, [&] {
        MeshBuilder& frame = arena.Backdrop;
        frame.MirrorX([&] {
            frame.MirrorZ([&] { frame.Beam({4, 0, 1.6f}, {0, kHub, 0.8f}, Vec2(0.35f), kPaintTeal); });
        });
        arena.Turning(kUp * kHub, kForward, 6, [&](MeshBuilder& wheel) {
            wheel.Tube({0, 0, -1}, {0, 0, 1}, 0.7f, kOldBrass);
            // Kept outside the callback so that it counts on from spoke to spoke. Twelve cars over
            // four colours come out even, so the last car does not match the first beside it.
            int car = 0;
            wheel.Around(kForward, kSpokes, [&] {
                // `next` is the end of the neighbouring spoke, 30 degrees on. Each spoke draws the
                // straight pieces from itself to that one, and the twelve pieces close the rim at
                // 8 and the inner ring at 4.4.
                const Vec3 end = kUp * kRadius, next = AngleAxis(360.0f / kSpokes, kForward) * end;
                wheel.Beam({}, end, Vec2(0.14f), Glowing(kTownCream, 0.4f));
                for (const float ring : {0.55f, 1.0f})
                    wheel.Beam(end * ring, next * ring, Vec2(0.16f), Glowing(kTownCream, 0.4f));
                // The cars are drums, which look upright however the wheel stands.
                wheel.Tube(end - kForward * 0.5f, end + kForward * 0.5f, 0.85f, Glowing(kFairColors[car++ % 4], 0.3f));
                // Set 0.03 in front of the drum's end at 0.5, since two faces in one plane would
                // flicker.
                WallDisc(wheel, end + kForward * 0.53f, 0.48f, Glowing(kTownLamplight), 8);
            });
        });
    });
}

void FairTent(Arena& arena, Vec2 spot, float radius, Color color) {
    constexpr int kStripes = 16;
    constexpr float kWall = 2.3f;
    MeshBuilder& model = arena.Backdrop;
    StripedCanopy(model, Raised(spot, kWall), radius + 0.25f, radius * 0.85f, color, kStripes);
    // The blocker is a plain house shape rather than the round tent: for a radius of 5.5 it is 9.9
    // wide and deep, with walls 2.3 high.
    arena.BackstopHouse(Raised(spot), {1.8f * radius, kWall, 1.8f * radius}, radius * 0.6f);
    model.At({Raised(spot)}, [&] {
        // Counts across the panels to alternate the two colours, which closes without two alike
        // side by side only while kStripes is even.
        int stripe = 0;
        model.Around(kUp, kStripes, [&] {
            // The panels are the sides of a regular polygon that touches the circle of `radius`
            // from outside, hence the tangent: with 16 sides and a radius of 5.5 each is about
            // 2.19 wide, and their edges just meet.
            WallPanel(model, {0, kWall / 2, radius}, {2 * radius * std::tan(kPi / kStripes), kWall},
                      Glowing(stripe++ % 2 ? color : kTownCream, 0.3f));
        });
        model.Cone(kUp * (kWall + radius * 0.8f), 0.15f, 0, 1.2f, kOldBrass, 4);
    });
}

/// A pole with bunting out to a ring of lamps.
void Maypole(Arena& arena, Vec2 spot, const std::vector<Vec2>& lamps) {
    constexpr float kHeight = 6.5f, kBands = 10;
    StonePlinth(arena, spot, 0.8f, 0.6f);
    // Ten bands of 0.65 stacked from the ground up, so band 3 starts at 1.95. The lowest is almost
    // wholly inside the plinth, which is 0.6 high.
    for (int band = 0; band < kBands; ++band)
        arena.Model.Cylinder(Raised(spot, kHeight * band / kBands), 0.13f, kHeight / kBands,
                             band % 2 ? kTownCream : kPaintRed, 6);
    arena.Model.Sphere(Raised(spot, kHeight + 0.2f), 0.3f, Glowing(kTownLamplight), 6);
    arena.SolidCylinder(Raised(spot), 0.13f, kHeight);
    // Every spot gets both the lamp and its string, so these lamps must not be placed again by the
    // caller.
    for (const Vec2& lamp : lamps) {
        StreetLamp(arena, lamp, true);
        Bunting(arena, Raised(spot, kHeight - 0.1f), Raised(lamp, 2.9f));
    }
}

/// A heap of wrapped prizes.
void Presents(Arena& arena, Vec2 spot, float yaw) {
    // Bright paper, since the dusk greys it.
    constexpr Color kWrappings[] = {Rgb(0xe07a68), Rgb(0x58b8a8), Rgb(0xe8c068)};
    const auto parcel = [&](Vec3 base, float turn, Vec3 size) {
        arena.At(base, turn, [&] {
            const Color paper = arena.Pick(kWrappings);
            // Dividing by the parcel's own size makes the scaled model exactly `size`, in step
            // with the solid box below.
            arena.Model.At({.Scale = size / kParcelSize}, [&] { ToyParcel(arena.Model, paper); });
            // Seen from all sides, so the ribbon goes round both ways.
            arena.Model.Box(kUp * (size.y / 2), {size.x + 0.03f, size.y + 0.03f, 0.16f * size.z}, kToyCream);
            arena.SolidBox({}, size);
        });
    };
    arena.At(spot, yaw, [&] {
        parcel({-0.4f, 0, 0}, 0, {1, 0.8f, 0.9f});
        parcel({0.52f, 0, 0}, 12, {0.7f, 0.55f, 0.7f});
        // Its base of 0.8 is the height of the first parcel, on which it rests; change the two
        // together.
        parcel({-0.35f, 0.8f, 0}, 25, {0.6f, 0.5f, 0.6f});
    });
}

} // namespace

// The square on the evening of the fair, with the west side open to the fairground. Enemies appear all over it, so
// the cover is small and stands between their spots. The fights here are the most crowded: keep the scenery light.
void FestivalSquare(Arena& arena) {
    arena.Sky.Zenith = Rgb(0x1c3a88);
    arena.Sky.Horizon = Rgb(0xd89c9c);
    arena.Sky.CloudColor = Rgb(0xa89cc0);
    arena.Sky.Clouds = 0.3f;
    arena.Sky.Stars = 0.5f;
    arena.Sky.Sunlight = Rgb(0xffc068).Shaded(1.05f);
    arena.Sky.SkyLight = Rgb(0x88acdc);
    arena.Sky.GroundLight = Rgb(0xb4a8b0);
    // Points west and about 25 degrees up, so the low light comes in over the fairground.
    arena.Sky.ToSun = {-0.8f, 0.42f, -0.4f};
    const TownStyle style{.Shops = 0.35f, .Timbered = 0.1f, .Lit = 0.6f};

    const Area ground{{-28, -31}, {24, kClockTowerSpot.y}};
    RingedFloor(arena, ground, {kClockTowerSpot.x, 15}, SunburstPaving);
    // Clockwise from the east end of the town hall round to the south-west corner. The fence goes
    // on from there to the hall's west end, so the two lists share the corner {-28, -31}.
    const std::vector<Vec2> fronts{
        kClockTowerSpot + Vec2(kTownHallReach, 0), {24, 11}, {24, -27}, {20, -31}, {-28, -31}};
    const std::vector<Vec2> fence{{-28, -31}, {-28, 7}, {-21, 16}, kClockTowerSpot - Vec2(kTownHallReach, 0)};
    std::vector<Vec2> outline = fronts;
    // Skips the fence's first point, which the fronts already end on; a doubled corner would make
    // an edge of no length. The outline closes from the last point to the first along the 26 units
    // of the town hall's front.
    outline.insert(outline.end(), fence.begin() + 1, fence.end());
    PavedBounds(arena, outline);
    // Takes only the fronts, not the joined outline, or houses would also stand along the fence.
    HouseRow(arena, fronts, style);
    ClockTower(arena, 0.8f);
    Skyline(arena, {.Around = {{-42, -34}, {26, 30}}, .From = 200, .To = 380}, style);

    // The fairground
    for (std::size_t i = 0; i + 1 < fence.size(); ++i) PicketFence(arena, fence[i], fence[i + 1], 0.9f, kTownCream);
    BigWheel(arena, {-24, 22}, 150);
    // The tents stand beyond the fence at x = -28: this one's wall ends at -34.5 + 5.5 = -29.
    FairTent(arena, {-34.5f, -10}, 5.5f, kPaintRed);
    FairTent(arena, {-32, -24}, 3.2f, kPaintBlue);
    FairTent(arena, {-32, 2}, 3, kPaintTeal);
    FairTent(arena, {-28.5f, 12.5f}, 2.6f, kPaintOchre);

    Carousel(arena, {15.8f, -7});
    Maypole(arena, {-14.2f, -4}, {{-8.5f, -8.6f}, {-7, 2}, {-19, 0.5f}, {-20, -8.8f}});
    MarketStall(arena, {-7, -22.6f}, 70, kPaintRed);
    MarketStall(arena, {7.8f, -12}, -20, kPaintTeal);
    MarketStall(arena, {-23.6f, -15}, 90, kPaintOchre);
    MarketStall(arena, {-10.4f, 11.5f}, 160, kPaintBlue);
    MarketStall(arena, {12, 12.5f}, 200, kPaintOchre);
    Presents(arena, {1.2f, -20.2f}, 10);
    Presents(arena, {-3.8f, -8.4f}, -20);
    Presents(arena, {7, -0.4f}, 40);
    Presents(arena, {-3.4f, 6.8f}, 0);
    Presents(arena, {-17.6f, -26.5f}, 30);
    Presents(arena, {20, 2.6f}, 80);
    PosterColumn(arena, {10.6f, -22});
    FlowerTrough(arena, {-16.4f, -19.4f}, 60);
    FlowerTrough(arena, {3.4f, -8.9f}, 10);
    ParasolTable(arena, {-18.6f, 9.5f}, kPaintTeal);
    // Stands for the rifle and the shotgun.
    for (const Vec2& spot : {Vec2(14.6f, -12), Vec2(-19, -12)}) Crate(arena, spot, 0, {1, 0.9f, 1});
    for (const Vec2& spot : {Vec2(-4.6f, -15.4f), Vec2(4.6f, -18.6f), Vec2(-4, 15.5f), Vec2(5, 15.5f), Vec2(17, -24)})
        StreetLamp(arena, spot, true);
    // The ends are typed-in lamp spots at the height Maypole uses for its strings. {-8.5, -8.6} is
    // one of the maypole's lamps and the other three ends are in the list above, so moving a lamp
    // means moving its string.
    Bunting(arena, {-4.6f, 2.9f, -15.4f}, {-8.5f, 2.9f, -8.6f});
    Bunting(arena, {4.6f, 2.9f, -18.6f}, {17, 2.9f, -24});
    // Faded, so that it is not taken for something to pick up.
    const std::vector confetti{Rgb(0xc4b8a6), Rgb(0xb08c88), Rgb(0x7f9ca0)};
    // Each piece is one triangle, so these five patches come to 450.
    for (const Vec2& spot : {Vec2(-2, -20), Vec2(-14, -5), Vec2(12, -8), Vec2(0, 2), Vec2(-16, -20)})
        Litter(arena, spot, 7, 90, confetti);
}

} // namespace stillpoint::arenas
