/*
 * Builds freight and furniture out of boxes, lathed shapes and flat strips. Functions that take a
 * MeshBuilder add looks alone; those that take an Arena also place them and, except for the cog,
 * add plain colliders that are simpler than the looks. Crates, casks and cogs share one look
 * function between the bare model and the placed thing. Varied tints and small turns come from the
 * arena's dice, so an extra roll here changes whatever is built later.
 */
#include "content/arenas/kit/Goods.h"

namespace stillpoint::arenas {
namespace {

/// A flat strip from `from` to `to` on the plane at `z`, facing +z.
void Strip(MeshBuilder& model, Vec2 from, Vec2 to, float width, float z, Color color) {
    // The side is the way turned a quarter to the left, so the corners run counterclockwise with x
    // to the right and y up. The other order would face the strip toward -z.
    const Vec2 way = Normalized(to - from);
    const Vec2 side = Vec2(-way.y, way.x) * (width / 2);
    model.Quad({from - side, z}, {to - side, z}, {to + side, z}, {from + side, z}, color);
}

/// Runs `add` for each side of a box of that (x, z) size, turned to face +z, with the side's width and its z.
void OnEachSide(MeshBuilder& model, Vec2 size, const std::function<void(float width, float z)>& add) {
    // Odd sides swap the two extents. For a size of (2, 1), sides 0 and 2 get width 2 at z 0.5,
    // and sides 1 and 3 get width 1 at z 1.
    for (int side = 0; side < 4; ++side) {
        model.At({{}, {0, 90.0f * static_cast<float>(side), 0}}, [&] { add(size[side % 2], size[1 - side % 2] / 2); });
    }
}

} // namespace

void CrateLook(MeshBuilder& model, Vec3 base, Vec3 size, Color color) {
    constexpr float kInset = 0.03f;
    // A low crate gets thinner battens, so that the upper and lower frames take up at most half
    // its height: 0.1 at a height of 0.8, but 0.05 at 0.2.
    const float batten = std::min(0.1f, size.y / 4);
    model.At({base}, [&] {
        // The core ends halfway inside the upper and lower frames, which hides its ends, and lies
        // 0.03 behind the battens at the sides.
        model.Box({0, size.y / 2, 0}, size - Vec3(2 * kInset, batten, 2 * kInset), color.Shaded(0.8f));
        for (const float y : {batten / 2, size.y - batten / 2}) model.Box({0, y, 0}, {size.x, batten, size.z}, color);
        OnEachSide(model, {size.x, size.z}, [&](float width, float z) {
            // Each side adds only the post at its +x end; the four turns together fill the four
            // corners.
            const float x = (width - batten) / 2;
            model.Box({x, size.y / 2, z - batten / 2}, {batten, size.y - 2 * batten, batten}, color);
            Strip(model, {-x, batten * 0.7f}, {x, size.y - batten * 0.7f}, batten * 0.8f, z - kInset / 2,
                  color.Shaded(0.95f));
        });
        // Three boards share the depth between the battens. A crate 0.8 deep gives each 0.2, of
        // which 0.025 stays open as a gap. They lie 0.008 above the frame so that the two faces
        // don't coincide.
        const float board = (size.z - 2 * batten) / 3;
        for (const float row : {-1.0f, 0.0f, 1.0f})
            model.Tile({0, size.y + 0.008f, row * board}, {size.x - 2 * batten, board - 0.025f}, color.Shaded(0.86f));
    });
}

void Crate(Arena& arena, Vec2 spot, float yaw, Vec3 size, Color color) {
    arena.At(spot, yaw, [&] {
        CrateLook(arena.Model, {}, size, arena.Vary(color));
        arena.SolidBox({}, size);
    });
}

void CrateStack(Arena& arena, Vec2 spot, float yaw, const std::vector<int>& heights, float edge, Color color) {
    arena.At(spot, yaw, [&] {
        // Centres the row on the spot: three columns with an edge of 0.8 stand at x = -0.8, 0 and
        // 0.8.
        float x = -edge * static_cast<float>(heights.size() - 1) / 2;
        for (const int height : heights) {
            for (int level = 0; level < height; ++level) {
                // A crate is 0.94 of an edge wide, and turned by the full 4 degrees it spans
                // almost exactly one edge. A wider crate or a larger turn would push into the next
                // column and out of the collider.
                const MeshPlace place{{x, edge * static_cast<float>(level), 0}, {0, arena.Chance.Float(-4, 4), 0}};
                const Color tint = arena.Vary(color, 0.12f);
                arena.Model.At(place, [&] { CrateLook(arena.Model, {}, Vec3(0.94f, 1, 0.94f) * edge, tint); });
            }
            // One box covers the whole column, unturned, so the cover has flat sides however the
            // crates sit.
            arena.SolidBox({x, 0, 0}, Vec3(1, height, 1) * edge);
            x += edge;
        }
    });
}

void CaskLook(MeshBuilder& model, Vec3 base, float height, Color color) {
    // The scale makes every number below a fraction of the cask's height.
    model.At({.Position = base, .Scale = Vec3(height)}, [&] {
        model.Lathe({}, {{0.33f, 0}, {0.42f, 0.33f}, {0.42f, 0.67f}, {0.33f, 1}, {0.29f, 1}, {0.29f, 0.96f}}, color, 8);
        // The hoops follow the slope of the staves and stand about 0.02 proud of them; the upper
        // one mirrors the taper of the lower.
        model.Cone({0, 0.17f, 0}, 0.395f, 0.415f, 0.07f, kHoopIron, 8);
        model.Cone({0, 0.76f, 0}, 0.415f, 0.395f, 0.07f, kHoopIron, 8);
    });
}

void Cask(Arena& arena, Vec2 spot, float height, Color color) {
    CaskLook(arena.Model, Raised(spot), height, arena.Vary(color));
    // The radius lies between the 0.33 of the ends and the 0.42 of the belly.
    arena.SolidCylinder(Raised(spot), 0.4f * height, height);
}

void SackLook(MeshBuilder& model, Vec3 base, Color color) {
    model.Lathe(base, {{0.18f, 0}, {0.25f, 0.1f}, {0.22f, 0.34f}, {0.06f, 0.46f}, {0.11f, 0.55f}}, color, 7);
}

void SackPile(Arena& arena, Vec2 spot, float yaw, int layers, Color color) {
    constexpr float kPallet = 0.12f, kLayer = 0.22f;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        for (const float x : {-0.55f, 0.0f, 0.55f}) model.Box({x, 0.04f, 0}, {0.12f, 0.08f, 0.86f}, kWalnut);
        model.Box({0, 0.1f, 0}, {1.3f, 0.04f, 0.9f}, kOak);
        for (int layer = 0; layer < layers; ++layer) {
            // Layers are 0.22 apart but sacks are 0.24 high, so each sinks a little into its
            // neighbours and no gap shows. The first is centred at 0.23.
            const float y = kPallet + kLayer * (static_cast<float>(layer) + 0.5f);
            for (const float side : {-1.0f, 1.0f}) {
                // Odd layers lie across the even ones, as in a real stack: two long sacks one
                // behind the other on top of two side by side.
                const bool isCrosswise = layer % 2 == 1;
                const Vec3 center = isCrosswise ? Vec3(0, y, side * 0.2f) : Vec3(side * 0.3f, y, 0);
                const Vec3 size = isCrosswise ? Vec3(1.1f, 0.24f, 0.42f) : Vec3(0.6f, 0.24f, 0.84f);
                model.At({center, {0, arena.Chance.Float(-6, 6), 0}},
                         [&] { model.BevelBox({}, size, 0.085f, arena.Vary(color, 0.1f)); });
            }
        }
        arena.SolidBox({}, {1.25f, kPallet + kLayer * static_cast<float>(layers), 0.85f});
    });
}

