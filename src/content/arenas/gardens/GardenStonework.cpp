/*
 * Builds the stone and timber parts of a garden: walls with trellises, gates, arcades, pergolas,
 * balustrades, urns and tables. The long ones open a local place for a line, with x along it and z
 * across, then repeat a bay or post down its length. GardenPier and Column are the shared
 * uprights, and FloweringShrub supplies the greenery. Solids and backstops are stated beside the
 * shapes they stand for and do not follow them by themselves.
 */
#include "content/arenas/gardens/GardenKit.h"

namespace stillpoint::arenas {
namespace {

// Arcade columns end at this height and the arches of ArchedBay spring from it, so both must use
// the same value. Pergola has its own, taller columns.
constexpr float kColumnHeight = 1.7f;

// `height` is that of the shaft alone; the cap and ball come on top. At width 0.5 the ball's
// centre is 0.27 above the shaft and its radius 0.17, so it sinks 0.06 into the cap. No solid is
// added here.
void GardenPier(MeshBuilder& model, Vec3 base, float width, float height) {
    model.Box(base + kUp * (height / 2), {width, height, width}, kGardenStone);
    model.TaperedBox(base + kUp * height, Vec2(width + 0.16f), Vec2(width * 0.3f), 0.16f, kGardenStone.Shaded(1.06f));
    model.Sphere(base + kUp * (height + 0.12f + width * 0.3f), width * 0.34f, kGardenStone, 6);
}

void Column(Arena& arena, Vec2 spot, float height) {
    const Vec3 base = Raised(spot);
    arena.Model.Box(base + kUp * 0.11f, {0.42f, 0.22f, 0.42f}, kGardenStone.Shaded(0.94f));
    // The profile rises only while `height` is above 0.56, since the shaft runs from 0.32 to
    // `height` - 0.24.
    arena.Model.Lathe(base, {{0.2f, 0.22f}, {0.15f, 0.32f}, {0.125f, height - 0.24f}, {0.2f, height - 0.1f}},
                      kGardenStone, 8);
    arena.Model.Box(base + kUp * (height - 0.05f), {0.46f, 0.1f, 0.46f}, kGardenStone);
    arena.SolidBox(base, {0.3f, height, 0.3f});
}

/// The wall over one bay of an arcade, with a ring of stones round its opening.
void ArchedBay(Arena& arena, float x, float width, Color color) {
    constexpr int kStones = 9;
    constexpr float kThickness = 0.34f, kRing = 0.16f;
    // Leaves 0.2 of wall on either side of the opening. The ring of stones takes 0.16 of that, so
    // the rings of neighbouring bays stay apart. A bay 2.3 wide has a radius of 0.95 and its ring
    // tops out at 2.81, which must stay below kArcadeHeight.
    const float radius = width / 2 - 0.2f;
    const auto onArch = [](int joint, float out) {
        return Vec2(std::cos(kPi * joint / kStones) * out, kColumnHeight + std::sin(kPi * joint / kStones) * out);
    };
    // Goes up the left side, across the top and down the right. The arch then has to run from
    // right to left, as joints 0 to 9 do, to close the outline without crossing it.
    std::vector<Vec2> outline{{-width / 2, kColumnHeight},
                              {-width / 2, kArcadeHeight},
                              {width / 2, kArcadeHeight},
                              {width / 2, kColumnHeight}};
    for (int joint = 0; joint <= kStones; ++joint) outline.push_back(onArch(joint, radius));
    arena.Model.Extrude(kRight * x, outline, kThickness, color);
    for (int stone = 0; stone < kStones; ++stone) {
        const auto corner = [&](int joint, float out) {
            return Vec3(onArch(joint, out), kThickness / 2 + 0.02f) + kRight * x;
        };
        // With an odd number of stones, both feet and the keystone come out in the same cream. The
        // ring lies 0.02 in front of the wall so that the two surfaces do not coincide.
        arena.Backdrop.Quad(corner(stone, radius), corner(stone, radius + kRing), corner(stone + 1, radius + kRing),
                            corner(stone + 1, radius), stone % 2 ? kGardenTerracotta : kTownCream);
    }
}

/// An arched lattice on a wall at z = 0, with a climber growing up it.
void Trellis(Arena& arena, float x, float height, Color wall, Color petals) {
    constexpr float kWidth = 1.4f;
    MeshBuilder& flat = arena.Backdrop;
    // Border, backing and slats lie at 0.02, 0.04 and 0.06, since flat shapes at one depth would
    // fight for the same pixels. The darker backing makes the arch look sunk into the wall.
    WallArch(flat, {x, 0, 0.02f}, {kWidth + 0.24f, height + 0.12f}, kGardenStone);
    WallArch(flat, {x, 0, 0.04f}, {kWidth, height}, wall.Shaded(0.74f));
    for (const float side : {-0.42f, -0.14f, 0.14f, 0.42f})
        WallPanel(flat, {x + side, height / 2 - 0.08f, 0.06f}, {0.035f, height - 0.16f}, kTownCream);
    // The crossbars stop short of the curved top: at height 1.85 there are five, from 0.3 to 1.42.
    for (float y = 0.3f; y < height - 0.35f; y += 0.28f)
        WallPanel(flat, {x, y, 0.06f}, {kWidth - 0.1f, 0.035f}, kTownCream);

    // The two shrubs shift opposite ways, so the climber slants: a lean of 0.5 puts the lower at
    // -0.5 and the upper at +0.2. Both are thin in z and stay close to the wall.
    const float lean = arena.Chance.Float(-0.5f, 0.5f);
    FloweringShrub(arena, {x - lean, 0.35f, 0.02f}, {0.6f, 0.5f, 0.17f}, petals, 11);
    FloweringShrub(arena, {x + lean * 0.4f, arena.Chance.Float(0.8f, 1.1f), 0.02f}, {0.36f, 0.45f, 0.14f}, petals, 8);
}

} // namespace

// Sets only the colours of the light. The sun's direction is left to the arena, as HedgeGarden
// does right after this call.
void GardenAir(Arena& arena) {
    arena.Sky.Sunlight = Rgb(0xffcc68).Shaded(1.14f);
    arena.Sky.SkyLight = Rgb(0xa4bcec);
    arena.Sky.GroundLight = Rgb(0xdcccc4);
}

// Each leg's face lies on the path itself at z = 0 and its thickness goes back to -0.4, so
// trellises and plinth can be placed from the line. Reversing the path turns the wall's face to
// the other side.
void GardenWall(Arena& arena, const std::vector<Vec2>& path, Color color, Color petals, float height) {
    MeshBuilder& model = arena.Model;
    // Written as `leg + 1 <` because subtracting one from the size of an empty path would wrap
    // round to a huge number.
    for (std::size_t leg = 0; leg + 1 < path.size(); ++leg) {
        arena.Along(path[leg], path[leg + 1], [&](float length) {
            model.Box({0, height / 2, -0.2f}, {length, height, 0.4f}, color);
            arena.BackstopBox({0, 0, -0.2f}, {length, height, 0.4f});
            model.Box({0, height, -0.2f}, {length, 0.12f, 0.54f}, kGardenStone);
            WallPanel(arena.Backdrop, {0, 0.17f, 0.02f}, {length, 0.34f}, kGardenStone);
            // Every bay sets a pier at its +x edge, so a leg of three bays has three. The first
            // leg adds one at its -x end and has four.
            if (leg == 0) GardenPier(model, {-length / 2, 0, -0.15f}, 0.5f, height + 0.2f);
            ForBays(length, 3, [&](float x, float width) {
                GardenPier(model, {x + width / 2, 0, -0.15f}, 0.5f, height + 0.2f);
                Trellis(arena, x, 1.85f, color, petals);
                // Shrubs top only walls at least half a unit lower than an arcade, and there about
                // two bays in five.
                if (height < kArcadeHeight - 0.5f && arena.Chance.Value() < 0.4f)
                    FloweringShrub(arena, {x + width / 5, height, -0.15f}, {0.75f, 0.32f, 0.42f}, petals, 12);
            });
        });
    }
}

void GardenGate(Arena& arena, Vec2 spot, float yaw) {
    // The stone block reaches from -0.5 to 0.3 in z, so kFront is its front face, where the doors
    // are hung.
    constexpr float kWidth = 3, kHeight = 2.9f, kFront = 0.3f;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.Box({0, kHeight / 2, -0.1f}, {kWidth, kHeight, 0.8f}, kGardenStone);
        model.Extrude({0, kHeight, -0.1f}, {{-1.75f, 0}, {1.75f, 0}, {1.75f, 0.12f}, {0, 0.85f}, {-1.75f, 0.12f}}, 1,
                      kGardenStone.Shaded(1.06f));
        WallDisc(model, {0, kHeight + 0.36f, 0.42f}, 0.22f, Shiny(kTownBrass, 0.6f), 8);
        arena.At(Vec2(0, kFront), 0, [&] { ArchedDoors(arena, 0, {1.8f, 2.4f}, kPaintTeal); });
        // The solid fills the doorway as well and ends flush with the front, so the gate cannot be
        // walked through.
        arena.SolidBox({}, {kWidth, kHeight, 2 * kFront});
    });
}

