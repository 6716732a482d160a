/*
 * Turns a list of corners and bays into walls, and sets the light and the view that go with them.
 * RoomWalls hands each side to Wall, which works in a local frame: z = 0 is the wall's plane, +z
 * points into the room, and x falls from left to right. A bay that is not open gets panelling up
 * to kDado and a window or a blind wall above, so both parts depend on that height. Wall reads
 * arena.Sky.ToSun, so IndoorLight has to run before RoomWalls.
 */
#include "content/arenas/toymaker/Room.h"

#include "content/arenas/kit/Roofing.h"
#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {
namespace {

constexpr float kDado = 0.72f;
constexpr float kPost = 0.22f;

void Plaster(Arena& arena, float left, float right, float bottom, float top, Color color) {
    ShellFace(arena, {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}}, color);
}

void Panelling(Arena& arena, const RoomStyle& style, float width) {
    Plaster(arena, -width / 2, width / 2, 0, kDado, style.Panelling);
    // ForBays passes the middle and the true width of each equal part. Taking 0.12 off that width
    // leaves the gap between panels.
    ForBays(width - kPost, 0.6f, [&](float x, float pitch) {
        WallPanel(arena.Model, {x, 0.4f, 0.015f}, {pitch - 0.12f, 0.38f}, style.Panelling.Shaded(0.87f));
    });
    arena.Model.Box({0, 0.06f, 0.02f}, {width, 0.12f, 0.04f}, style.Timber);
    arena.Model.Box({0, kDado, 0.03f}, {width, 0.06f, 0.06f}, style.Timber);
}

// Without wallpaper the pitch asked for is the whole width, which gives one strip, number 0, and
// the empty Stripe is not dereferenced. With it, odd strips take the stripe's colour, and the
// count starts afresh in each bay.
void BlindWall(Arena& arena, const RoomStyle& style, float width) {
    int strip = 0;
    ForBays(width, style.Stripe ? 0.26f : width, [&](float x, float pitch) {
        Plaster(arena, x - pitch / 2, x + pitch / 2, kDado, style.Height, strip++ % 2 ? *style.Stripe : style.Plaster);
    });
}

void WindowWall(Arena& arena, const RoomStyle& style, float width, Vec3 toSun) {
    constexpr int kSegments = 6;
    // The crown stays 0.5 below the top of the wall at any width. In a bay 2.2 wide and 4.2 high,
    // half is 0.75 and spring 2.95. A bay must be wider than 0.7 for half to be positive.
    const float half = std::min(0.9f, width / 2 - 0.35f), spring = style.Height - 0.5f - half;
    MeshBuilder& model = arena.Model;
    Plaster(arena, -width / 2, -half, kDado, style.Height, style.Plaster);
    Plaster(arena, half, width / 2, kDado, style.Height, style.Plaster);
    // Step 0 is the foot of the arch at x = -half, step 3 the crown and step 6 the foot at x =
    // half.
    const auto onArch = [&](int step) {
        const float angle = kPi * step / kSegments;
        return Vec3(-std::cos(angle) * half, spring + std::sin(angle) * half, 0);
    };
    for (int step = 0; step < kSegments; ++step) {
        // Lengthening each piece of the frame by 3 percent at both ends closes the joints at the
        // bends.
        const Vec3 from = onArch(step), to = onArch(step + 1), overlap = (to - from) * 0.03f;
        ShellFace(arena, {from, to, {to.x, style.Height, 0}, {from.x, style.Height, 0}}, style.Plaster);
        model.Beam(from - overlap, to + overlap, {0.15f, 0.11f}, kTownCream);
        if (step == 2 || step == 4) model.Beam(kUp * spring, from, Vec2(0.035f), kTownCream);
    }
    model.MirrorX([&] {
        model.Box({half, (kDado + spring) / 2, 0}, {0.11f, spring - kDado, 0.17f}, kTownCream);
        model.Box({half / 3, (kDado + spring) / 2, 0}, {0.045f, spring - kDado, 0.05f}, kTownCream);
    });
    ForBays(spring - kDado, 0.65f, [&](float y, float pitch) {
        // Here y is the middle of a row, measured from the centre of the opening. Half a pitch
        // more puts the bar on the row's upper edge, the last one at the spring of the arch.
        model.Box({0, (kDado + spring + pitch) / 2 + y, 0}, {2 * half, 0.045f, 0.07f}, kTownCream);
    });
    model.Box({0, kDado + 0.02f, 0.02f}, {2 * half + 0.26f, 0.08f, 0.26f}, kTownCream);

    constexpr float kMostGlancingSun = -0.3f;
    // A negative z means that the sun is outside. The direction may have any length, so it is
    // normalized before the test, which also drops a sun within about 17 degrees of the wall's
    // plane.
    if (Normalized(toSun).z > kMostGlancingSun) return;
    for (const float x : {-half * 0.67f, half * 0.67f})
        Sunbeam(arena, {x, kDado + 0.4f, 0}, {x, spring + 0.3f, 0}, toSun);
}

