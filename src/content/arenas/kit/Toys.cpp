/*
 * Builds small toys from a few simple shapes each, and sets them out in rows. A toy is a function
 * that takes a mesh and its main colour and draws itself standing on y = 0 around the origin,
 * roughly one unit in size; its other colours are fixed. PutToy places one by wrapping that call
 * in a frame, and ToyRow fills a board with random picks through PutToy. Single-sided details face
 * +z, so that side should be turned to the viewer.
 */
#include "content/arenas/kit/Toys.h"

#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {
namespace {

void Wheels(MeshBuilder& model, std::initializer_list<float> axles, float radius, float halfTrack, Color color) {
    // One tube spans the whole track and shows as a wheel on each side. Its centre is one radius
    // up, so it touches the ground.
    for (const float x : axles) model.Tube({x, radius, -halfTrack}, {x, radius, halfTrack}, radius, color, 6);
}

} // namespace

void ToySkittle(MeshBuilder& model, Color color) {
    model.Lathe({}, {{0.15f, 0}, {0.24f, 0.25f}, {0.1f, 0.58f}}, color, 6);
    // The head starts 0.02 inside the body, which hides the joint. The cap starts at 0.78, where
    // the head ends.
    model.Cone({0, 0.56f, 0}, 0.12f, 0.16f, 0.22f, kToyCream, 6);
    model.Cone({0, 0.78f, 0}, 0.2f, 0, 0.26f, color.Shaded(0.8f), 6);
}

void ToyDrum(MeshBuilder& model, Color color) {
    model.Cylinder({0, 0.1f, 0}, 0.38f, 0.4f, color, 8);
    // The rims fill 0 to 0.1 and 0.5 to 0.6, just below and above the drum's body, and stand out
    // 0.04 from it.
    for (const float y : {0.0f, 0.5f}) model.Cylinder({0, y, 0}, 0.42f, 0.1f, kToyCream, 8);
}

void ToyBoat(MeshBuilder& model, Color color) {
    model.TaperedBox({}, {0.6f, 0.14f}, {1, 0.34f}, 0.22f, color);
    model.Box({0, 0.6f, 0}, {0.04f, 0.8f, 0.04f}, kWalnut);
    // The sails are flat triangles in the plane z = 0, mirrored so that they show from both sides.
    model.MirrorZ([&] {
        model.Triangle({0.03f, 0.3f, 0}, {0.48f, 0.3f, 0}, {0.03f, 1, 0}, kToyCream);
        model.Triangle({-0.42f, 0.28f, 0}, {-0.03f, 0.28f, 0}, {-0.03f, 0.85f, 0}, kToyYellow);
    });
}

void ToyCottage(MeshBuilder& model, Color color) {
    model.Box({0, 0.28f, 0}, {0.7f, 0.56f, 0.5f}, kToyCream);
    model.TaperedBox({0, 0.56f, 0}, {0.84f, 0.62f}, {0.6f, 0}, 0.34f, color);
    // The wall's front is at z = 0.25 and the eaves reach 0.31, so door and window at 0.28 clear
    // the wall but stay under the roof.
    WallPanel(model, {-0.15f, 0.18f, 0.28f}, {0.18f, 0.36f}, color);
    WallPanel(model, {0.16f, 0.32f, 0.28f}, Vec2(0.18f), kToyBlue);
}

void ToyRings(MeshBuilder& model, Color color) {
    // Each ring starts at the height where the last one ends, but narrower than its top (0.28 on
    // 0.32), and that makes the visible steps.
    model.Cone({}, 0.38f, 0.32f, 0.22f, color, 6);
    model.Cone({0, 0.22f, 0}, 0.28f, 0.22f, 0.22f, kToyCream, 6);
    model.Cone({0, 0.44f, 0}, 0.19f, 0, 0.45f, kToyRed, 6);
}

void ToyEngine(MeshBuilder& model, Color color) {
    model.Tube({-0.1f, 0.38f, 0}, {0.48f, 0.38f, 0}, 0.18f, color, 6);
    model.Box({-0.28f, 0.44f, 0}, {0.38f, 0.52f, 0.38f}, color);
    model.Box({-0.28f, 0.73f, 0}, {0.48f, 0.06f, 0.46f}, kToyBlack);
    model.TaperedBox({0.32f, 0.5f, 0}, Vec2(0.09f), Vec2(0.19f), 0.3f, kToyBlack);
    model.MirrorZ([&] { WallPanel(model, {-0.28f, 0.55f, 0.215f}, Vec2(0.2f), kToyCream); });
    // The wheels reach 0.23 to each side, just past the cab's 0.19, so their ends show.
    Wheels(model, {-0.27f, 0.27f}, 0.16f, 0.23f, kToyRed);
}