void Arcade(Arena& arena, Vec2 from, Vec2 to, Color color, Color roof) {
    constexpr float kRise = 1, kEaves = 0.35f;
    arena.Along(from, to, [&](float length) {
        MeshBuilder& model = arena.Model;
        // Each bay adds the column at its +x edge; this one closes the other end of the row.
        Column(arena, {-length / 2, 0}, kColumnHeight);
        ForBays(length, 2.3f, [&](float x, float width) {
            Column(arena, {x + width / 2, 0}, kColumnHeight);
            ArchedBay(arena, x, width, color);
            const Vec3 lantern{x, 2.1f, -kArcadeDepth / 2};
            model.TaperedBox(lantern, Vec2(0.12f), Vec2(0.22f), 0.26f, Glowing(kTownLamplight));
            model.Lathe(lantern, {{0.2f, 0.26f}, {0.015f, 0.4f}, {0.015f, kArcadeHeight - lantern.y}}, kTownIron, 4);
        });
        // The short ends get one arch each, as wide as the arcade is deep and turned to face
        // outward.
        for (const float side : {-1.0f, 1.0f}) {
            arena.At(Vec2(side * length / 2, -kArcadeDepth / 2), side * 90,
                     [&] { ArchedBay(arena, 0, kArcadeDepth, color); });
        }
        model.Box({0, kArcadeHeight - 0.35f, 0.05f - kArcadeDepth}, {length, 0.7f, 0.3f}, color);
        const Vec3 top{0, kArcadeHeight, -kArcadeDepth / 2};
        // Half the depth plus the eaves, shared by the ceiling board, the roof and its rolls so
        // that they keep the same overhang.
        const float reach = kArcadeDepth / 2 + kEaves;
        arena.BackstopBox(top - kUp * 0.3f, {length, 0.8f, kArcadeDepth});
        model.Box(top + kUp * 0.04f, {length + 0.55f, 0.12f, 2 * reach - 0.1f}, kTownCream);
        // The upper depth of 0 draws the roof together into a ridge. The rolls below run from the
        // front eaves up to it, and the rear slope has none.
        model.TaperedBox(top + kUp * 0.1f, {length + 0.7f, 2 * reach}, {length + 0.7f, 0}, kRise, roof);
        ForBays(length + 0.7f, 0.45f, [&](float x, float) {
            arena.Backdrop.Tube(top + Vec3(x, 0.12f, reach + 0.04f), top + Vec3(x, kRise + 0.1f, 0), 0.08f,
                                arena.Vary(roof, 0.1f), 4);
        });
    });
}

