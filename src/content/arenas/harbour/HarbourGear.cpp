/*
 * Builds the gear that stands about on the quay out of primitive meshes, with plain colliders
 * beside them. The builders that take an arena open a local frame with At or Along, draw into
 * arena.Model there and add any boxes or cylinders in the same frame. Those colliders are simpler
 * than the looks and don't follow placements made with model.At, such as the random turn of a fish
 * box. The two builders that take a MeshBuilder only draw, so their caller sets the frame and adds
 * any collision.
 */
#include "content/arenas/harbour/HarbourKit.h"

namespace stillpoint::arenas {

void FishLook(MeshBuilder& model, const MeshPlace& place, Paint paint) {
    model.At(place, [&] {
        model.Ellipsoid({0.1f, 0, 0}, {0.42f, 0.17f, 0.07f}, paint, 6);
        model.MirrorZ([&] {
            model.Triangle({-0.2f, 0, 0}, {-0.5f, 0.18f, 0}, {-0.5f, -0.18f, 0}, paint.Shaded(0.8f));
            WallDisc(model, {0.34f, 0.03f, 0.055f}, 0.028f, kHarbourTar, 4);
        });
    });
}

void FishBoxes(Arena& arena, Vec2 spot, float yaw, const std::vector<int>& layers) {
    constexpr Vec3 kBox{0.6f, 0.22f, 0.8f};
    constexpr Color kPaints[] = {kPine, kPine, Rgb(0x7d9cab), Rgb(0xd2c5ad)};
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        // Centres the stacks on the spot: layers {5, 3} stand at x -0.3 and 0.3. Subtracting 1.0f
        // keeps the sum in floats, where the size of an empty list can't wrap round as an unsigned
        // number would.
        Vec3 base = kRight * (-kBox.x * (layers.size() - 1.0f) / 2);
        for (const int count : layers) {
            for (int layer = 0; layer < count; ++layer) {
                model.At({base + kUp * (kBox.y * (layer + 0.5f)), {0, arena.Chance.Float(-5, 5), 0}}, [&] {
                    model.Box({}, kBox - Vec3(0.05f, 0.04f, 0), arena.Vary(arena.Pick(kPaints)));
                    model.MirrorZ([&] { WallPanel(model, {0, 0.02f, kBox.z / 2 + 0.01f}, {0.2f, 0.05f}, kWalnut); });
                });
            }
            const float top = kBox.y * count;
            // A dark core, narrower than the boxes, ends 0.02 above the topmost one and so shows
            // as its filling. With five layers it reaches 1.1 and the box 1.08.
            model.Box(base + kUp * (top / 2), {0.44f, top, 0.66f}, kWalnut);
            FishLook(model, {base + kUp * (top + 0.06f), {50, arena.Chance.Float(50, 130), 0}, Vec3(0.8f)},
                     kFishScales);
            arena.SolidBox(base, {kBox.x, top, kBox.z});
            base.x += kBox.x;
        }
    });
}

void LobsterPots(Arena& arena, Vec2 spot, float yaw) {
    constexpr float kWidth = 0.6f, kHeight = 0.4f, kDepth = 0.85f;
    const std::vector<Vec2> arch{{-0.28f, 0},      {-0.28f, 0.24f}, {-0.15f, kHeight},
                                 {0.15f, kHeight}, {0.28f, 0.24f},  {0.28f, 0}};
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        for (float row = 0; row < 3; ++row) {
            ForBays(kWidth * (3 - row), kWidth, [&](float x, float) {
                model.At({{x, row * kHeight, 0}}, [&] {
                    // The body is shrunk so that the full-size hoops stand proud of it, at 0.28
                    // against 0.252 on the sides.
                    model.At({.Scale = {0.9f, 0.94f, 1}},
                             [&] { model.Extrude({}, arch, kDepth, arena.Vary(Rgb(0x6a8478), 0.12f)); });
                    for (const float z : {-0.3f, 0.3f}) model.Extrude(kForward * z, arch, 0.06f, kPine);
                    model.MirrorZ([&] {
                        WallDisc(model, {0, 0.19f, kDepth / 2 + 0.012f}, 0.12f, kHarbourRope, 7);
                        WallDisc(model, {0, 0.19f, kDepth / 2 + 0.024f}, 0.08f, kHarbourTar, 7);
                    });
                });
            });
            // One box for each row makes steps 0.4 high that are 1.8, 1.2 and 0.6 wide.
            arena.SolidBox(kUp * (row * kHeight), {kWidth * (3 - row), kHeight, kDepth});
        }
    });
}

