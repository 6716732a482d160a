/*
 * Builds the shell of a rooftop arena: the roof with its bounds and outer walls, the town below,
 * and the edges, terraces, stairs and huts that stand on top. Roof level is y = 0 and the street
 * lies at the negative kStreetBelowRoof. Shapes and solids are placed in the frame that At, Along,
 * AlongPath or Above sets, and frames nest, so a solid belongs inside the same frame as its model.
 * FlatRoof sets the bounds but draws no edge; Parapet and RoofBalustrade add one through RoofEdge
 * and differ in their height and infill.
 */
#include "content/arenas/rooftops/RoofKit.h"

namespace stillpoint::arenas {
namespace {

constexpr float kEdgeThickness = 0.34f;

/// The kerb, coping and piers that both kinds of edge share; `infill` is run for each leg between them.
void RoofEdge(Arena& arena, const std::vector<Vec2>& path, float height, Color color,
              const std::function<void(float length)>& infill) {
    MeshBuilder& model = arena.Model;
    // Works in whatever frame is current: the corners call it outside the legs, the bays inside
    // one. The shaft runs from 0.1 under the base to 0.1 over `height`, where the cap begins; for
    // a height of 0.46 that is 0.56.
    const auto pier = [&](Vec3 base) {
        model.Box(base + kUp * (height / 2), {0.47f, height + 0.2f, 0.47f}, color.Shaded(0.93f));
        model.TaperedBox(base + kUp * (height + 0.1f), Vec2(0.64f), Vec2(0.3f), 0.14f, kRoofCoping);
    };
    for (const Vec2& corner : path) pier(Raised(corner));
    AlongPath(arena, path, [&](float length) {
        // Along a clockwise path +z points into the roof, so this moves the leg 0.05 outward. A
        // path given the other way round would turn the edge inside out.
        arena.At(Vec2(0, -0.05f), 0, [&] {
            model.Box(kUp * 0.04f, {length, 0.12f, kEdgeThickness + 0.04f}, kRoofLead);
            model.Box(kUp * (height - 0.04f), {length, 0.08f, kEdgeThickness + 0.04f}, kRoofCoping);
            // The one solid of the edge. It stops at `height`; the piers and their caps are only
            // drawn.
            arena.BackstopBox({}, {length, height, kEdgeThickness});
            infill(length);
            ForBays(length, 4, [&](float x, float width) {
                // The last bay ends on a corner, which has its pier already. The z of 0.05 undoes
                // the shift of the leg, so these piers line up with those at the corners.
                if (x + width < length / 2) pier({x + width / 2, 0, 0.05f});
            });
        });
    });
}

} // namespace

void FlatRoof(Arena& arena, const std::vector<Vec2>& outline, const Paving& paving, Color wall) {
    FloorWithin(arena, outline, paving);
    arena.Bounds(outline);
    AlongPath(arena, Closed(outline), [&](float length) {
        // Turned to face away from the roof and set 0.2 outside the outline. The extra 0.4 of wall
        // length lets two walls that were both moved out still meet at an outer corner.
        arena.At(Vec2(0, -0.2f), 180, [&] {
            // kStreetBelowRoof is negative, so half of it is the middle of the wall and its
            // negation is the height.
            WallPanel(arena.Backdrop, kUp * (kStreetBelowRoof / 2), {length + 0.4f, -kStreetBelowRoof}, wall);
            // The rows lie at -1 and then one storey lower each time. A fourth would be at -1 - 3
            // * kStoreyHeight, which is under the street, so the loop ends before it.
            for (float y = -1; y > kStreetBelowRoof; y -= kStoreyHeight) {
                ForBays(length - 0.6f, 1.8f, [&](float x, float) {
                    WallPanel(arena.Backdrop, {x, y, 0.03f}, {0.7f, 1}, Rgb(0x5d7183));
                });
            }
        });
    });
}

void TownBelow(Arena& arena, Area block, const TownStyle& style) {
    constexpr Color kStreet = Rgb(0x8f8780);
    // Inside, y = 0 is the street. The rings go outward from the block, at 3.5, 13 and 17 beyond
    // it, and have to keep that order for the near houses to stand before the far ones.
    arena.Above(kStreetBelowRoof, [&] {
        Outskirts(arena, {block.Center(), block.Center()}, kStreet);
        HouseRow(arena, Closed(block.Grown(3.5f).Outline()), style);
        AlongPath(arena, Closed(block.Grown(13).Outline()), [&](float length) {
            // Laid out over 6 more than the leg, which carries the row 3 past either corner.
            ForBays(length + 6, 8.5f, [&](float x, float) {
                arena.At(Vec2(x, 0), arena.Chance.Float(-15, 15), [&] { FarHouse(arena, style, 5.4f); });
            });
        });
        Skyline(arena, {.Around = block.Grown(17), .Height = 7.5f}, style);
    });
}

void TallNeighbour(Arena& arena, Area area, float yaw, int storeys, RoofShape shape, const TownStyle& style) {
    // The house is sized in its own frame, so a quarter turn swaps width and depth. 90 and -90
    // give 1 and -1, both non-zero after % 2; 180 gives 2 and leaves a 7 by 4.5 notch 7 wide.
    const Vec2 size = std::lround(yaw / 90) % 2 ? Vec2(area.Size().y, area.Size().x) : area.Size();
    HouseLook look = AnyHouse(arena, style, size.x);
    look.Depth = size.y;
    // Counted from the street, where the house is placed: one storey above the roof makes 3 + 1 =
    // 4. These fields are set after AnyHouse because it returns a complete look that would
    // overwrite them.
    look.Storeys = static_cast<int>(kStoreysBelowRoof) + storeys;
    look.Shape = shape;
    look.ShowsSides = true;
    arena.At(Raised(area.Center(), kStreetBelowRoof), yaw, [&] { House(arena, {0, size.y / 2}, 0, look); });
}

void Parapet(Arena& arena, const std::vector<Vec2>& path, Color color) {
    constexpr float kHeight = 0.46f;
    RoofEdge(arena, path, kHeight, color, [&](float length) {
        // The core spans 0.05 to 0.41, so its lower edge is hidden in the lead, which reaches 0.1,
        // and its upper edge in the coping, which starts at 0.38.
        arena.Model.Box(kUp * (kHeight / 2), {length, kHeight - 0.1f, kEdgeThickness - 0.06f}, color);
        ForBays(length, 0.55f, [&](float x, float) {
            // A z of 0.155 is just in front of the core's face at 0.14 and still behind the
            // coping's at 0.19.
            const Vec3 brick{x, 0.17f + 0.12f * arena.Chance.Int(0, 2), kEdgeThickness / 2 - 0.015f};
            WallPanel(arena.Backdrop, brick, {0.3f, 0.1f}, arena.Vary(color.Shaded(0.9f), 0.14f));
        });
    });
}

void RoofBalustrade(Arena& arena, const std::vector<Vec2>& path, Color color) {
    RoofEdge(arena, path, 0.6f, color, [&](float length) { Balusters(arena.Model, length, 0.53f, color); });
}

void RoofTerrace(Arena& arena, Area area, float height, Color wall, Color woodwork) {
    Platform(arena, area, height, kDuckboards, wall);
    arena.Model.Box(Raised(area.Center(), 0.15f), Raised(area.Grown(0.04f).Size(), 0.3f), kRoofLead);
    arena.Model.Box(Raised(area.Center(), height - 0.22f), Raised(area.Grown(0.1f).Size(), 0.16f), kTownCream);
    RoundSides(arena, area, [&](float length) {
        // Short ends stay blank: a terrace of 18 by 3.2 gets doors and windows on its long sides
        // alone.
        if (length < 4) return;
        int bay = 0;
        ForBays(length, 1.9f, [&](float x, float width) {
            // The count restarts on each side. Bays 2, 6 and 10 become doors. The window's test
            // reads the count after the increment, so it holds for bays 0, 3 and 9.
            if (bay++ % 4 == 2) {
                // The lead skirting stands out by 0.04, and the door comes forward as far.
                arena.At(Vec2(0, 0.04f), 0, [&] { HouseDoor(arena, x, woodwork); });
                StripedAwning(arena, {x, 2.15f, 0.05f}, {1.4f, 0.25f, 0.55f}, woodwork);
            } else {
                HouseWindow(arena, {x, 1.25f, 0}, woodwork, bay % 3 == 1);
            }
            arena.Model.Box({x + width / 2 - 0.1f, height - 0.42f, 0.04f}, {0.14f, 0.26f, 0.1f}, kTownCream);
        });
    });
}

void RoofStairs(Arena& arena, Vec2 foot, Vec2 head, float height, Color brick) {
    constexpr float kWidth = 2.1f, kRail = 0.65f;
    Stairs(arena, foot, head, kWidth, height, kRoofCoping.Shaded(0.88f));
    // Starting from the head puts it at +x, as `low` and `high` assume. Swapped, the rails would
    // climb against the steps.
    arena.Along(head, foot, [&](float length) {
        MeshBuilder& model = arena.Model;
        const Vec3 low{-length / 2, 0, kWidth / 2}, high{length / 2, height, kWidth / 2};
        model.MirrorZ([&] {
            model.Extrude(kForward * low.z,
                          {{low.x - 0.1f, 0}, {high.x, 0}, {high.x, height + 0.12f}, {low.x - 0.1f, 0.12f}}, 0.14f,
                          brick);
            for (float y = 0.2f; y < height - 0.3f; y += 0.2f) {
                // Bricks are strewn from the tall end down to where the slope passes height y,
                // less a margin of 0.4. With length 4.4 and height 2.84, the row at 1.4 stops near
                // x = -2.2 + 2.17 + 0.4 = 0.37.
                for (float x = high.x - arena.Chance.Float(0.3f, 0.9f); x > low.x + length * y / height + 0.4f;
                     x -= arena.Chance.Float(0.5f, 1.3f))
                    WallPanel(model, {x, y, low.z + 0.082f}, {0.34f, 0.13f}, arena.Vary(brick.Shaded(0.92f), 0.15f));
            }
            model.Beam(low + kUp * 0.14f, high + kUp * 0.14f, {0.2f, 0.07f}, kRoofCoping);
            model.Tube(low + kUp * kRail, high + kUp * kRail, 0.035f, kOldBrass, 4);
            // 0.125 is exact in binary, so t reaches 1 and the ninth post stands at the head. A
            // step such as 0.1 gathers rounding error and could miss it.
            for (float t = 0; t <= 1; t += 0.125f)
                model.Box(Lerp(low, high, t) + kUp * (kRail / 2), {0.04f, kRail, 0.04f}, kTownIron);
        });
        // Each side gets a hull 0.1 thick, from the floor up to the sloping handrail, so neither
        // the rail nor the space under the stringer lets anyone through sideways.
        for (const float z : {-low.z, low.z}) {
            std::vector<Vec3> rail;
            for (const float face : {z - 0.05f, z + 0.05f})
                rail.insert(
                    rail.end(),
                    {{low.x, 0, face}, {low.x, kRail, face}, {high.x, 0, face}, {high.x, height + kRail, face}});
            arena.SolidHull(rail);
        }
    });
}

void StairHead(Arena& arena, Vec2 spot, float yaw, Color wall, Color door) {
    constexpr Vec3 kSize{2, 2.1f, 2};
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.Box(kUp * (kSize.y / 2), kSize, wall);
        model.Box(kUp * 0.08f, {2.06f, 0.16f, 2.06f}, kRoofLead);
        model.Box(kUp * kSize.y, {2.3f, 0.12f, 2.3f}, kTownCream);
        // The roof is stacked on the cornice, whose top is at 2.16: the lower part ends at 2.66,
        // the upper comes to a point at 3.46, and the arrow's foot at 3.35 is sunk into that
        // point.
        model.TaperedBox(kUp * (kSize.y + 0.06f), Vec2(2.5f), Vec2(1), 0.5f, kVerdigris);
        model.TaperedBox(kUp * (kSize.y + 0.56f), Vec2(1), Vec2(0), 0.8f, kVerdigris.Shaded(1.08f));
        WindArrow(arena, kUp * (kSize.y + 1.25f), 0.8f);
        arena.At(Vec2(0, 1.02f), 0, [&] { HouseDoor(arena, 0, door); });
        // Yaw 0 is left out because the door is on that side.
        for (const float side : {90, 180, 270})
            arena.At(Vec2(0), side, [&] { HouseWindow(arena, {0, 1.2f, 1}, door); });
        arena.SolidBox({}, kSize);
    });
}

} // namespace stillpoint::arenas
