/*
 * Builds roofs and ceilings for rooms seen from within, with the lamps and sunbeams that go with
 * them. A roof is made in a frame centred on its area: one slope is described by a Pitch toward
 * +z, and a half turn of the frame gives the other. Boards pass through ShellFace, which adds a
 * visible face to arena.Model and a reversed one to arena.Shade, so a gap in the boards is a gap
 * in both. Separate backstops close the room.
 */
#include "content/arenas/kit/Roofing.h"

#include "content/arenas/kit/Outlines.h"
#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {
namespace {

/// Half a roof's section: the slope rises from (z = Reach, y = Eaves) to (0, Ridge).
struct Pitch {
    float Reach, Eaves, Ridge;

    // A rise of 0 is the eaves and 1 the ridge. With Reach 4, Eaves 3 and Ridge 5, a rise of 0.25
    // gives y = 3.5 and z = 3.
    Vec3 At(float x, float rise) const { return {x, Lerp(Eaves, Ridge, rise), Reach * (1 - rise)}; }
};

void Truss(MeshBuilder& model, float x, const Pitch& pitch, Color color) {
    // The timbers are centred 0.1 below the lines of the roof, half their depth of 0.2, so they
    // stay under the boards instead of cutting through them.
    const Vec3 drop = kUp * 0.1f, foot{x, pitch.Eaves - 0.1f, 0};
    model.Box(foot, {0.2f, 0.2f, 2 * pitch.Reach}, color);
    model.Beam(foot, pitch.At(x, 1), Vec2(0.15f), color);
    model.MirrorZ([&] {
        model.Beam(pitch.At(x, 0) - drop, pitch.At(x, 1) - drop, {0.17f, 0.2f}, color);
        model.Beam(foot, pitch.At(x, 0.5f) - drop, Vec2(0.11f), color);
        // The brace starts on the wall 0.9 below the eaves and meets the tie beam 0.8 in from it,
        // so Reach has to be more than 0.8.
        model.Beam(pitch.At(x, 0) - kUp * 0.9f, foot + kForward * (pitch.Reach - 0.8f), Vec2(0.12f), color);
    });
}

void RoofBay(Arena& arena, float x, float width, const Pitch& pitch, bool isGlazed, const RoofStyle& style) {
    // Leaving out boards 2 to 5 of 8 opens the slope from a rise of 2/8 to 6/8. The glazing bars
    // below use 0.25 and 0.75 for the same edges, so change them together.
    constexpr int kBoards = 8, kFirstPane = 2, kLastPane = 5;
    const float left = x - width / 2, right = x + width / 2;
    for (int board = 0; board < kBoards; ++board) {
        const float low = board / float{kBoards}, high = (board + 1) / float{kBoards};
        // Purlins come before the skip for glazing, so they also cross the opening, at rises of
        // 0.25, 0.5 and 0.75.
        if (board % 2 == 0)
            arena.Model.Beam(pitch.At(left, low), pitch.At(right, low), {0.09f, 0.14f}, style.Timber.Shaded(1.1f));
        if (isGlazed && board >= kFirstPane && board <= kLastPane) continue;
        ShellFace(arena, {pitch.At(left, high), pitch.At(right, high), pitch.At(right, low), pitch.At(left, low)},
                  arena.Vary(style.Boards, 0.04f));
    }
    if (!isGlazed) return;
    ForBays(width, 0.75f, [&](float bar, float) {
        arena.Model.Beam(pitch.At(x + bar, 0.25f), pitch.At(x + bar, 0.75f), Vec2(0.05f), kTownCream);
    });
}

} // namespace

void ShellFace(Arena& arena, std::vector<Vec3> corners, Paint paint) {
    arena.Model.Face(corners, paint);
    // `corners` is a copy, so it can be turned round in place. This must follow the visible face,
    // which needs the order as given.
    std::ranges::reverse(corners);
    arena.Shade.Face(corners, paint);
}

void IndoorBounds(Arena& arena, const std::vector<Vec2>& outline) {
    constexpr float kAboveAnyRoof = 10;
    arena.Bounds(outline);
    AlongPath(arena, Closed(outline), [&](float length) {
        // The box is 1 thick and centred 0.5 behind the line, so its inner side is flush with the
        // outline.
        arena.BackstopBox({0, 0, -0.5f}, {length, kAboveAnyRoof, 1});
    });
}

