/*
 * Draws the flat parts of house fronts and the helpers that space them out. A front is a stack of
 * thin one-sided faces toward +z, with larger z for what lies in front, so depth comes from small
 * offsets rather than from solid shapes. WallPanel, WallDisc and WallArch make those faces, and
 * windows and doors are layered from them. ForBays divides a length evenly and calls back for each
 * part, and planks, stripes and brick patches rely on it to fill their width exactly.
 */
#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {

void WallPanel(MeshBuilder& model, Vec3 center, Vec2 size, Paint paint) {
    const Vec3 x = kRight * (size.x / 2), y = kUp * (size.y / 2);
    // Seen from +z the x axis runs to the left, so this order is clockwise from there and the
    // panel shows on that side. From behind it is invisible.
    model.Quad(center - x - y, center + x - y, center + x + y, center - x + y, paint);
}

void WallDisc(MeshBuilder& model, Vec3 center, float radius, Paint paint, int sides) {
    std::vector<Vec3> corners;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * i / sides;
        // Rising angles go clockwise for a viewer at +z, which matches the winding of WallPanel.
        corners.push_back(center + Vec3(std::cos(angle), std::sin(angle), 0) * radius);
    }
    model.Face(corners, paint);
}

void WallArch(MeshBuilder& model, Vec3 base, Vec2 size, Paint paint) {
    constexpr int kSegments = 6;
    const float radius = size.x / 2;
    std::vector<Vec3> corners{base - kRight * radius, base + kRight * radius};
    // size.y includes the round head, so it must be at least half of size.x. A door of 0.86 by
    // 1.72 has straight sides up to 1.29 and a half circle of radius 0.43 above. The points run
    // from the right side over the top to the left, continuing from the two at the base.
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = kPi * i / kSegments;
        corners.push_back(base + Vec3(std::cos(angle) * radius, size.y + (std::sin(angle) - 1) * radius, 0));
    }
    model.Face(corners, paint);
}

void ForBays(float length, float spacing, const std::function<void(float, float)>& add) {
    // The spacing is only a wish: 2 at 0.66 gives round(3.03) = 3 bays of 0.667, centred at
    // -0.667, 0 and 0.667. A length shorter than the spacing still gets one bay.
    const float count = std::max(1.0f, std::round(length / spacing));
    for (float bay = 0.5f; bay < count; ++bay) add(length * (bay / count - 0.5f), length / count);
}

void ForPosts(float length, float spacing, const std::function<void(float)>& add) {
    add(-length / 2);
    // After the first post, each bay adds the one at its far edge, so 3 bays have 4 posts.
    ForBays(length, spacing, [&](float x, float width) { add(x + width / 2); });
}

void BrickPatches(Arena& arena, Vec2 wall, Color brick) {
    for (float y = 0.55f; y < wall.y - 0.2f; y += 0.26f) {
        ForBays(wall.x, 2.2f, [&](float x, float width) {
            // In a bay 2.2 wide the shift is at most 0.84, and with half a patch of 0.2 that stays
            // within the bay's half of 1.1.
            const Vec3 center{x + arena.Chance.Float(-0.38f, 0.38f) * width, y, 0.015f};
            WallPanel(arena.Backdrop, center, {0.4f, 0.16f}, arena.Vary(brick.Shaded(0.94f), 0.16f));
        });
    }
}

void HouseWindow(Arena& arena, Vec3 center, std::optional<Color> shutters, bool isLit) {
    constexpr Vec2 kPane{0.56f, 0.92f};
    MeshBuilder& flat = arena.Backdrop;
    // One panel serves for both shutters: the frame in front is 0.7 wide and leaves 0.26 showing
    // on either side.
    if (shutters) WallPanel(flat, center + kForward * 0.02f, {1.22f, kPane.y + 0.04f}, *shutters);
    WallPanel(flat, center + kForward * 0.04f, kPane + 0.14f, kTownCream);
    const Paint glass = isLit ? Glowing(kTownLamplight, 0.9f) : Shiny(arena.Vary(kWindowGlass, 0.15f), 0.4f);
    WallPanel(flat, center + kForward * 0.06f, kPane, glass);
    // Dark bars stand out against a lit pane, pale ones against dark glass.
    const Color bars = isLit ? kOak : kTownCream;
    WallPanel(flat, center + kForward * 0.075f, {0.05f, kPane.y}, bars);
    WallPanel(flat, center + Vec3(0, 0.14f, 0.075f), {kPane.x, 0.05f}, bars);
    // The sill: a front and an underside, which are what shows from the street.
    const Vec3 sill = center - kUp * (kPane.y / 2 + 0.08f), half = kRight * 0.42f;
    // The lip is the lower edge of the sill's front, 0.08 / 2 = 0.04 down, so the sloping
    // underside joins it without a gap.
    const Vec3 lip = sill + Vec3(0, -0.04f, 0.13f), foot = sill - kUp * 0.12f;
    WallPanel(flat, sill + kForward * 0.13f, {0.84f, 0.08f}, kTownCream);
    flat.Quad(foot - half, foot + half, lip + half, lip - half, kTownCream.Shaded(0.8f));
}

