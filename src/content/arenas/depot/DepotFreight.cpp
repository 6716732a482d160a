/*
 * Lays the railway and builds its rolling stock and the freight beside it. The engine, van and
 * tank wagon each begin with Underframe and stack their bodies on it, centred on the origin and
 * facing along z. Their colliders are a few plain boxes apart from the looks, so a changed shape
 * needs its boxes changed too. The freight pieces stand on the ground and are stacked by explicit
 * heights.
 */
#include "content/arenas/depot/DepotKit.h"
#include "content/arenas/kit/Roads.h"
#include "content/arenas/kit/Vehicles.h"

namespace stillpoint::arenas {
namespace {

constexpr float kWagonWidth = 1.9f, kWagonLength = 4.2f;
// The height on which wagon bodies rest. The frame's top is 0.01 above it, so the two overlap
// slightly.
constexpr float kSole = 0.62f;

void Underframe(MeshBuilder& model, float width, float length) {
    RailWheels(model, width, length);
    model.Box(kUp * (kSole - 0.06f), {width, 0.14f, length}, kTownIron);
    model.MirrorZ([&] {
        model.Box({0, 0.52f, length / 2}, {width + 0.02f, 0.26f, 0.08f}, kPaintRed);
        // Mirrored both ways, this makes four buffers. They reach 0.22 beyond `length` at each
        // end, so a wagon 4.2 long measures 4.64 over its buffers.
        model.MirrorX([&] {
            model.TaperedTube({0.6f, 0.52f, length / 2}, {0.6f, 0.52f, length / 2 + 0.22f}, 0.05f, 0.13f, kOldBrass, 6);
        });
    });
}

/// A round body with brass bands, lying along z.
void BandedDrum(MeshBuilder& model, Vec3 back, float radius, float length, Color color) {
    // The quarter turn about x lays the cylinder's upward axis along +z, so the drum grows forward
    // from `back`: the engine's starts at -0.8 and ends at 2.
    model.At({back, {90, 0, 0}}, [&] {
        model.Cylinder({}, radius, length, Shiny(color, 0.35f), 12, 0.14f);
        // Bay positions are measured from the middle, while the cylinder starts at its end, hence
        // the added half length.
        ForBays(length, 0.9f,
                [&](float y, float) { model.Cylinder(kUp * (length / 2 + y), radius + 0.02f, 0.07f, kOldBrass, 12); });
    });
}

} // namespace

void DepotTrack(Arena& arena, Vec2 from, Vec2 to) {
    TramRails(arena, {from, to});
    arena.Along(from, to, [&](float length) {
        ForBays(length, 0.6f, [&](float x, float) {
            // Sleepers are flat tiles just above the ground, so they add nothing to trip over.
            arena.Backdrop.Tile({x, 0.01f, 0}, {0.24f, 1.8f}, arena.Vary(Rgb(0x7a6250), 0.1f));
        });
    });
}

void ShuntingEngine(Arena& arena, Vec2 spot, float yaw) {
    constexpr Color kLivery = Rgb(0x4f9080);
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        Underframe(model, 1.7f, 4.5f);
        BandedDrum(model, {0, 1.3f, -0.8f}, 0.62f, 2.8f, kLivery);
        model.Tube({0, 1.3f, 1.6f}, {0, 1.3f, 2.06f}, 0.5f, kTownIron, 12);
        model.Tube({0, 1.3f, 2}, {0, 1.3f, 2.2f}, 0.24f, kOldBrass);
        WallDisc(model, {0, 1.3f, 2.215f}, 0.19f, Glowing(Rgb(0xfff0c8)));
        model.Lathe({0, 1.85f, 1.45f}, {{0.24f, 0}, {0.17f, 0.15f}, {0.2f, 0.55f}, {0.38f, 0.85f}, {0.3f, 1}},
                    kTownIron);
        model.Lathe({0, 1.85f, 0.3f}, {{0.3f, 0}, {0.27f, 0.3f}, {0.16f, 0.45f}, {0, 0.5f}}, kOldBrass);
        // The cab's faces are at x = 0.83 either way and at z = -2.2 and -0.7. The windows below
        // are placed 0.015 or more outside those faces with numbers of their own, so they must
        // move along with it.
        model.BevelBox({0, 1.5f, -1.45f}, {1.66f, 1.8f, 1.5f}, 0.05f, kLivery);
        model.BevelBox({0, 2.46f, -1.45f}, {1.9f, 0.18f, 1.85f}, 0.08f, kTownCream);
        model.MirrorX([&] {
            WallDisc(model, {0.52f, 2.05f, -0.685f}, 0.17f, Glowing(kTownLamplight));
            // The wall helpers draw facing +z; this turn points them out of the cab's side, and
            // MirrorX supplies the other side.
            model.At({{0.83f, 0, -1.45f}, {0, 90, 0}}, [&] {
                WallArch(model, {0, 1.5f, 0.015f}, {0.9f, 0.78f}, kOldBrass);
                WallArch(model, {0, 1.56f, 0.03f}, {0.76f, 0.66f}, Glowing(kTownLamplight));
                WallPanel(model, {0, 1.2f, 0.015f}, {0.8f, 0.26f}, kTownCream);
            });
            // The centres are one radius up, so the rims touch the ground. The rod below joins the
            // same two z positions, 0.14 under the axles.
            for (const float z : {-0.6f, 0.45f}) SpokedWheel(model, {0.89f, 0.5f, z}, 0.5f, kPaintRed);
            model.Beam({0.96f, 0.36f, -0.6f}, {0.96f, 0.36f, 0.45f}, {0.03f, 0.08f}, kOldBrass);
            model.Tube({0.7f, 0.8f, 1.1f}, {0.7f, 0.8f, 1.85f}, 0.2f, kLivery.Shaded(0.8f));
        });
        model.At({{0, 1.5f, -2.215f}, {0, 180, 0}}, [&] {
            WallArch(model, {}, {0.9f, 0.7f}, Glowing(kTownLamplight));
        });
        // The key moves, so it is added through Turning and not to the model. It starts at 2.5,
        // just inside the roof, whose top is at 2.55.
        arena.Turning({0, 2.5f, -1.45f}, kUp, 35, WindingKeyLook);
        arena.Light({0, 1.3f, 4.2f}, kLampGlow, 3.5f, 0.8f);
        // Three boxes follow the outline: the low frame, the boiler and the cab. The chimney rises
        // above the boiler's box and blocks nothing.
        arena.SolidBox({}, {1.8f, 0.95f, 4.6f});
        arena.SolidBox({0, 0, 0.6f}, {1.2f, 1.9f, 2.9f});
        arena.SolidBox({0, 0, -1.45f}, {1.7f, 2.5f, 1.5f});
    });
}