/// A hanging bunch of flowers: knots of blossom that narrow and pale toward the tip, and lean a little.
void Raceme(Arena& arena, Vec3 top, float length, Color petals) {
    constexpr int kKnots = 4;
    const float knotLength = length / kKnots;
    std::vector<Vec2> profile{{0, -length}};
    // Counts down because the profile has to rise from the tip to the top. For a length of 0.6 the
    // lowest knot spans -0.6 to -0.45 and is 0.055 in radius, while the top one is 0.1.
    for (int knot = kKnots - 1; knot >= 0; --knot) {
        const float below = -knotLength * static_cast<float>(knot), width = 0.04f + 0.06f * (1 - 0.25f * knot);
        profile.insert(profile.end(), {{width * 0.8f, below - knotLength * 0.85f},
                                       {width, below - knotLength * 0.5f},
                                       {width * 0.8f, below - knotLength * 0.15f}});
    }
    profile.push_back({0, 0});
    const MeshPlace lean{top, {arena.Chance.Float(-12, 12), arena.Chance.Float(0, 360), arena.Chance.Float(-12, 12)}};
    MeshBuilder& model = arena.Backdrop;
    model.At(lean, [&] {
        model.Repaint(
            [&](Vec3 position, Paint) {
                // The last mix goes from 0 at the top to 1 at the tip. It needs positions measured
                // from the bunch's own top, and a length above zero.
                return Glowing(Mix(petals.Shaded(0.85f), Mix(petals, kTownCream, 0.45f), -position.y / length), 0.3f);
            },
            [&] { model.Lathe({}, profile, petals, 5); });
    });
}