void HouseDoor(Arena& arena, float x, Color color) {
    MeshBuilder& flat = arena.Backdrop;
    WallArch(flat, {x, 0, 0.06f}, {1.1f, 1.85f}, kTownCream.Shaded(0.92f));
    WallArch(flat, {x, 0, 0.08f}, {0.86f, 1.72f}, color);
    for (const float side : {-0.18f, 0.18f})
        WallPanel(flat, {x + side, 0.68f, 0.095f}, {0.24f, 0.85f}, color.Shaded(0.82f));
    WallDisc(flat, {x, 1.4f, 0.095f}, 0.16f, Glowing(kTownLamplight, 0.4f), 8);
    WallDisc(flat, {x + 0.36f, 0.8f, 0.11f}, 0.04f, Shiny(kTownBrass), 6);
    // The step runs from z = 0 to 0.28, flush with the wall, and sinks 0.02 into the ground.
    flat.Box({x, 0.05f, 0.14f}, {1.2f, 0.14f, 0.28f}, kTownStone);
}

void StripedAwning(Arena& arena, Vec3 top, Vec3 size, Color color) {
    MeshBuilder& model = arena.Model;
    int stripe = 0;
    ForBays(size.x, 0.34f, [&](float x, float width) {
        // Cloth lets the light through, so its underside is never dark.
        const Paint cloth = Glowing(stripe++ % 2 ? kTownCream : color, 0.2f);
        const Vec3 half = kRight * (width / 2), back = top + kRight * x;
        const Vec3 front = back + Vec3(0, -size.y, size.z), hem = front - kUp * 0.1f, tip = front - kUp * 0.18f;
        // Upper side first, then the same corners reversed for the underside.
        model.Quad(back - half, front - half, front + half, back + half, cloth);
        model.Quad(back + half, front + half, front - half, back - half, cloth);
        model.Face({hem - half, tip, hem + half, front + half, front - half}, cloth);
    });
}

void ArchedDoors(Arena& arena, float x, Vec2 size, Color color) {
    MeshBuilder& flat = arena.Backdrop;
    // The height at which the arch begins. Planks fill the doorway up to here and the fanlight
    // lies above.
    const float radius = size.x / 2, transom = size.y - radius;
    // Half of the extra 0.5 in width equals the extra 0.25 in height, so the surround is equally
    // broad at the sides and round the head.
    WallArch(flat, {x, 0, 0.03f}, size + Vec2(0.5f, 0.25f), kTownCream.Shaded(0.9f));
    WallArch(flat, {x, 0, 0.05f}, size, Paint(Rgb(0xb7a680), 0.35f, 0.3f));
    ForBays(size.x, 0.3f, [&](float plank, float width) {
        WallPanel(flat, {x + plank, transom / 2, 0.07f}, {width, transom}, arena.Vary(color, 0.08f));
    });
    // The last strap, at the full height of the transom, covers the join between planks and
    // fanlight.
    for (const float y : {0.2f, 0.6f, 1.0f}) WallPanel(flat, {x, transom * y, 0.1f}, {size.x, 0.1f}, kTownIron);
    // The bars of the fanlight.
    for (const float angle : {-60, -30, 0, 30, 60}) {
        // WallArch makes its head from six segments of 30 degrees, so these bars point at its
        // corners, where it reaches the full radius. They end at 0.98 of that; at other angles
        // they could poke out past the flat sides between corners.
        flat.At({{x, transom, 0.085f}, {0, 0, angle}}, [&] {
            WallPanel(flat, kUp * (radius / 2), {0.06f, radius * 0.96f}, kTownIron);
        });
    }
    WallPanel(flat, {x, transom / 2, 0.085f}, {0.06f, transom}, kTownIron);
}

} // namespace stillpoint::arenas