void Table(Arena& arena, Vec2 spot, float yaw, Vec3 size, Color top, Color legs) {
    constexpr float kBoard = 0.07f, kApron = 0.09f;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        const float under = size.y - kBoard;
        // The middle of a leg, 0.11 in from both edges of the top. The apron and the rails are
        // measured from it, so they keep meeting the legs at any table size.
        const Vec2 leg = Vec2(size.x, size.z) / 2.0f - 0.11f;
        model.BevelBox({0, size.y - kBoard / 2, 0}, {size.x, kBoard, size.z}, 0.018f, top);
        model.Box({0, under - kApron / 2, 0}, Raised(leg * 2.0f + 0.04f, kApron), legs.Shaded(0.9f));
        model.MirrorX([&] {
            model.MirrorZ([&] { model.TaperedBox(Raised(leg), Vec2(0.07f), Vec2(0.11f), under, legs); });
            model.Box({leg.x, under * 0.3f, 0}, {0.04f, 0.05f, 2 * leg.y}, legs);
        });
        // This bar joins the two mirrored rails. It is centred on x already, so it stays outside
        // the mirror.
        model.Box({0, under * 0.3f, 0}, {2 * leg.x, 0.03f, 0.08f}, legs);
        // The collider fills the space between the legs too, so nothing passes under the table.
        arena.SolidBox({}, size);
    });
}