void Pergola(Arena& arena, Vec2 from, Vec2 to, float width, Color petals) {
    constexpr float kHeight = 2.2f;
    arena.Along(from, to, [&](float length) {
        MeshBuilder& model = arena.Model;
        for (const float z : {-width / 2, width / 2}) {
            // These columns are the pergola's only solids; beams and flowers have none.
            ForPosts(length, 2.4f, [&](float x) { Column(arena, {x, z}, kHeight); });
            model.Box({0, kHeight + 0.07f, z}, {length + 0.8f, 0.14f, 0.12f}, kOak);
        }
        ForBays(length + 0.6f, 0.6f, [&](float x, float) {
            model.Box({x, kHeight + 0.19f, 0}, {0.07f, 0.12f, width + 0.8f}, arena.Vary(kOak));
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 clump{x, kHeight + 0.32f, side * width * arena.Chance.Float(0.2f, 0.56f)};
                // Leaves only, without blossoms, as the bunches below bring the colour. Their tops
                // start 0.08 under the clump's centre, inside the leaves, so no cut end shows. The
                // longest hangs down to 1.69.
                FloweringShrub(arena, clump, {0.5f, 0.24f, 0.55f}, petals, 0);
                for (const float z : {-0.4f, 0.0f, 0.4f}) {
                    const Vec3 top = clump + Vec3(arena.Chance.Float(-0.28f, 0.28f), -0.08f, z);
                    Raceme(arena, top, arena.Chance.Float(0.4f, 0.75f), arena.Vary(petals, 0.1f));
                }
            }
        });
    });
}

void GardenBalustrade(Arena& arena, Vec2 from, Vec2 to) {
    constexpr float kHeight = 0.62f;
    arena.Along(from, to, [&](float length) {
        MeshBuilder& model = arena.Model;
        for (const float y : {0.04f, kHeight - 0.04f}) model.Box(kUp * y, {length, 0.09f, 0.24f}, kGardenStone);
        Balusters(model, length, kHeight - 0.08f, kGardenStone);
        ForPosts(length, 3, [&](float x) { GardenPier(model, {x, 0, 0}, 0.34f, kHeight + 0.08f); });
        // One solid as thick as the rails serves the whole run; the piers stand a little wider and
        // taller than it.
        arena.SolidBox({}, {length, kHeight, 0.24f});
    });
}

void GardenUrn(Arena& arena, Vec2 spot, Color petals) {
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Box(kUp * 0.07f, {0.72f, 0.14f, 0.72f}, kGardenStone.Shaded(0.92f));
        model.Box(kUp * 0.35f, {0.56f, 0.6f, 0.56f}, kGardenStone);
        model.BevelBox(kUp * 0.66f, {0.7f, 0.1f, 0.7f}, 0.025f, kGardenStone);
        model.Around(kUp, 4, [&] { WallArch(model, {0, 0.2f, 0.295f}, {0.32f, 0.36f}, kPaintTeal); });
        model.Lathe(kUp * 0.7f, {{0.18f, 0}, {0.08f, 0.1f}, {0.28f, 0.22f}, {0.28f, 0.38f}, {0.38f, 0.48f}},
                    kGardenTerracotta, 8);
        // The leaves begin at 1.0, below the rim at 1.18, and spread 0.04 beyond it, so the inside
        // of the bowl stays hidden.
        FloweringShrub(arena, kUp * 1.27f, {0.42f, 0.27f, 0.42f}, petals, 18);
        arena.SolidBox({}, {0.6f, 1.3f, 0.6f});
    });
}

void StoneTable(Arena& arena, Vec2 spot, float height, float radius) {
    const Vec3 base = Raised(spot);
    // The profile keeps rising only for heights above about 0.36, where the foot, waist and top no
    // longer overlap.
    arena.Model.Lathe(base,
                      {{radius * 0.7f, 0},
                       {radius * 0.7f, 0.08f},
                       {0.16f, 0.18f},
                       {0.22f, height * 0.55f},
                       {0.16f, height - 0.16f},
                       {radius, height - 0.08f},
                       {radius, height - 0.015f}},
                      kGardenStone, 12);
    // Ends exactly at `height`, level with the solid. That solid has the full radius down to the
    // ground, so nothing fits under the table top.
    arena.Model.Cylinder(base + kUp * (height - 0.02f), radius - 0.08f, 0.02f, kPaintTeal, 12);
    arena.SolidCylinder(base, radius, height);
}

} // namespace stillpoint::arenas