void GoodsVan(Arena& arena, Vec2 spot, float yaw, Color color) {
    constexpr float kBody = 1.6f, kHalf = kWagonWidth / 2;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        Underframe(model, kWagonWidth, kWagonLength);
        // Eight planks, centred from 0.1 to 1.5 above the sole, fill the body's height of 1.6.
        // Each is varied in colour on its own.
        for (float y = 0.1f; y < kBody; y += 0.2f)
            model.Box(kUp * (kSole + y), {kWagonWidth - 0.08f, 0.2f, kWagonLength - 0.08f}, arena.Vary(color, 0.08f));
        model.Extrude(kUp * (kSole + kBody),
                      {{-1.03f, 0}, {1.03f, 0}, {0.85f, 0.18f}, {0.35f, 0.32f}, {-0.35f, 0.32f}, {-0.85f, 0.18f}},
                      kWagonLength + 0.2f, Rgb(0xb4b4b4));
        model.MirrorX([&] {
            model.Box({kHalf - 0.03f, kSole + 0.76f, 0}, {0.08f, 1.4f, 1.2f}, color.Shaded(0.8f));
            model.At({{kHalf + 0.025f, kSole + 0.85f, 0}, {0, 90, 0}},
                     [&] { WallDisc(model, {}, 0.3f, kTownCream, 8); });
            model.MirrorZ([&] {
                const Vec3 corner{kHalf - 0.05f, kSole, kWagonLength / 2 - 0.06f}, post{corner.x, kSole, 0.68f};
                for (const Vec3& foot : {corner, post})
                    model.Box(foot + kUp * (kBody / 2), {0.1f, kBody, 0.1f}, kTownIron);
                // The brace climbs from the foot of the door post to the top of the corner post;
                // the mirrors repeat it in all four quarters.
                model.Beam(post, corner + kUp * kBody, Vec2(0.07f), kTownIron);
                model.Box({0.3f, kSole + kBody / 2, corner.z}, {0.08f, kBody, 0.12f}, kTownIron);
            });
        });
        arena.SolidBox({}, {kWagonWidth, kSole + kBody + 0.2f, kWagonLength});
    });
}