void Sunbeam(Arena& arena, Vec3 from, Vec3 to, Vec3 toSun, float strength) {
    const float top = std::max(from.y, to.y);
    // Slides a point away from the sun until y is 0: (0, 4, 0) with the sun toward (1, 2, 0) lands
    // at (-2, 0, 0). The length of toSun cancels out, but its y must not be 0.
    const auto onFloor = [&](Vec3 point) { return point - toSun * (point.y / toSun.y); };
    const auto fade = [&](Vec3 place, Paint paint) {
        // Opacity follows height, from 0.1 * strength at the higher end of the bar to nothing on
        // the floor. The bar must therefore be above y = 0.
        return Glowing(paint.Tint.WithAlpha(0.1f * strength * place.y / top));
    };
    arena.Halo.Repaint(fade, [&] { arena.Halo.Quad(from, to, onFloor(to), onFloor(from), Rgb(0xffe2ac)); });
}

void TrussedRoof(Arena& arena, Area area, float eaves, float ridge, std::string_view glazing, const RoofStyle& style) {
    const Pitch pitch{area.Size().y / 2, eaves, ridge};
    // The number of letters sets the width of the bays, so `glazing` must not be empty: four
    // letters over a length of 12 make bays of 3.
    const float length = area.Size().x, width = length / static_cast<float>(glazing.size());
    arena.At(area.Center(), 0, [&] {
        float x = -length / 2;
        Truss(arena.Model, x, pitch, style.Timber);
        for (const char glazed : glazing) {
            const float middle = x + width / 2;
            RoofBay(arena, middle, width, pitch, glazed == 'n' || glazed == 'b', style);
            // The half turn also reverses x, hence -middle to reach the same bay on the south
            // slope.
            arena.At(Vec2(0), 180,
                     [&] { RoofBay(arena, -middle, width, pitch, glazed == 's' || glazed == 'b', style); });
            // Steps x on to the far side of the bay, so there is one truss more than there are
            // bays.
            Truss(arena.Model, x += width, pitch, style.Timber);
        }
        arena.Model.Box(kUp * (ridge - 0.1f), {length, 0.24f, 0.18f}, style.Timber);
        for (const float yaw : {0.0f, 180.0f}) {
            arena.At(Vec2(0), yaw, [&] {
                std::vector<Vec3> slope;
                // Three points at either end make a wedge, 0.3 thick at the ridge and thinning to
                // nothing at the eaves. It spans the whole slope, skylights included.
                for (const float end : {-length / 2, length / 2})
                    slope.insert(slope.end(), {pitch.At(end, 0), pitch.At(end, 1), pitch.At(end, 1) + kUp * 0.3f});
                arena.BackstopHull(slope);
                // The gable at +x; the half turn puts its twin at -x.
                ShellFace(arena, {{length / 2, eaves, -pitch.Reach}, pitch.At(length / 2, 0), pitch.At(length / 2, 1)},
                          style.Boards);
            });
        }
    });
}

void BeamedCeiling(Arena& arena, Area area, float height, const RoofStyle& style) {
    const Vec2 size = area.Size();
    arena.BackstopBox(Raised(area.Center(), height), Raised(size, 0.2f));
    arena.At(Raised(area.Center(), height), 0, [&] {
        ForBays(size.y, 0.7f, [&](float z, float width) {
            const float x = size.x / 2, near = z - width / 2, far = z + width / 2;
            ShellFace(arena, {{-x, 0, near}, {x, 0, near}, {x, 0, far}, {-x, 0, far}}, arena.Vary(style.Boards, 0.04f));
        });
        ForBays(size.x, style.Spacing, [&](float x, float) {
            // The top of a beam is at -0.1 + 0.09 = -0.01, just clear of the boards, and its
            // underside hangs 0.19 below `height`.
            arena.Model.Box({x, -0.1f, 0}, {0.16f, 0.18f, size.y}, style.Timber);
        });
    });
}

void PendantLamp(Arena& arena, Vec2 spot, float height, float ceiling, float strength) {
    const Vec3 bulb = Raised(spot, height);
    arena.Model.Tube(bulb, Raised(spot, ceiling), 0.012f, kTownIron, 3);
    arena.Model.Lathe(bulb, {{0.3f, 0}, {0.2f, 0.13f}, {0.06f, 0.19f}, {0.04f, 0.3f}}, Shiny(Rgb(0x4f7d72), 0.4f), 8);
    // A glowing disc that fills the mouth of the shade. It is 0.015 thick and starts 0.02 down, so
    // it stays just below the rim.
    arena.Model.Cone(bulb - kUp * 0.02f, 0.26f, 0.26f, 0.015f, Glowing(kTownLamplight), 8);
    arena.Model.Sphere(bulb - kUp * 0.03f, 0.09f, Glowing(Rgb(0xfff6dc)), 6);
    arena.Light(bulb, kLampGlow, height + 2.5f, strength);
}

} // namespace stillpoint::arenas