void ToyDuck(MeshBuilder& model, Color color) {
    model.ExtrudeSide({}, {{-0.2f, 0}, {0.2f, 0}, {0.2f, 0.1f}, {-0.2f, 0.1f}}, 0.7f, color);
    model.Extrude({}, {{-0.28f, 0.1f}, {0.25f, 0.1f}, {0.38f, 0.32f}, {0.2f, 0.48f}, {-0.15f, 0.42f}, {-0.48f, 0.58f}},
                  0.32f, kToyYellow);
    model.Box({0.2f, 0.62f, 0}, {0.28f, 0.3f, 0.26f}, kToyYellow);
    model.Box({0.42f, 0.57f, 0}, {0.18f, 0.07f, 0.18f}, kToyRed);
    // The eye is on the +z side alone. A duck turned right round would show none.
    WallPanel(model, {0.25f, 0.67f, 0.155f}, Vec2(0.06f), kToyBlack);
}

void ToyParcel(MeshBuilder& model, Color color) {
    model.Box({0, 0.32f, 0}, kParcelSize, color);
    // The ribbon and the lift of the box are plain numbers, so a change to kParcelSize needs a
    // change here too.
    model.Box({0, 0.33f, 0}, {0.13f, 0.68f, 0.66f}, kToyCream);
    model.TaperedBox({0, 0.66f, 0}, Vec2(0.05f), {0.4f, 0.14f}, 0.14f, kToyCream);
}

void ToyPaintPot(MeshBuilder& model, Color color) {
    model.Cylinder({}, 0.3f, 0.62f, Rgb(0xb9bcc0), 6);
    // A band slightly wider than the tin stands for the label, and the very flat cone above it for
    // paint heaped at the rim.
    model.Cylinder({0, 0.14f, 0}, 0.335f, 0.34f, color, 6);
    model.Cone({0, 0.62f, 0}, 0.25f, 0, 0.04f, color, 6);
}

void ToyBlock(MeshBuilder& model, Color color) {
    model.BevelBox({0, 0.5f, 0}, Vec3(1), 0.05f, color);
    // Kept outside the callback so that it counts on from one face to the next. The table has one
    // entry for each of the four turns; more turns would read past its end.
    int side = 0;
    model.Around(kUp, 4, [&] {
        constexpr int kCornersOfShape[] = {12, 3, 4, 6};
        // The block's face is at z = 0.5, the panel at 0.515 and the shape at 0.53, so each shows
        // in front of the last.
        WallPanel(model, {0, 0.5f, 0.515f}, Vec2(0.74f), kToyCream);
        model.At({{0, 0.5f, 0.53f}, {0, 0, 90}}, [&] { WallDisc(model, {}, 0.28f, color, kCornersOfShape[side++]); });
    });
}

void ToyBear(MeshBuilder& model, Color color) {
    const Color pale = Mix(color, kToyCream, 0.65f);
    model.Ellipsoid({0, 0.3f, 0}, {0.26f, 0.31f, 0.22f}, color);
    // The pale belly is smaller than the body but set forward: it reaches z = 0.25 against the
    // body's 0.22, so just a patch of it shows. The muzzle does the same on the head.
    model.Ellipsoid({0, 0.29f, 0.1f}, {0.17f, 0.2f, 0.15f}, pale, 8);
    model.Ellipsoid({0, 0.74f, 0.02f}, {0.23f, 0.2f, 0.2f}, color);
    model.Ellipsoid({0, 0.69f, 0.18f}, {0.1f, 0.075f, 0.08f}, pale, 8);
    model.Ellipsoid({0, 0.72f, 0.255f}, {0.035f, 0.025f, 0.02f}, kToyBlack, 6);
    // One side is described here and mirrored: eye, ear, arm, leg and half of the bow tie.
    model.MirrorX([&] {
        model.Sphere({0.085f, 0.79f, 0.19f}, 0.023f, Shiny(kToyBlack), 6);
        model.Ellipsoid({0.17f, 0.92f, 0}, {0.085f, 0.085f, 0.04f}, color, 8);
        WallDisc(model, {0.175f, 0.925f, 0.042f}, 0.045f, pale, 8);
        model.TaperedTube({0.2f, 0.5f, 0}, {0.35f, 0.3f, 0.13f}, 0.085f, 0.07f, color);
        // Rounds off the open end of the arm as a paw, centred on the arm's end point.
        model.Sphere({0.35f, 0.3f, 0.13f}, 0.08f, color, 8);
        model.TaperedTube({0.13f, 0.1f, 0.05f}, {0.26f, 0.11f, 0.36f}, 0.1f, 0.11f, color);
        model.Tube({0.25f, 0.11f, 0.336f}, {0.265f, 0.11f, 0.372f}, 0.075f, pale);
        // A triangle with its point at x = 0. With its mirror image it makes a bow.
        model.Extrude({0, 0.55f, 0.18f}, {{0, 0}, {0.13f, -0.06f}, {0.13f, 0.06f}}, 0.05f, kToyBlue);
    });
}

