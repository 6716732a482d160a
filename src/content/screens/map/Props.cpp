/*
 * Makes the props and groundwork that several districts share. Some functions return props for the
 * caller to place; others take the Site and set down a whole canal, railway, room or terrace. Flat
 * things are stacked by small steps in height, and the later layer has to be the higher one to be
 * seen.
 */
#include "content/screens/map/Props.h"

#include "content/arenas/gardens/GardenKit.h"
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/rooftops/RoofKit.h"
#include "content/screens/map/Route.h"

namespace stillpoint::screens {

using namespace arenas;

namespace {

constexpr float kBayWidth = 3.2f;
// A bay takes up 3.2 * 1.35 = 4.32 once it is placed.
constexpr float kRoomScale = 1.35f;

Prop RoomWall(const RoomStyle& style, Bay bay) {
    // The lambda refers to this call's arguments, so it relies on being run before the function
    // returns.
    return Prop([&](Arena& arena) {
        MeshBuilder& m = arena.Model;
        m.Box({0, style.Height / 2, -0.2f}, {kBayWidth, style.Height, 0.4f}, style.Plaster);
        m.Box({0, style.Height, -0.2f}, {kBayWidth, 0.2f, 0.6f}, style.Timber);
        WallPanel(m, {0, 0.45f, 0.02f}, {kBayWidth, 0.9f}, style.Panelling);
        // The posts stand astride the bay's ends, so those of neighbouring bays coincide and look
        // like one.
        m.MirrorX([&] { m.Box({kBayWidth / 2, style.Height / 2, -0.15f}, {0.24f, style.Height, 0.6f}, style.Timber); });
        if (bay == Bay::Window) {
            WallArch(m, {0, 0.95f, 0.03f}, {1.9f, 2.1f}, kTownCream);
            // The pane is inset from the cream arch by 0.15 at the sides and 0.13 above and below,
            // which leaves a frame. The bars cross at 2, halfway between 1.08 and 2.92.
            WallArch(m, {0, 1.08f, 0.05f}, {1.6f, 1.84f}, Glowing(Rgb(0xa9d4e6), 0.5f));
            WallPanel(m, {0, 2, 0.07f}, {0.1f, 1.9f}, kTownCream);
            WallPanel(m, {0, 2, 0.07f}, {1.7f, 0.1f}, kTownCream);
        }
        FurnishBay(arena, style, bay, kBayWidth);
    });
}

} // namespace

std::vector<Prop> Houses(int mostStoreys, float lit) {
    const TownStyle style{.Roofs = {Rgb(0xc0664a), Rgb(0xa85848), Rgb(0x5f7f96), Rgb(0xcf8458), Rgb(0x4f8a84)}};
    constexpr RoofShape kShapes[] = {RoofShape::Gable, RoofShape::Eaves, RoofShape::SteppedGable, RoofShape::Mansard};
    std::vector<Prop> houses;
    for (int i = 0; i < 11; ++i) {
        // `i % 3 / 2` is 1 for the houses 2, 5 and 8 and 0 for the others, so with two storeys at
        // most those three have one. `mostStoreys` should be at least 2. The cycles of four shapes
        // and five roofs differ in length, so no pairing of the two comes twice among the eleven.
        const HouseLook look{.Storeys = mostStoreys - i % 3 / 2,
                             .Shape = kShapes[i % std::size(kShapes)],
                             .Wall = style.Walls[i % style.Walls.size()],
                             .Roof = style.Roofs[i % style.Roofs.size()],
                             .Woodwork = style.Woodwork[i / 2 % style.Woodwork.size()],
                             .HasShop = i % 3 == 0,
                             .IsTimbered = i % 4 == 0,
                             .Lit = lit,
                             .ShowsSides = true};
        houses.emplace_back(House, 0.0f, look);
    }
    return houses;
}

std::vector<Prop> Trees() {
    return {Prop(TownTree, 1.15f, Rgb(0x6f9c56)), Prop(TownTree, 1.3f, Rgb(0x55895a)),
            Prop(TownTree, 1.0f, Rgb(0x93ad55))};
}

Prop Court(Vec2 size, Color color, Color other) {
    return Prop([=](Arena& arena) {
        arena.Backdrop.Box({}, {size.x + 0.8f, 0.06f, size.y + 0.8f}, kGardenStone);
        Pave(arena, {-size / 2.0f, size / 2.0f}, 0.08f,
             {.Piece = {2, 2}, .Main = color, .Other = other, .Spread = 0.02f});
    });
}

Prop Pond(Vec2 radii) {
    return Prop([=](Arena& arena) {
        // Round discs of radius about 1 are stretched to the radii, while heights keep their
        // scale.
        arena.Backdrop.At({.Scale = {radii.x, 1, radii.y}}, [&] {
            arena.Backdrop.Cylinder({}, 1.06f, 0.03f, kGardenStone, 28);
            arena.Backdrop.Cylinder({}, 1, 0.05f, kMapWater.Shaded(1.15f), 28);
            // Shifted by 0.03, the deep water leaves a pale rim of 0.13 on one side and 0.07 on
            // the other.
            arena.Backdrop.Cylinder({0, 0, 0.03f}, 0.9f, 0.07f, kMapWater, 28);
        });
    });
}

void PutLamps(Site& site, std::initializer_list<Vec2> places) {
    const Prop lamp(StreetLamp, true);
    for (const Vec2& place : places) {
        site.Put(lamp, {place, 1.4f});
        site.Light(place, 7);
    }
}

void DigCanal(Site& site) {
    site.Ribbon(site.Border(), 76, kGardenStone, 0.03f);
    site.Ribbon(site.Border(), 60, kTownStone.Shaded(0.7f), 0.04f);
    // Water covers -29 to 19 off the border and the wall -30 to 30, so 11 of the wall shows on one
    // side and 1 on the other, as in a sunken channel seen aslant.
    site.Ribbon(site.Border(-5), 48, kMapWater, 0.05f);
    site.Ribbon(site.Border(11), 10, kMapWater.Shaded(0.85f), 0.06f);
}

void LayRailway(Site& site, const std::vector<Vec2>& path) {
    site.Ribbon(path, 44, Rgb(0x8c8480), 0.03f);
    const Prop track([](Arena& arena) {
        // Sleepers at -0.5 and 0.5 stay 1 apart from one section to the next at a pitch of 2. The
        // rails are 2.05 long, so they overlap and show no gap.
        for (const float x : {-0.5f, 0.5f}) arena.Backdrop.Box({x, 0.03f, 0}, {0.45f, 0.06f, 2.5f}, kWalnut);
        for (const float z : {-0.75f, 0.75f}) arena.Backdrop.Box({0, 0.08f, z}, {2.05f, 0.1f, 0.2f}, kRoofPigeon);
    });
    site.Row({track}, path, 2);
}

void PutRoom(Site& site, Vec2 center, const std::vector<Bay>& bays, int depth, Color panelling) {
    const RoomStyle style{.Plaster = kTownCream, .Panelling = panelling, .Timber = kOak, .Height = 3.4f};
    // Seven bays with a depth of 4 give {15.12, 8.64}. The depth is counted in bays too, so the
    // side wall takes a whole number of them.
    const Vec2 half = Vec2(bays.size(), depth) * (kBayWidth * kRoomScale / 2);
    site.Put(Prop([&](Arena& arena) {
                 arena.Backdrop.Box({}, {2 * half.x + 1, 0.1f, 2 * half.y + 1}, kWalnut);
                 Pave(arena, {-half, half}, 0.1f,
                      {.Piece = {4, 0.8f}, .Main = Rgb(0xad8058), .Shift = 0.4f, .Spread = 0.12f});
             }),
             {center});
    std::vector<Prop> back;
    for (const Bay bay : bays) back.push_back(RoomWall(style, bay));
    const auto corner = [&](float x, float z) { return Site::Beside(center, half * Vec2(x, z)); };
    // The back wall runs left to right and the side wall front to back, so both have the room on
    // their right and show it the same face. Turning a path round would turn its bays outward.
    site.Row(back, {corner(-1, 1), corner(1, 1)}, kBayWidth, kRoomScale);
    site.Row({RoomWall(style, Bay::Window)}, {corner(-1, -1), corner(-1, 1)}, kBayWidth, kRoomScale);
    const Prop stump([](Arena& arena) { arena.Model.Box(kUp * 0.25f, {kBayWidth / 2, 0.5f, 0.4f}, kRoofBrick); });
    // The front and right sides get stumps 0.5 high in place of walls of 3.4, which leaves the
    // inside open to view.
    site.Row({stump}, {corner(-1, -1), corner(1, -1), corner(1, 1)}, kBayWidth / 2, kRoomScale);
    site.Light(center, 1.25f * half.x);
}

void PutTerrace(Site& site, Vec2 center, Vec2 size, Color wall) {
    const Prop block([&](Arena& arena) {
        const Area roof{-size / 2.0f, size / 2.0f};
        // Heights are counted from the roof, so the walls hang down from it. Raised by kRoofLevel,
        // the block reaches 0.1 into the ground.
        arena.Model.Box(kUp * (-kRoofLevel / 2 - 0.1f), {size.x, kRoofLevel, size.y}, wall);
        Pave(arena, roof, 0, {.Piece = {1.3f, 1.3f}, .Main = Rgb(0xb98a70), .Spread = 0.12f});
        const std::vector<Vec2> outline = roof.Outline();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            arena.Along(outline[(i + 1) % outline.size()], outline[i], [&](float length) {
                // The extra 0.6 lets the copings of adjoining sides meet and close the corner.
                arena.Model.Box(kUp * -0.1f, {length + 0.6f, 0.5f, 0.6f}, kRoofCoping);
                ForBays(length, 2, [&](float x, float) {
                    for (const float y : {-1.5f, -3.6f}) HouseWindow(arena, {x, y, 0}, kVerdigris.Shaded(0.8f));
                });
            });
        }
    });
    site.Put(block, {.Place = center, .Height = kRoofLevel});
}

} // namespace stillpoint::screens