void Wall(Arena& arena, const RoomStyle& style, Vec2 from, Vec2 to, const std::vector<Bay>& bays) {
    // This points from the end of the wall back to its start, and its cross product with up points
    // inward if the outline is clockwise. For a west wall that runs north, along is -z and inward
    // is +x.
    const Vec3 along = Raised(Normalized(from - to)), sun = arena.Sky.ToSun;
    const Vec3 toSun{Dot(sun, along), sun.y, Dot(sun, Cross(along, kUp))};
    arena.Along(from, to, [&](float length) {
        const float width = length / static_cast<float>(bays.size());
        // Bays are laid from the left end, at `from`. Each sets only its left post, as the next
        // wall's first post closes the right end.
        float x = length / 2;
        for (const Bay bay : bays) {
            arena.Model.Box({x, style.Height / 2, 0}, {kPost, style.Height, kPost}, style.Timber);
            arena.At(Vec2(x - width / 2, 0), 0, [&] {
                if (bay == Bay::Open) return;
                Panelling(arena, style, width);
                if (bay == Bay::Window)
                    WindowWall(arena, style, width, toSun);
                else
                    BlindWall(arena, style, width);
                arena.Model.Box({0, style.Height - 0.1f, 0}, {width, 0.26f, 0.18f}, style.Timber);
                FurnishBay(arena, style, bay, width - kPost);
            });
            x -= width;
        }
    });
}

} // namespace

void RoomWalls(Arena& arena, const RoomStyle& style, const std::vector<RoomSide>& sides) {
    std::vector<Vec2> outline;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // The remainder joins the last corner to the first.
        Wall(arena, style, sides[i].Corner, sides[(i + 1) % sides.size()].Corner, sides[i].Bays);
        outline.push_back(sides[i].Corner);
    }
    IndoorBounds(arena, outline);
}

void OpenPartition(Arena& arena, const RoomStyle& style, Vec2 from, Vec2 to, int bays, float height) {
    arena.Along(from, to, [&](float length) {
        MeshBuilder& model = arena.Model;
        model.Box(kUp * ((height + style.Height) / 2), {length, style.Height - height, 0.1f}, style.Plaster);
        for (const float y : {height, style.Height - 0.1f}) model.Box(kUp * y, {length, 0.24f, 0.19f}, style.Timber);
        // There is one post fewer than bays: four bays put posts at -0.25, 0 and 0.25 of the
        // length.
        for (int post = 1; post < bays; ++post) {
            arena.At(Vec2(length * (static_cast<float>(post) / bays - 0.5f), 0), 0, [&] {
                model.BevelBox(kUp * (style.Height / 2), {0.26f, style.Height, 0.26f}, 0.03f, style.Timber);
                model.BevelBox(kUp * 0.2f, {0.34f, 0.4f, 0.34f}, 0.03f, style.Panelling);
                model.MirrorX([&] { model.Beam(kUp * (height - 0.8f), {0.8f, height, 0}, Vec2(0.12f), style.Timber); });
                arena.SolidBox({}, {0.3f, height, 0.3f});
            });
        }
    });
}

// Sets four values of the sky at once, so a room that wants one of them different has to assign it
// afterwards.
void IndoorLight(Arena& arena, Vec3 toSun) {
    arena.Sky.ToSun = toSun;
    arena.Sky.Sunlight = Rgb(0xffd488).Shaded(1.45f);
    arena.Sky.SkyLight = Rgb(0xc4d0f4);
    arena.Sky.GroundLight = Rgb(0xfce0c0);
}

void ViewOverTown(Arena& arena, Area room, int storeys) {
    const float street = -kStoreyHeight * static_cast<float>(storeys);
    // The angles run on past 360, so 120 to 420 leaves out only 60 to 120, the side to the east.
    Skyline(arena, {.Around = room.Grown(6), .Ground = street, .Height = 6.5f, .From = 120, .To = 420});
    Outskirts(arena, {room.Center(), room.Center()}, kBackGardens.Shaded(0.85f), street);
}

} // namespace stillpoint::arenas
