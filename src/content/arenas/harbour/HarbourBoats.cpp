/*
 * Builds the boats and the buoy of the harbour as scenery in arena.Backdrop. Afloat opens a frame
 * at sea level, and within it a boat adds its Hull first, then cabins, masts and sails in
 * coordinates where y = 0 is the waterline, +z the bow and x = 0 the centre line. Hull, Cabin and
 * Bunting take the arena and not the model, so they have to be called inside that frame. Hull and
 * Cabin add a BackstopBox too.
 */
#include "content/arenas/harbour/HarbourKit.h"
#include "content/arenas/kit/Vehicles.h"

namespace stillpoint::arenas {
namespace {

/// A hull on the waterline, of (width, height of the rail amidships, length), with its deck `bulwark` under the rail.
void Hull(Arena& arena, Vec3 size, float bulwark, Color color) {
    MeshBuilder& model = arena.Backdrop;
    // Shorter and narrower than the hull because the ends taper: a steamer of 3.9 by 14 gets a box
    // of 3.51 by 11.2.
    arena.BackstopBox({}, size * Vec3(0.9f, 1, 0.8f));
    constexpr int kStations = 10;
    struct Strake {
        float Low, High;
        Color Tint;
    };
    // Bands as shares of the rail height, from below the water up to the rail. A band starts where
    // the one before it ends, since a difference would show as a gap or an overlap.
    const Strake strakes[] = {{-0.2f, 0.22f, kHarbourTar},
                              {0.22f, 0.5f, color.Shaded(0.92f)},
                              {0.5f, 0.78f, color},
                              {0.78f, 0.9f, kTownCream},
                              {0.9f, 1, kOak}};
    // `level` is 0 at the waterline and 1 at the rail, which sweeps up toward both ends.
    const auto point = [&](int station, float level) {
        // Runs from -1 at the stern to 1 at the bow. The cosine crowds stations toward the ends,
        // where the plan curves hardest: station 1 is already at -0.95, station 5 at 0.
        const float t = -std::cos(kPi * station / kStations);
        // The bow is fine and the stern full: at t = 0.81 the hull has 40 per cent of its beam, at
        // t = -0.81 still 76. std::pow sees positive t here, as a negative base with a fractional
        // exponent gives NaN, and std::max keeps rounding from sending a negative number to the
        // root.
        const float fullness = t > 0 ? 1 - std::pow(t, 2.4f) : std::sqrt(std::max(0.0f, 1 - t * t * t * t));
        // Full width at the rail, three quarters of it at the waterline and less below.
        const float flare = 1 - 0.25f * (1 - level) * (1 - level);
        // The 0.03 keeps the mirrored halves a little apart at the ends, where the posts cover the
        // seam. Height grows with t squared, so a rail of 1.6 amidships reaches 2.32 at the bow
        // and 1.92 at the stern. The length shrinks to 0.88 at the waterline, which rakes both
        // ends.
        return Vec3(0.03f + size.x / 2 * fullness * flare, size.y * level * (1 + t * t * (t > 0 ? 0.45f : 0.2f)),
                    size.z / 2 * t * (0.88f + 0.12f * level));
    };
    model.MirrorX([&] {
        // `aft = fore++` hands over the old value, so the pairs are 0 and 1, 1 and 2, up to 9 and
        // 10.
        for (int aft = 0, fore = 1; fore <= kStations; aft = fore++) {
            for (const auto& [low, high, tint] : strakes)
                model.Quad(point(aft, low), point(aft, high), point(fore, high), point(fore, low), tint);
            // Turns the drop under the rail into a level: 0.3 under a rail of 1.6 gives 0.8125.
            // `bulwark` has to be less than the height, or the deck falls below the waterline.
            const Vec3 aftDeck = point(aft, 1 - bulwark / size.y), foreDeck = point(fore, 1 - bulwark / size.y);
            const Vec3 toKeel{0, 1, 1};
            // The corners go round the other way from the outer planks, so that this face shows
            // from the deck.
            model.Quad(foreDeck, point(fore, 1), point(aft, 1), aftDeck, kOak);
            // Multiplying by toKeel sets x to 0, so the quad spans from the centre line to the
            // side and the mirror adds the other half.
            model.Quad(aftDeck * toKeel, foreDeck * toKeel, foreDeck, aftDeck, kPine);
        }
    });
    for (const int end : {0, kStations})
        model.Beam(point(end, -0.2f) * Vec3(0, 1, 1), point(end, 1.1f) * Vec3(0, 1, 1), Vec2(0.12f), kWalnut);
}

/// Cloth between a head and a foot, each from one side to the other, that bellies out in the middle.
void Sail(MeshBuilder& model, Vec3 headFrom, Vec3 headTo, Vec3 footFrom, Vec3 footTo, Vec3 belly, Color color) {
    constexpr int kCloths = 4, kRows = 3;
    const auto point = [&](float cloth, float row) {
        // `cloth` and `row` arrive as floats, which keeps this from being an integer division.
        const float u = cloth / kCloths, v = row / kRows;
        // The belly is zero along the head, so the cloth stays on its spar. It is fullest about 60
        // per cent of the way down and keeps 45 per cent at the foot, while the side edges move
        // about 31 per cent as far as the middle.
        return Lerp(Lerp(headFrom, headTo, u), Lerp(footFrom, footTo, u), v) +
               belly * (std::sin(kPi * (0.1f + 0.8f * u)) * std::sin(kPi * 0.85f * v));
    };
    for (int cloth = 0; cloth < kCloths; ++cloth) {
        const Paint paint = Glowing(color.Shaded(cloth % 2 ? 0.95f : 1), 0.6f);
        for (int row = 0; row < kRows; ++row) {
            const Vec3 a = point(cloth, row), b = point(cloth + 1, row), c = point(cloth + 1, row + 1),
                       d = point(cloth, row + 1);
            // Drawn twice with opposite corner order, since a quad shows one face and a sail is
            // seen from both sides.
            model.Quad(a, b, c, d, paint);
            model.Quad(d, c, b, a, paint);
        }
    }
}

/// With its shrouds and a pennant.
void Mast(MeshBuilder& model, Vec3 foot, float height, float halfBeam) {
    const Vec3 top = foot + kUp * height;
    model.TaperedTube(foot, top, 0.04f + height * 0.01f, 0.04f, kOak, 5);
    model.ExtrudeSide(top, {{0, 0}, {-0.9f, -0.12f}, {0, -0.32f}}, 0.02f, Glowing(kPaintRed, 0.3f));
    // Mirrors about x = 0 of the frame, not about the foot, so the mast has to stand on the centre
    // line. Two shrouds a side meet the mast at three quarters of its height.
    model.MirrorX([&] {
        for (const float aft : {0.3f, 0.8f})
            model.Tube(foot + Vec3(halfBeam, 0.2f, -aft), foot + kUp * (height * 0.75f), 0.018f, kWalnut, 3);
    });
}

void Portholes(MeshBuilder& model, Vec3 middle, float length, float radius) {
    // `middle` gives the +x side; the quarter turn faces the discs outward and the mirror fills
    // the other side. Cabin relies on this too, so its base needs x = 0.
    model.MirrorX([&] {
        model.At({middle, {0, 90, 0}}, [&] {
            ForBays(length, 0.95f, [&](float x, float) {
                WallDisc(model, {x, 0, 0.02f}, radius, kOldBrass, 8);
                WallDisc(model, {x, 0, 0.04f}, radius * 0.72f, kWindowGlass, 8);
            });
        });
    });
}

void Cabin(Arena& arena, Vec3 base, Vec3 size, Color roof) {
    MeshBuilder& model = arena.Backdrop;
    arena.BackstopBox(base, size);
    model.Box(base + kUp * (size.y / 2), size, kTownCream);
    model.TaperedBox(base + kUp * size.y, Vec2(size.x, size.z) + 0.35f, Vec2(size.x, size.z), 0.16f, roof);
    Portholes(model, base + Vec3(size.x / 2, size.y * 0.62f, 0), size.z, 0.22f);
}

void Afloat(Arena& arena, Vec2 spot, float yaw, const std::function<void(MeshBuilder&)>& add) {
    arena.At(Raised(spot, kSeaLevel), yaw, [&] { add(arena.Backdrop); });
}

} // namespace

void RowingBoat(Arena& arena, Vec2 spot, float yaw, Color color) {
    Afloat(arena, spot, yaw, [&](MeshBuilder& model) {
        Hull(arena, {1.2f, 0.5f, 2.9f}, 0.28f, color);
        for (const float z : {-0.6f, 0.3f}) model.Box({0, 0.42f, z}, {1.1f, 0.04f, 0.24f}, kOak);
        model.MirrorX([&] { model.Beam({0.2f, 0.47f, 0.6f}, {0.45f, 0.66f, -1.5f}, {0.08f, 0.03f}, kPine); });
    });
}

void FishingSmack(Arena& arena, Vec2 spot, float yaw, Color color, Color sail) {
    Afloat(arena, spot, yaw, [&](MeshBuilder& model) {
        // The rail of 1.05 less the bulwark of 0.25 puts the deck at 0.8, the height at which the
        // cabin and the mast stand. The larger ships follow the same sum roughly.
        Hull(arena, {2.3f, 1.05f, 6.5f}, 0.25f, color);
        Cabin(arena, {0, 0.8f, -1.6f}, {1.2f, 1, 1.3f}, color);
        Mast(model, {0, 0.8f, 0.9f}, 5.8f, 1.08f);
        const Vec3 throat{0, 5, 0.8f}, peak{0.3f, 6.4f, -1.4f}, tack{0, 2.2f, 0.8f}, clew{0.4f, 2.4f, -2.9f};
        const Vec3 hounds{0, 5.8f, 1}, bowsprit{0, 1.8f, 4.2f};
        for (const auto& [from, to] : {std::pair(throat, peak), {tack, clew}, {Vec3(0, 1.3f, 2.4f), bowsprit}})
            model.Tube(from, to, 0.05f, kOak, 4);
        Sail(model, throat, peak, tack, clew, kRight * 0.45f, sail);
        // A head only 0.05 long turns the four-cornered Sail into the triangle of a jib. TallShip
        // does the same.
        Sail(model, hounds, hounds - kForward * 0.05f, bowsprit, {0.2f, 2, 1.3f}, kRight * 0.3f, kTownCream);
    });
}

void PaddleSteamer(Arena& arena, Vec2 spot, float yaw, Color color) {
    Afloat(arena, spot, yaw, [&](MeshBuilder& model) {
        Hull(arena, {3.9f, 1.6f, 14}, 0.3f, color);
        Cabin(arena, {0, 1.3f, -0.6f}, {2.6f, 1.7f, 7.6f}, color);
        Cabin(arena, {0, 3.1f, 2}, {1.8f, 1.3f, 1.9f}, kPaintRed);
        Mast(model, {0, 1.4f, 4.6f}, 5.5f, 1.2f);
        model.At({{0, 3.1f, -0.2f}, {-7, 0, 0}}, [&] {
            model.Cylinder({}, 0.6f, 3, kPaintOchre, 10);
            model.Cylinder(kUp * 1.7f, 0.62f, 0.45f, kPaintRed, 10);
            model.Cone(kUp * 2.6f, 0.62f, 0.75f, 0.5f, kHarbourTar, 10);
        });
        Bunting(arena, {0, 6.5f, 4.6f}, {0, 5.8f, 0});
        arena.Turning({0, 3.1f, -2.9f}, kUp, 40,
                      [&](MeshBuilder& key) { key.At({.Scale = Vec3(2.7f)}, [&] { WindingKeyLook(key); }); });
        for (const float side : {-1, 1}) {
            // The frame is turned to face outward on both sides, which points local forward in
            // opposite directions. The speed changes sign with `side` for that reason; with one
            // sign the wheels would roll against each other.
            arena.At(Vec3(side * 2.3f, 1, -0.4f), side * 90, [&] {
                LifeRing(model, {2.6f, 1.2f, -0.85f});
                arena.Turning({}, kForward, side * 25, [&](MeshBuilder& wheel) {
                    wheel.At({kForward * 0.35f}, [&] { CogLook(wheel, 1.45f, 16, kPaintRed); });
                    // The boards reach 1.375 from a hub 1 above the water, so the lowest dip about
                    // 0.37 under.
                    wheel.Around(kForward, 10, [&] { wheel.Box(kUp * 1.15f, {0.06f, 0.45f, 0.6f}, kTownCream); });
                });
            });
        }
    });
}

void TallShip(Arena& arena, Vec2 spot, float yaw, Color color) {
    Afloat(arena, spot, yaw, [&](MeshBuilder& model) {
        Hull(arena, {4.6f, 2.1f, 17}, 0.3f, color);
        // x = 2.28 lies just outside the planks, which are about 2.26 from the centre line at this
        // height.
        Portholes(model, {2.28f, 1.35f, -1}, 6, 0.18f);
        Cabin(arena, {0, 1.9f, -6}, {3, 1.5f, 2.8f}, color);
        const Vec3 bowsprit{0, 4.2f, 11.5f}, foretop{0, 10.5f, 4.4f};
        model.Tube({0, 2.6f, 7}, bowsprit, 0.1f, kOak, 5);
        Sail(model, foretop, foretop - kForward * 0.05f, bowsprit, {0.3f, 3.8f, 6.6f}, kRight * 0.5f, kTownCream);
        for (const auto& [z, height] : {std::pair(4.2f, 10.0f), {0.2f, 12.0f}, {-3.8f, 9.0f}}) {
            Mast(model, {0, 1.8f, z}, height, 2.1f);
            // The yards are braced round, so that the sails show from the quay.
            model.At({{0, 1.8f, z + 0.15f}, {0, 50, 0}, Vec3(height / 10)}, [&] {
                // Sizes are for a mast of 10 and the frame scales them by height / 10. The yards
                // sit at 4.6, 6.9 and 9.2 and a sail drops 2.1, so its foot at 4.8 clears the yard
                // at 4.6 below it.
                for (float tier = 0; tier < 3; ++tier) {
                    const Vec3 head{1.9f - 0.4f * tier, 4.6f + 2.3f * tier, 0}, foot = head + Vec3(0.3f, -2.1f, 0),
                                                                                flip{-1, 1, 1};
                    model.Tube(head * flip - kRight * 0.2f, head + kRight * 0.2f, 0.06f, kWalnut, 4);
                    Sail(model, head * flip, head, foot * flip, foot, kForward * 0.7f, kTownCream);
                }
            });
        }
    });
}

void BellBuoy(Arena& arena, Vec2 spot, Color color) {
    Afloat(arena, spot, 0, [&](MeshBuilder& model) {
        // A fixed lean of the whole buoy, so that it looks tossed by the water.
        model.At({.Angles = {8, 0, 5}}, [&] {
            model.Lathe({}, {{0.5f, -0.2f}, {0.65f, 0.2f}, {0.4f, 0.4f}}, color, 8);
            model.Around(kUp, 3, [&] { model.Tube({0.4f, 0.3f, 0}, kUp * 1.7f, 0.04f, color, 3); });
            model.Cone(kUp * 0.8f, 0.2f, 0.08f, 0.3f, kOldBrass, 6);
            model.Sphere(kUp * 1.75f, 0.15f, Glowing(kTownLamplight), 6);
        });
    });
}

} // namespace stillpoint::arenas
