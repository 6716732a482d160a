/*
 * Builds the lane by handing fixed coordinates to the kit's builders. Two wall paths come first,
 * because the paving, the bounds and both house rows are made from them. The gate and the shed
 * then fill the two gaps those paths leave, and the rails, vehicles and goods are set inside.
 * Spots are plan positions, so a prop near a wall has to move with that wall's path.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Roads.h"
#include "content/arenas/kit/StreetFurniture.h"
#include "content/arenas/kit/Town.h"
#include "content/arenas/kit/Vehicles.h"
#include "content/arenas/streets/Streets.h"

namespace stillpoint::arenas {

// A lane that runs north to the town gate. It opens to the east into a siding and then to the west into a café court,
// so that each gunner comes into view in turn.
void TramLane(Arena& arena) {
    arena.Sky.ToSun = {-0.38f, 0.68f, -0.62f};

    const Area ground{{-16, -43}, {13, 3}};
    Outskirts(arena, ground, kBackGardens);
    // West runs up to the gate end and east runs back down, so joined in this order they form one
    // loop. The gaps are where the paths meet: x -4 to 6 at z 3, centred on the gate's x of 1, and
    // x -6 to 5.2 at z -43, which is the shed's width of 11.2 about -0.4.
    const std::vector<Vec2> west{{-6, -43}, {-6, -13}, {-16, -13}, {-16, -1}, {-12, 3}, {-4, 3}};
    const std::vector<Vec2> east{{6, 3}, {6, -10}, {13, -10}, {13, -25}, {5.2f, -25}, {5.2f, -43}};
    std::vector<Vec2> outline = west;
    outline.insert(outline.end(), east.begin(), east.end());
    Cobbles(arena, outline, Rgb(0xab9c88));
    PavedBounds(arena, outline);
    HouseRow(arena, west, {.Shops = 0.6f, .Timbered = 0.15f});
    HouseRow(arena, east, {.Shops = 0.5f, .Timbered = 0.15f});
    TownGate(arena, {1, 3}, 180);
    TramShed(arena, {-0.4f, -43}, 0, 11.2f, Rgb(0xb07a62));
    Skyline(arena, {.Around = ground.Grown(4)});

    // The lane
    TramRails(arena, {{2.6f, -43}, {2.6f, -12}, {2.5f, -10}, {2.2f, -8}, {1.4f, -4}, {1.1f, -2}, {1, 0}, {1, 3}});
    TramCar(arena, {2.6f, -32}, 0, kPaintTeal);
    Barrow(arena, {-0.2f, -34.6f}, 20, 0.6f, kPaintBlue);
    FlowerTrough(arena, {-5.5f, -33.5f}, 90);
    HayCart(arena, {-4.1f, -26.5f}, 170);
    Cask(arena, {-5.5f, -24.6f});
    PosterColumn(arena, {-3.6f, -19.5f});
    // Lamps stand 0.35 in from their wall, hence 4.85 where the east wall is at 5.2 and 5.65 where
    // it is at 6.
    for (const Vec2& spot : {Vec2(-5.65f, -30), Vec2(4.85f, -26), Vec2(-5.65f, -14), Vec2(5.65f, -9)})
        StreetLamp(arena, spot);
    Bunting(arena, {-6, 4.3f, -29}, {5.2f, 4.3f, -26});
    Bunting(arena, {-6, 4.3f, -14}, {6, 4.3f, -9});

    // The siding
    TramRails(arena, {{7.9f, -25}, {7.9f, -10}});
    RailWagon(arena, {7.9f, -17.8f}, 180, {2.5f, 0.99f, 4}, kPaintRed);
    CrateStack(arena, {12.5f, -20}, 90, {1, 2, 2});
    SackPile(arena, {11.9f, -11}, 0);
    TownTree(arena, {11.3f, -14.5f}, 1.25f);
    FlowerTrough(arena, {0.4f, -16.5f}, 0);

    // The court
    Dray(arena, {-11.4f, -5.2f}, 0, {2.2f, 1, 3}, kPaintBlue);
    Crate(arena, {-3.12f, -11.5f}, 10, {1, 0.42f, 1});
    MarketStall(arena, {-6.2f, -1.5f}, 150, kPaintRed);
    ParasolTable(arena, {-8.6f, -10.2f}, kPaintTeal);
    ParasolTable(arena, {-13.2f, -10.4f}, kPaintOchre);
    TownTree(arena, {-5.6f, -7}, 1.2f);
    ParkBench(arena, {5.55f, -4}, -90);
}

} // namespace stillpoint::arenas