void NetRack(Arena& arena, Vec2 from, Vec2 to) {
    constexpr float kHeight = 2, kMesh = 0.22f;
    constexpr Color kTwine = Rgb(0x5f7d74);
    arena.Along(from, to, [&](float length) {
        MeshBuilder& model = arena.Model;
        model.Tube({-length / 2 - 0.2f, kHeight, 0}, {length / 2 + 0.2f, kHeight, 0}, 0.04f, kOak, 5);
        for (const float x : {-length / 2, length / 2}) {
            model.Cylinder({x, 0, 0}, 0.06f, kHeight + 0.2f, kOak, 5);
            arena.SolidCylinder({x, 0, 0}, 0.07f, kHeight);
        }
        arena.BarrierBox({}, {length, kHeight, 0.1f});
        // Swings between 0.58 and 1.02. The upright strands and the hem rope both take their ends
        // from here, so they meet.
        const auto hem = [&](float x) { return Vec3(x, 0.8f + 0.22f * std::sin(x * 2.6f), 0); };
        ForBays(length, kMesh, [&](float x, float width) {
            model.Tube({x, kHeight, 0}, hem(x), 0.011f, kTwine, 3);
            model.Tube(hem(x - width / 2), hem(x + width / 2), 0.018f, kHarbourRope, 3);
        });
        // Level strands hang at 1.78, 1.56, 1.34 and 1.12. The next, at 0.9, would show below the
        // net where the hem rises to 1.02.
        for (float y = kHeight - kMesh; y > 1; y -= kMesh)
            model.Tube({-length / 2, y, 0}, {length / 2, y, 0}, 0.011f, kTwine, 3);
        ForBays(length, 0.7f, [&](float x, float) { model.Sphere(hem(x), 0.07f, Rgb(0xc98f6a), 5); });
    });
}

void RopeCoil(Arena& arena, Vec2 spot) {
    // Turns laid one on another, so that from the side it reads as a stack of rope and not as a flat disc.
    constexpr float kPointsInTurn = 12, kTurns = 3.25f, kThickness = 0.04f, kRadius = 0.26f;
    std::vector<Vec3> rope;
    // 3.25 turns of 12 points run from point 0 to 39. The odd quarter ends the spiral on +z, at
    // radius 0.21 and height 0.26, which is the side the loose end falls over. Another fraction
    // would need other end points.
    for (float point = 0; point <= kTurns * kPointsInTurn; ++point) {
        const float turns = point / kPointsInTurn;
        const float radius = kRadius * (1 - 0.06f * turns), height = kThickness + 1.7f * kThickness * turns;
        rope.emplace_back(radius * std::cos(2 * kPi * turns), height, radius * std::sin(2 * kPi * turns));
    }
    // The loose end falls over the side and trails away.
    const Vec3 top = rope.back();
    rope.insert(rope.end(),
                {top + Vec3(0, 0, 0.1f), {top.x + 0.08f, kThickness, top.z + 0.32f}, {0.3f, kThickness, 0.7f}});
    arena.At(spot, arena.Chance.Float(0, 360), [&] { arena.Model.Pipe(rope, kThickness, kHarbourRope, 6); });
}

void Capstan(Arena& arena, Vec2 spot, float height) {
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        // Keep height above 0.36, or the profile's fourth point drops below its third.
        model.Lathe({}, {{0.58f, 0}, {0.55f, 0.08f}, {0.34f, 0.16f}, {0.3f, height - 0.2f}, {0.5f, height - 0.13f}},
                    kPaintTeal, 10);
        model.Cylinder(kUp * (height - 0.14f), 0.56f, 0.14f, kOak, 10, 0.025f);
        model.Around(kUp, 10, [&] { WallPanel(model, {0, height - 0.07f, 0.57f}, {0.1f, 0.06f}, kOldBrass); });
        // At a height of 0.74 the turns lie at 0.2, 0.285, 0.37 and 0.455, below the flare that
        // starts at 0.54.
        for (float y = 0.2f; y < height - 0.22f; y += 0.085f) model.Torus(kUp * y, 0.35f, 0.04f, kHarbourRope, 10, 4);
        arena.SolidCylinder({}, 0.54f, height);
    });
}

void StandingAnchor(Arena& arena, Vec2 spot, float yaw) {
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.BevelBox(kUp * 0.3f, {1.6f, 0.6f, 0.8f}, 0.05f, kQuayStone);
        model.Box(kUp * 1.45f, {0.14f, 1.7f, 0.12f}, kTownIron);
        model.Box(kUp * 2.05f, {1, 0.12f, 0.16f}, kOak);
        model.At({kUp * 2.44f, {90, 0, 0}}, [&] { model.Torus({}, 0.17f, 0.04f, kOldBrass, 8, 4); });
        model.MirrorX([&] {
            model.Pipe({{0, 0.66f, 0}, {0.3f, 0.72f, 0}, {0.55f, 0.9f, 0}, {0.68f, 1.2f, 0}}, 0.075f, kTownIron, 4);
            model.Extrude({}, {{0.45f, 1.15f}, {0.76f, 1.5f}, {0.85f, 1.05f}}, 0.12f, kTownIron);
        });
        // The stone block is solid up to 0.6, while the iron above it has no collider.
        arena.SolidBox({}, {1.6f, 0.6f, 0.8f});
    });
}

void LifeRing(MeshBuilder& model, Vec3 center) {
    // The quarter turn about x brings the ring's axis from y to z. The bands are placed inside
    // that turned frame, so they still go round kUp.
    model.At({center, {90, 0, 0}}, [&] {
        model.Torus({}, 0.26f, 0.07f, kGullWhite, 12, 4);
        model.Around(kUp, 4, [&] { model.Tube({0.255f, 0, -0.06f}, {0.255f, 0, 0.06f}, 0.08f, kPaintRed, 6); });
    });
}

} // namespace stillpoint::arenas