void TankWagon(Arena& arena, Vec2 spot, float yaw, Color color) {
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        Underframe(model, kWagonWidth, kWagonLength);
        // Starting at -1.9 with a length of 3.8 centres the drum. Its underside is at 0.67, just
        // clear of the sole.
        BandedDrum(model, {0, 1.45f, -1.9f}, 0.78f, 3.8f, color);
        model.MirrorZ([&] { model.TaperedBox({0, kSole, 1.2f}, {1.6f, 0.25f}, {1.2f, 0.25f}, 0.45f, kWalnut); });
        model.Cylinder(kUp * 2.15f, 0.34f, 0.35f, color.Shaded(0.8f), 8, 0.06f);
        arena.SolidBox({}, {kWagonWidth, kSole, kWagonLength});
        // Narrower than the frame's box, this one leaves a ledge along both sides of the tank.
        arena.SolidBox({}, {1.5f, 2.15f, 3.8f});
    });
}

void CableReel(Arena& arena, Vec2 spot, float height) {
    constexpr float kRadius = 0.58f, kFlange = 0.07f;
    const Vec3 base = Raised(spot);
    for (const float y : {0.0f, height - kFlange}) arena.Model.Cylinder(base + kUp * y, kRadius, kFlange, kPine, 12);
    arena.Model.Cone(base + kUp * height, 0.12f, 0, 0.015f, kHoopIron, 6);
    // The turns of cable fill the space between the flanges: a reel 0.8 high has 0.66 to fill,
    // which is six turns of 0.11. Each bulges from 0.38 to 0.44 at its middle.
    ForBays(height - 2 * kFlange, 0.11f, [&](float y, float turn) {
        arena.Model.Lathe(base + kUp * (height / 2 + y), {{0.38f, -turn / 2}, {0.44f, 0}, {0.38f, turn / 2}},
                          Rgb(0x9c8a6a), 8);
    });
    arena.SolidCylinder(base, kRadius, height);
}

void PalletPile(Arena& arena, Vec2 spot, float yaw, float height) {
    constexpr float kEdge = 1.2f, kSlat = 0.035f;
    arena.At(spot, yaw, [&] {
        // The layers share out the height, so a pile of 0.7 is five pallets of 0.14. Each is
        // skewed by up to 5 degrees, but the collider below stays square.
        ForBays(height, 0.14f, [&](float y, float thickness) {
            arena.Model.At({kUp * (height / 2 + y), {0, arena.Chance.Float(-5, 5), 0}}, [&] {
                // The bearers fill a layer up to the underside of its slats, and the slats take
                // the last 0.035, so layers meet without gaps.
                for (const float x : {-0.52f, 0.0f, 0.52f})
                    arena.Model.Box({x, -kSlat / 2, 0}, {0.12f, thickness - kSlat, kEdge - 0.04f}, kOak);
                ForBays(kEdge, 0.3f, [&](float z, float width) {
                    arena.Model.Box({0, (thickness - kSlat) / 2, z}, {kEdge, kSlat, width - 0.04f}, arena.Vary(kPine));
                });
            });
        });
        arena.SolidBox({}, {kEdge, height, kEdge});
    });
}

void FreightHeap(Arena& arena, Vec2 spot, float yaw, Color crates) {
    arena.At(spot, yaw, [&] {
        Crate(arena, {-0.6f, -0.1f}, 0, {1.1f, 0.95f, 1}, crates);
        // This height must equal that of the crate beneath, or the upper one would float or sink.
        // The sack at 0.6 rests on the smaller crate in the same way.
        arena.Above(0.95f, [&] { Crate(arena, {-0.55f, -0.1f}, 14, Vec3(0.62f), kOak); });
        Crate(arena, {0.36f, -0.2f}, -4, {0.75f, 0.6f, 0.75f}, kOak);
        SackLook(arena.Model, {0.36f, 0.6f, -0.2f});
        Cask(arena, {0.95f, 0.3f});
        SackLook(arena.Model, {0.3f, 0, 0.42f});
        // SackLook only draws, so the sack on the ground gets its collider here.
        arena.SolidCylinder({0.3f, 0, 0.42f}, 0.23f, 0.5f);
    });
}

} // namespace stillpoint::arenas