void ToyHorse(MeshBuilder& model, Color color) {
    model.BevelBox({-0.03f, 0.5f, 0}, {0.56f, 0.22f, 0.2f}, 0.055f, color);
    model.Beam({0.16f, 0.5f, 0}, {0.3f, 0.86f, 0}, {0.13f, 0.16f}, color, 0.03f);
    model.Beam({0.25f, 0.88f, 0}, {0.5f, 0.75f, 0}, {0.115f, 0.125f}, color, 0.03f);
    // The noseband lies on the head's own line, which falls 0.52 for each unit of x: 0.88 - 0.16 *
    // 0.52 is 0.797 at x = 0.41. It is 0.01 thicker than the head, so it shows around it.
    model.Beam({0.41f, 0.797f, 0}, {0.432f, 0.785f, 0}, {0.125f, 0.135f}, kToyRed, 0.03f);
    model.Extrude({},
                  {{0.1f, 0.58f},
                   {0.3f, 0.9f},
                   {0.27f, 0.97f},
                   {0.17f, 0.93f},
                   {0.18f, 0.87f},
                   {0.11f, 0.83f},
                   {0.13f, 0.77f},
                   {0.06f, 0.72f},
                   {0.08f, 0.67f},
                   {0.03f, 0.6f}},
                  0.05f, kWalnut);
    model.Extrude({}, {{-0.29f, 0.57f}, {-0.4f, 0.6f}, {-0.48f, 0.48f}, {-0.47f, 0.28f}, {-0.38f, 0.48f}}, 0.06f,
                  kWalnut);
    model.BevelBox({-0.06f, 0.55f, 0}, {0.22f, 0.15f, 0.22f}, 0.045f, kToyBlue);
    model.BevelBox({-0.06f, 0.62f, 0}, {0.17f, 0.05f, 0.17f}, 0.02f, kToyRed);
    model.MirrorZ([&] {
        model.TaperedBox({0.29f, 0.9f, 0.04f}, Vec2(0.04f), Vec2(0), 0.1f, color);
        WallDisc(model, {0.345f, 0.85f, 0.062f}, 0.016f, kToyBlack, 8);
        // Inside both mirrors, one leg becomes four and one half rocker becomes two whole ones.
        // The rocker is lowest at x = 0, where the halves join, and the legs end at its z of 0.15.
        model.MirrorX([&] {
            model.TaperedTube({0.17f, 0.46f, 0.05f}, {0.32f, 0.09f, 0.15f}, 0.05f, 0.028f, color, 6);
            model.Extrude({0, 0, 0.15f},
                          {{0, 0},
                           {0.2f, 0.015f},
                           {0.4f, 0.07f},
                           {0.58f, 0.17f},
                           {0.55f, 0.21f},
                           {0.38f, 0.125f},
                           {0.19f, 0.075f},
                           {0, 0.06f}},
                          0.045f, kToyRed);
        });
    });
    // Outside the z mirror, because each bar already spans from one rocker to the other. Its ends,
    // at 0.14, are sunk into them.
    model.MirrorX([&] { model.Box({0.32f, 0.09f, 0}, {0.06f, 0.025f, 0.28f}, kWalnut); });
}