void Counter(Arena& arena, Vec2 spot, float yaw, Vec3 size, Color top, Color body) {
    constexpr float kBoard = 0.06f, kPlinth = 0.07f, kPanelWidth = 0.55f;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        const Vec2 plan = Vec2(size.x, size.z) - 0.1f;
        const float under = size.y - kBoard;
        model.BevelBox({0, size.y - kBoard / 2, 0}, {size.x, kBoard, size.z}, 0.018f, top);
        model.Box({0, under / 2, 0}, Raised(plan, under), body);
        model.Box({0, kPlinth / 2, 0}, Raised(plan + 0.05f, kPlinth), body.Shaded(0.7f));
        OnEachSide(model, plan, [&](float width, float z) {
            // Rounds to a whole number of panels, at least one, and stretches them to fit. A side
            // of 1.9 gets three, 0.633 apart, instead of 3.45 at the nominal width.
            const float pitch = width / std::max(1.0f, std::round(width / kPanelWidth));
            const float y = (under + kPlinth) / 2, height = under - kPlinth - 0.1f;
            // Starts half a pitch in from the left edge. The last middle lies half a pitch short
            // of the limit, so rounding errors can't add or drop a panel.
            for (float x = (pitch - width) / 2; x < width / 2; x += pitch) {
                model.Box({x, y, z}, {pitch - 0.1f, height, 0.03f}, body.Shaded(1.13f));
                Strip(model, {x - 0.05f, y + height / 5}, {x + 0.05f, y + height / 5}, 0.03f, z + 0.027f,
                      kOldBrass.Tint);
            }
        });
        arena.SolidBox({}, size);
    });
}

void Shelves(Arena& arena, Vec2 spot, float yaw, Vec3 size, int boards, Color color,
             const std::function<void(Vec3, Vec2)>& stock) {
    constexpr float kBoard = 0.05f, kPlinth = 0.1f;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        // The pitch divides what is left between the plinth and the top. At a height of 2 with
        // four boards it is 0.4625, which leaves 0.4125 of room above each board.
        const float inner = size.x - 2 * kBoard, pitch = (size.y - kPlinth - kBoard) / static_cast<float>(boards);
        model.Box({0, size.y / 2, 0.03f - size.z / 2}, {inner, size.y - 0.02f, 0.03f}, color.Shaded(0.68f));
        model.MirrorX([&] { model.Box({(size.x - kBoard) / 2, size.y / 2, 0}, {kBoard, size.y, size.z}, color); });
        model.TaperedBox({0, size.y - kBoard, 0}, {size.x + 0.03f, size.z + 0.03f}, {size.x + 0.12f, size.z + 0.12f},
                         2 * kBoard, color);
        for (int board = 0; board < boards; ++board) {
            // The lowest board is as thick as the plinth is high, so it reaches the floor; y is
            // the upper face in either case.
            const float y = kPlinth + pitch * static_cast<float>(board), thickness = board == 0 ? kPlinth : kBoard;
            model.Box({0, y - thickness / 2, 0.01f}, {inner, thickness, size.z - 0.05f}, color);
            // Runs inside the shelves' frame, from the bottom board up, so goods added through the
            // arena turn along with the shelves.
            stock({0, y, 0.02f}, {inner, pitch - kBoard});
        }
        arena.SolidBox({}, size);
    });
}

void CogLook(MeshBuilder& model, float radius, int teeth, Paint paint) {
    // The pitch is the length of rim for each tooth. Teeth start 0.15 of it inside the rim, to
    // leave no gap, and rise 0.53, which ends them exactly at `radius`.
    const float pitch = 2 * kPi * radius / static_cast<float>(teeth);
    const float root = radius - 0.38f * pitch, inner = root - 0.14f * radius, half = 0.04f * radius + 0.015f;
    // Lathes and cylinders are built about y; this lays their axis along z.
    model.At({{}, {90, 0, 0}}, [&] {
        model.Lathe({}, {{inner, -half}, {root, -half}, {root, half}, {inner, half}, {inner, -half}}, paint, teeth);
        model.Cylinder({0, -1.6f * half, 0}, 0.2f * radius, 3.2f * half, paint.Shaded(0.85f), 6);
    });
    model.Around(kForward, teeth, [&] {
        model.TaperedBox({0, root - 0.15f * pitch, 0}, {0.56f * pitch, 1.6f * half}, {0.26f * pitch, 1.6f * half},
                         0.53f * pitch, paint);
    });
    model.Around(kForward, teeth < 14 ? 4 : 6, [&] {
        model.Box({0, inner / 2, 0}, {0.13f * radius, inner, half}, paint.Shaded(0.92f));
    });
}

void TurningCog(Arena& arena, Vec3 center, float radius, bool clockwise, Paint paint) {
    constexpr float kTeethPerRadius = 17, kTeethPerSecond = 0.8f;
    // The tooth count follows the radius, which keeps the pitch near 0.37 and the teeth about 0.14
    // deep, more than kCogOverlap. Below a radius of about 0.32 the minimum of six applies and
    // teeth shrink with the cog. Dividing the speed by the count lets 0.8 teeth pass each second
    // at any size: a radius of 1 has 17 teeth and turns about 17 degrees a second.
    const float teeth = std::max(6.0f, std::round(radius * kTeethPerRadius));
    arena.Turning(center, kForward, (clockwise ? 360 : -360) * kTeethPerSecond / teeth,
                  [&](MeshBuilder& model) { CogLook(model, radius, static_cast<int>(teeth), paint); });
}

} // namespace stillpoint::arenas
