/*
 * Lays out a town square whose paving is a clock dial, with a raised terrace on the east side.
 * ClockSquare paves the ground, then builds the house fronts and gathers the same points into the
 * outline for PavedBounds, so houses and bounds agree. Gate, tower and terrace fill the gaps
 * between the fronts, and the furniture comes last. Positions are in the square's own coordinates,
 * apart from the hour stones, which are turned about the dial's centre.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Roads.h"
#include "content/arenas/kit/StreetFurniture.h"
#include "content/arenas/kit/Town.h"
#include "content/arenas/kit/Vehicles.h"
#include "content/arenas/square/Square.h"
#include "content/arenas/square/SquareKit.h"

namespace stillpoint::arenas {
namespace {

// Used for both the paving and the hour stones, which keeps the stones on their marks.
constexpr Vec2 kDialCenter{0.54f, -1};

/// The paving draws a dial, with a mark for each hour.
Color DialPaving(float radius, float yaw) {
    constexpr Color kPale = Rgb(0xcdbfa4), kDark = Rgb(0x788a8c), kRose = Rgb(0xb48f7c), kPlain = Rgb(0xaea18e);
    // remainder gives the signed distance to the nearest multiple of 30, so both sides of a mark
    // count: 359.5 gives -0.5 and is on the hour, 44 gives 14 and is not.
    const bool isOnHour = std::abs(std::remainder(yaw, 30.0f)) < 1;
    if (radius < 2) return kRose;
    // The tests go outward and each relies on the ones before. The hour marks fill radius 5 to 8,
    // inside the dark rim from 8 to 9.
    if (radius < 8) return isOnHour && radius > 5 ? kDark : kPale;
    if (radius < 9) return kDark;
    // Past the rim the hour lines run on, crossed by rings one unit wide that begin at 9, 15, 21
    // and so on.
    return isOnHour || static_cast<int>(radius) % 6 == 3 ? kRose : kPlain;
}

/// A pedestal with a brass bell, wide enough to hide behind.
void HourStone(Arena& arena, Vec2 spot, float yaw) {
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.Box(kUp * 0.1f, {1.05f, 0.2f, 1.05f}, kTownStone.Shaded(0.9f));
        model.Box(kUp * 0.5f, {0.85f, 1, 0.85f}, kTownStone);
        model.BevelBox(kUp * 1.04f, {1, 0.14f, 1}, 0.04f, kTownCream);
        model.Around(kUp, 4, [&] {
            WallArch(model, {0, 0.3f, 0.44f}, {0.5f, 0.6f}, kPaintTeal);
            for (const float x : {-0.1f, 0.0f, 0.1f}) WallPanel(model, {x, 0.56f, 0.455f}, {0.045f, 0.3f}, kOldBrass);
        });
        model.Lathe(kUp * 1.11f, {{0.34f, 0}, {0.23f, 0.16f}, {0.18f, 0.42f}, {0.05f, 0.52f}, {0, 0.66f}}, kOldBrass,
                    8);
        // Covers the pedestal and its cap, which ends at 1.11. The bell above it is only drawn.
        arena.SolidBox({}, {0.9f, 1.15f, 0.9f});
    });
}

/// A café terrace along the east side. The rifles lie at its edge, within reach from above and below.
void Terrace(Arena& arena) {
    constexpr float kHeight = 1.16f, kEdge = 14;
    Platform(arena, {{kEdge, -13.5f}, {20, 8}}, kHeight, {.Main = Rgb(0xcdbfa4), .Other = Rgb(0xb48f7c)}, kTownStone);
    // Six wide and centred on x = 17, this flight and the next take up the terrace's whole width
    // from 14 to 20.
    Stairs(arena, {17, -16}, {17, -13.5f}, 6, kHeight, kTownStone);
    Stairs(arena, {17, 10.5f}, {17, 8}, 6, kHeight, kTownStone);
    Stairs(arena, {kEdge - 2.3f, -2.7f}, {kEdge, -2.7f}, 3.5f, kHeight, kTownStone);
    // Runs from north to south so that +z faces west and the arches look onto the square. The
    // other way round they would face into the platform.
    arena.Along({kEdge, 8}, {kEdge, -13.5f}, [&](float length) {
        ForBays(length, 1.2f, [&](float x, float) {
            WallArch(arena.Backdrop, {x, 0, 0.02f}, {0.75f, 0.85f}, kTownStone.Shaded(0.75f));
        });
    });
    arena.Above(kHeight, [&] {
        // Stands on the terrace, and so is built here at its height. It closes the stretch from z
        // = 8 to -13.5 that ClockSquare leaves out of its own fronts.
        HouseRow(arena, {{20, 8}, {20, -13.5f}}, {.Shops = 1, .Timbered = 0});
        // Either side of the western stairs, which take up z = -4.45 to -0.95.
        for (const float z : {-7.8f, 2.4f}) {
            FlowerTrough(arena, {kEdge + 0.33f, z}, 90, 2.4f);
            ParasolTable(arena, {17.4f, z}, kPaintRed);
        }
    });
}

} // namespace

// The boss stands under the clock tower, across the whole square from the start. The straight way leads over the
// dial, between its hour stones; the terrace to the east and the trees to the west are the ways round.
void ClockSquare(Arena& arena) {
    arena.Sky.ToSun = {-0.66f, 0.58f, -0.48f};
    const TownStyle style{.Shops = 0.5f, .Timbered = 0.15f};

    const Area ground{{-29.5f, -30}, {20, kClockTowerSpot.y}};
    RingedFloor(arena, ground, kDialCenter, DialPaving);
    const Vec2 hallWest = kClockTowerSpot - Vec2(kTownHallReach, 0),
               hallEast = kClockTowerSpot + Vec2(kTownHallReach, 0);
    // The three runs go clockwise and leave gaps on purpose: the town hall between hallWest and
    // hallEast, the terrace's own houses at x = 20, and the gate, centred at x = -2.5 between -7.5
    // and 2.5.
    const std::vector<Vec2> west{{-7.5f, -30}, {-12, -30}, {-20, -22}, {-20, -14}, {-29.5f, -14},
                                 {-29.5f, -3}, {-20, -3},  {-20, 12},  hallWest};
    const std::vector<Vec2> northEast{hallEast, {20, 13}, {20, 8}};
    const std::vector<Vec2> southEast{{20, -13.5f}, {20, -21}, {11, -30}, {2.5f, -30}};
    std::vector<Vec2> outline;
    // The order matters, since the runs are joined end to end into one outline. Straight lines
    // bridge the gaps, so the bounds are closed there too.
    for (const auto& fronts : {west, northEast, southEast}) {
        HouseRow(arena, fronts, style);
        outline.insert(outline.end(), fronts.begin(), fronts.end());
    }
    PavedBounds(arena, outline);
    ClockTower(arena, 0.1f);
    TownGate(arena, {-2.5f, -30}, 0);
    Terrace(arena);
    Skyline(arena, {.Around = ground.Grown(4), .Height = 11}, style);

    // Yaws 0 and 180 are left out to keep the straight way open. The stones beside it stand 6.5 *
    // sin(30 degrees) = 3.25 to either side of the centre, and a radius of 6.5 puts them on the
    // hour marks.
    for (const float yaw : {30, 90, 150, 210, 270, 330}) {
        arena.At(kDialCenter, yaw, [&] { HourStone(arena, {0, 6.5f}, 0); });
    }

    // By the gate
    StonePlinth(arena, {-2.85f, -21.1f}, 0.7f, 0.29f);
    StonePlinth(arena, {0, -9.88f}, 0.6f, 0.2f);
    FlowerTrough(arena, {-6.4f, -19.6f}, 20, 2.4f);
    FlowerTrough(arena, {1.6f, -19.8f}, -15, 2.4f);
    for (const Vec2& spot : {Vec2(-8.2f, -16), Vec2(4.4f, -16), Vec2(-7.5f, 14), Vec2(8.6f, 14)})
        StreetLamp(arena, spot);
    MarketStall(arena, {8.4f, -24.6f}, -40, kPaintBlue);
    PosterColumn(arena, {8, -12.5f});
    MarketStall(arena, {-10.4f, -25.4f}, 45, kPaintOchre);
    ParasolTable(arena, {-16.6f, -15.5f}, kPaintTeal);

    // The west side and its yard
    TownFountain(arena, {-13, -9}, 2.2f);
    for (const Vec2& spot :
         {Vec2(-13.5f, -21), Vec2(-16.5f, 4), Vec2(-12.5f, 11), Vec2(11.8f, 13.5f), Vec2(14.5f, -20.5f)})
        TownTree(arena, spot, 1.4f);
    ParkBench(arena, {-12.9f, -20.5f}, 50);
    // Each bench belongs to a tree in the list above: this one is 0.7 from the trunk at {-16.5,
    // 4}. Move them together.
    ParkBench(arena, {-15.8f, 4}, 90);
    // The yard is the recess in the western front, x from -29.5 to -20 and z from -14 to -3. The
    // cart, crates and cask all have to stay within it.
    HayCart(arena, {-24, -12.9f}, 90);
    CrateStack(arena, {-29, -5.5f}, 90, {1, 2, 2});
    Cask(arena, {-28.9f, -7.2f});

    // Before the tower
    FlowerTrough(arena, {-7.2f, 8}, -35, 2.4f);
    // The pair is turned by 35 degrees in opposite directions and stands about evenly to either
    // side of the dial's centre line.
    FlowerTrough(arena, {8.4f, 7.6f}, 35, 2.4f);
}

} // namespace stillpoint::arenas