void ToyPlane(MeshBuilder& model, Color color) {
    model.TaperedTube({-0.5f, 0.23f, 0}, {0.36f, 0.2f, 0}, 0.03f, 0.1f, color, 6);
    model.TaperedTube({0.36f, 0.2f, 0}, {0.46f, 0.2f, 0}, 0.1f, 0.03f, kOldBrass, 6);
    model.Box({0.46f, 0.2f, 0}, {0.015f, 0.4f, 0.04f}, kWalnut);
    for (const float y : {0.13f, 0.36f}) model.Box({0.16f, y, 0}, {0.22f, 0.02f, 1.1f}, kToyCream);
    model.Box({-0.43f, 0.235f, 0}, {0.13f, 0.02f, 0.38f}, kToyCream);
    model.TaperedBox({-0.43f, 0.24f, 0}, {0.16f, 0.02f}, {0.07f, 0.02f}, 0.16f, color);
    model.MirrorZ([&] {
        // The strut spans 0.135 to 0.355, so its ends are hidden inside the two wings.
        model.Box({0.16f, 0.245f, 0.42f}, {0.02f, 0.22f, 0.02f}, kWalnut);
        model.Tube({0.2f, 0.06f, 0.09f}, {0.2f, 0.06f, 0.13f}, 0.06f, kToyBlack, 6);
    });
}

void ToyBalloon(MeshBuilder& model, Color color) {
    // Has to be even: the colours alternate, and with an odd number two gores of the same colour
    // would meet.
    constexpr int kGores = 12;
    constexpr Vec2 kProfile[] = {{0.07f, 0.25f}, {0.26f, 0.48f}, {0.33f, 0.68f},
                                 {0.27f, 0.87f}, {0.14f, 0.97f}, {0.01f, 1}};
    int gore = 0;
    model.Around(kUp, kGores, [&] {
        const Color cloth = gore++ % 2 ? kToyCream : color;
        const auto edge = [](Vec2 point, float side) {
            // The profile's x is the distance to the middle of a flat gore. The tangent of half
            // its angle gives half its width, so neighbouring gores share their edges: at 0.33
            // that is 0.088 to each side.
            return Vec3(side * std::tan(kPi / kGores) * point.x, point.y, point.x);
        };
        for (std::size_t i = 1; i < std::size(kProfile); ++i)
            model.Quad(edge(kProfile[i - 1], -1), edge(kProfile[i - 1], 1), edge(kProfile[i], 1), edge(kProfile[i], -1),
                       cloth);
    });
    model.Cylinder({0, 0.24f, 0}, 0.08f, 0.02f, kOldBrass, 6);
    model.TaperedBox({}, Vec2(0.12f), Vec2(0.16f), 0.1f, kOak);
    // The four cords run from the basket's corners to just inside the brass ring, about 0.07 from
    // the axis against its 0.08.
    model.Around(kUp, 4, [&] { model.Tube({0.07f, 0.1f, 0.07f}, {0.05f, 0.25f, 0.05f}, 0.005f, kWalnut, 3); });
}

void PutToy(MeshBuilder& model, Toy toy, Vec3 base, float yaw, float size, Color color) {
    // The toy is built at the origin and the frame does the rest, so scaling keeps its foot on
    // `base`.
    model.At({base, {0, yaw, 0}, Vec3(size)}, [&] { toy(model, color); });
}

void ToyRow(Arena& arena, Vec3 board, Vec2 room, const std::vector<Toy>& kinds) {
    // `room` is the width and height to fill. The 0.88 leaves headroom for toys slightly over one
    // unit: a ToySkittle of 1.04 takes up 0.92 of the height. A room 0.35 high gives a size of
    // 0.31.
    const float size = std::min(0.4f, room.y * 0.88f);
    ForBays(room.x - 0.1f, size * 1.2f, [&](float x, float) {
        const Toy toy = arena.Pick(kinds);
        const Color color = arena.Pick(kToyPaints);
        // A small turn either way keeps the +z side, with its single-sided details, in view.
        const float yaw = arena.Chance.Float(-14, 14);
        // The random factor can only shrink a toy, so the headroom above still holds.
        PutToy(arena.Model, toy, board + kRight * x, yaw, size * arena.Chance.Float(0.85f, 1), color);
    });
}

const std::vector<Toy>& ShelfToys() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A kind added here should be about one unit high and wide, because ToyRow spaces toys
    // by that size.
    static const std::vector<Toy> toys{ToySkittle, ToyDrum, ToyBoat, ToyCottage, ToyRings, ToyEngine, ToyDuck};
    return toys;
}

} // namespace stillpoint::arenas
