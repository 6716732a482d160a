/*
 * Builds a garden's planting from simple shapes, from single blossoms up to lawns, hedges, potted
 * trees and the belt of trees beyond a wall. Blossom and FloweringShrub are the pieces that larger
 * plants reuse, and Leaves colours the foliage. Functions that open a place with arena.At or
 * AlongPath draw in its local coordinates. What is drawn and what is solid are given separately,
 * so a change of size usually has to be made in both. Sizes, turns and tints vary by draws from
 * arena.Chance.
 */
#include <array>

#include "content/arenas/gardens/GardenKit.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Outlines.h"
#include "content/arenas/kit/Roads.h"

namespace stillpoint::arenas {
namespace {

constexpr Color kStem = Rgb(0x7a5c44);

/// Leaves let some light through, so that their shaded side is never black.
Paint Leaves(Arena& arena, Color color, float spread = 0.08f) {
    return Glowing(arena.Vary(color, spread), 0.14f);
}

/// The `index`th of `count` directions spread evenly over a ball, from its top down to the height `lowest`.
Vec3 SpreadDirection(int index, int count, float lowest) {
    constexpr float kGoldenAngle = 2.4f;
    // Equal steps in height cut equal areas from a ball, which keeps the spacing even. The half
    // step keeps the first point off the pole: with 12 points down to -0.3, y runs from about 0.95
    // to -0.25. `lowest` must not be under -1, or the root turns negative.
    const float y = Lerp(1.0f, lowest, (index + 0.5f) / count), out = std::sqrt(1 - y * y);
    return {std::sin(index * kGoldenAngle) * out, y, std::cos(index * kGoldenAngle) * out};
}

/// A straight hedge along x, of uneven facets.
void HedgeLook(Arena& arena, float length, float height, float thickness) {
    using Section = std::array<Vec3, 8>;
    const float half = thickness / 2, waist = height * 0.45f, shoulder = height - 0.13f;
    const auto sectionAt = [&](float x) {
        // Corners 0 to 3 climb the front from foot to top, and 7 to 4 mirror them behind, so the
        // eight form one loop. The foot starts 0.05 under the ground because the jitter below may
        // lift it by 0.03.
        Section section{{{x, -0.05f, half - 0.06f}, {x, waist, half}, {x, shoulder, half}, {x, height, half - 0.14f}}};
        for (int i = 0; i < 4; ++i) section[7 - i] = section[i] * Vec3(1, 1, -1);
        for (Vec3& corner : section) {
            // The two end sections are not shifted along x, which keeps the hedge to its length;
            // those between may slide by 0.12, well under the bay size of 0.6.
            const float along = std::abs(x) < length / 2 - 0.01f ? 0.12f : 0;
            corner += Vec3(arena.Chance.Float(-along, along), arena.Chance.Float(-0.03f, 0.03f),
                           arena.Chance.Float(-0.04f, 0.04f));
        }
        return section;
    };
    const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
        // Squaring keeps the lower part dark: a facet at half height takes only a quarter of the
        // fresh green.
        const float fresh = (a.y + b.y + c.y) / (3 * height);
        const Color green = Mix(kGardenYew, kGardenLeaf, fresh * fresh);
        arena.Model.Triangle(a, b, c, Leaves(arena, green, 0.06f));
        // A leaf or two stand out from each of the larger facets.
        const Vec3 normal = Cross(b - a, c - a), out = Normalized(normal);
        // `room` is the length of the cross product, twice the facet's area. A facet with 0.5 gets
        // two leaves, at 0.5 and 0.2, and one with 0.18 or less gets none.
        for (float room = Length(normal); room > 0.18f; room -= 0.3f) {
            const Vec3 leaf = Lerp(a, Lerp(b, c, arena.Chance.Value()), arena.Chance.Float(0.3f, 0.95f)) + out * 0.02f;
            const Vec3 along = AngleAxis(arena.Chance.Float(0, 360), out) * Normalized(b - a) * 0.09f;
            const Vec3 across = Cross(out, along) * 0.55f;
            arena.Backdrop.Quad(leaf - along, leaf - across, leaf + along + out * 0.04f, leaf + across,
                                Leaves(arena, green.Shaded(1.22f)));
        }
    };

    const Section first = sectionAt(-length / 2);
    // Each section is made once and handed on to the next bay. Making it anew would draw other
    // offsets and open cracks between the bays.
    Section last = first;
    ForBays(length, 0.6f, [&](float x, float width) {
        const Section next = sectionAt(x + width / 2);
        // The strip from the last corner back to the first is left out, as it would be the
        // underside.
        for (std::size_t i = 0; i + 1 < next.size(); ++i) {
            facet(last[i], next[i], next[i + 1]);
            facet(last[i], next[i + 1], last[i + 1]);
        }
        last = next;
    });
    // Both ends close as a fan round a point 0.08 further out. The far end takes its corners in
    // the opposite order, so that its facets face outward too. `last` holds the final section only
    // once the bays are done.
    for (std::size_t i = 0; i < first.size(); ++i) {
        const std::size_t after = (i + 1) % first.size();
        facet({-length / 2 - 0.08f, waist, 0}, first[i], first[after]);
        facet({length / 2 + 0.08f, waist, 0}, last[after], last[i]);
    }
}

/// Runs `plant` in a pot.
void Potted(Arena& arena, Vec2 spot, const std::function<void(MeshBuilder&)>& plant) {
    arena.At(spot, arena.Chance.Float(0, 90), [&] {
        arena.Model.Lathe({}, {{0.27f, 0}, {0.38f, 0.33f}, {0.43f, 0.34f}, {0.43f, 0.44f}}, kGardenTerracotta, 8);
        plant(arena.Model);
        // One solid serves whatever the pot holds, and taller plants rise above it: PottedCone
        // reaches 2.03.
        arena.SolidCylinder({}, 0.4f, 1.3f);
    });
}

} // namespace

// Works at unit size and lets the pushed scale do the rest: at radius 0.08 the heart is 0.032 in
// radius and lies 0.016 in front of the petals. `facing` need not have unit length, and callers do
// pass longer and shorter ones. The Push must be matched by the Pop, or later shapes would inherit
// this place.
void Blossom(MeshBuilder& model, Vec3 center, Vec3 facing, float radius, Color petals) {
    model.Push(Compose(center, LookRotation(facing), Vec3(radius)));
    WallDisc(model, {}, 1, Glowing(petals, 0.3f), 5);
    WallDisc(model, kForward * 0.2f, 0.4f, Glowing(Mix(petals, Rgb(0xc98f3c), 0.7f), 0.3f), 3);
    model.Pop();
}

// Sets the flowers on the skin of an ellipsoid of leaves. With `flowers` at 0 only the leaves are
// drawn, which Pergola uses. No radius may be zero, since the facing divides by them.
void FloweringShrub(Arena& arena, Vec3 center, Vec3 radii, Color petals, int flowers) {
    arena.Model.Ellipsoid(center, radii, Leaves(arena, kGardenLeaf, 0.12f), 7);
    // Shrubs with the same number of flowers share one pattern, so each is given its own turn.
    const Quat turn = AngleAxis(arena.Chance.Float(0, 360), kUp);
    for (int i = 0; i < flowers; ++i) {
        const Vec3 out = turn * SpreadDirection(i, flowers, -0.3f);
        // Dividing by the radii gives the ellipsoid's true outward direction; `out` itself would
        // tilt the flowers on a flat shrub. The factor 0.98 sinks them slightly into the leaves.
        Blossom(arena.Backdrop, center + out * radii * 0.98f, out / radii, arena.Chance.Float(0.055f, 0.08f),
                arena.Vary(petals));
    }
}

void Lawn(Arena& arena, Area area) {
    arena.Backdrop.Box(Raised(area.Center()), Raised(area.Grown(0.12f).Size(), 0.03f), kGardenStone);
    // A piece 99 long outruns the lawn, so that the two greens alternate only across, as stripes
    // 0.7 wide.
    Pave(arena, area, 0.03f,
         {.Piece = {0.7f, 99}, .Main = kGardenGrass, .Other = kGardenGrass.Shaded(0.92f), .Spread = 0, .Joint = 0});
    // One tuft or flower for each half unit of area: a lawn of 4.4 by 2.8 has 12.32, which gives
    // 25, and about ten of those are flowers. An empty area gives none.
    for (float count = area.Size().x * area.Size().y; count > 0; count -= 0.5f) {
        const Vec3 place = Raised(area.Min + area.Size() * Vec2{arena.Chance.Value(), arena.Chance.Value()}, 0.03f);
        if (arena.Chance.Value() < 0.4f)
            Blossom(arena.Backdrop, place + kUp * 0.025f, {0, 1, 0.2f}, 0.045f, kTownCream);
        else
            arena.Backdrop.Cone(place, 0.035f, 0, 0.1f, Leaves(arena, kGardenGrass), 3);
    }
}

// Both the look and the solid run 0.05 past either end of a leg, so that legs meeting at a corner
// overlap instead of leaving a slit.
void Hedge(Arena& arena, const std::vector<Vec2>& path, float height, float thickness) {
    AlongPath(arena, path, [&](float length) {
        HedgeLook(arena, length + 0.1f, height, thickness);
        arena.SolidBox({}, {length + 0.1f, height, thickness});
    });
}

void FlowerBed(Arena& arena, Area area, Color petals, Color spikes) {
    const Vec2 size = area.Size();
    arena.At(area.Center(), 0, [&] {
        arena.Model.BevelBox(kUp * 0.05f, Raised(size, 0.22f), 0.03f, kGardenStone);
        arena.Backdrop.Tile(kUp * 0.175f, size - 0.2f, kGardenYew.Shaded(0.75f));
        // The 0.2 taken off leaves a stone rim of 0.1 on each side. Shrubs have radii of 0.6 of
        // their bay, so neighbours grow into each other and hide the soil between them.
        ForBays(size.x - 0.2f, 0.62f, [&](float x, float width) {
            ForBays(size.y - 0.2f, 0.62f, [&](float z, float depth) {
                FloweringShrub(arena, {x, 0.24f, z}, {width * 0.6f, arena.Chance.Float(0.17f, 0.26f), depth * 0.6f},
                               petals, 12);
                const Vec3 spike{x + width * arena.Chance.Float(-0.4f, 0.4f), 0.3f, z + depth * 0.3f};
                arena.Backdrop.Lathe(spike, {{0, 0}, {0.05f, 0.16f}, {0, arena.Chance.Float(0.3f, 0.44f)}},
                                     Glowing(arena.Vary(spikes), 0.25f), 4);
            });
        });
        arena.SolidBox({}, Raised(size, 0.45f));
    });
}

void PottedCone(Arena& arena, Vec2 spot) {
    Potted(arena, spot, [&](MeshBuilder& model) {
        for (const float tier : {0, 1, 2}) {
            // The tiers start at 0.44, 0.86 and 1.28 and end at 1.39, 1.71 and 2.03, so the point
            // of each lower one is hidden inside the next.
            const float radius = 0.52f - 0.12f * tier;
            model.Lathe(kUp * (0.44f + 0.42f * tier), {{radius * 0.6f, 0}, {radius, 0.12f}, {0, 0.95f - 0.1f * tier}},
                        Leaves(arena, Mix(kGardenYew, kGardenLeaf, tier / 2)), 8);
        }
    });
}

void PottedBalls(Arena& arena, Vec2 spot) {
    Potted(arena, spot, [&](MeshBuilder& model) {
        model.Cone({}, 0.04f, 0.03f, 1.5f, kStem, 4);
        // The lower ball spans 0.39 to 1.29 and so dips below the pot's rim at 0.44. The upper one
        // starts at 1.33, which leaves a short piece of stem in sight.
        model.Sphere(kUp * 0.84f, 0.45f, Leaves(arena, kGardenYew), 8);
        model.Sphere(kUp * 1.6f, 0.27f, Leaves(arena, kGardenLeaf), 8);
    });
}

void OrangeTree(Arena& arena, Vec2 spot) {
    constexpr int kFruit = 13;
    constexpr Vec3 kCrown{0, 1.75f, 0}, kRadii{0.72f, 0.62f, 0.72f};
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Box(kUp * 0.34f, {0.72f, 0.56f, 0.72f}, kPaintTeal);
        model.Around(kUp, 4, [&] {
            model.Box({0.35f, 0.34f, 0.35f}, {0.1f, 0.68f, 0.1f}, kTownCream);
            model.TaperedBox({0.35f, 0.68f, 0.35f}, Vec2(0.12f), Vec2(0), 0.1f, kTownBrass);
            for (const float y : {0.16f, 0.52f}) WallPanel(model, {0, y, 0.375f}, {0.6f, 0.05f}, kTownCream);
        });
        model.Cone({}, 0.08f, 0.05f, kCrown.y, kStem, 5);
        model.Ellipsoid(kCrown, kRadii, Leaves(arena, kGardenLeaf), 9);
        for (int i = 0; i < kFruit; ++i) {
            arena.Backdrop.Sphere(kCrown + SpreadDirection(i, kFruit, -0.9f) * kRadii * 0.97f, 0.075f,
                                  Glowing(Rgb(0xe0a050), 0.3f), 5);
        }
        // The tub and the thin trunk are solid, but the crown, which starts at 1.13, is not.
        arena.SolidBox({}, {0.78f, 0.66f, 0.78f});
        arena.SolidCylinder({}, 0.08f, kCrown.y);
    });
}

void CherryTree(Arena& arena, Vec2 spot, float size) {
    TownTree(arena, spot, size, Rgb(0xe8b8bc));
    // Lawn lays its turf at 0.03, so the fallen petals are raised by as much to lie on the grass.
    arena.Above(0.03f, [&] { Litter(arena, spot, 1.8f * size, 45, {kGardenRose, Rgb(0xf0d4d0)}); });
}

void TreeBelt(Arena& arena, const std::vector<Vec2>& path, Color leaves) {
    MeshBuilder& far = arena.Backdrop;
    const auto tree = [&](float x, float) {
        const float size = arena.Chance.Float(0.85f, 1.3f);
        // Trees stand 2.8 to 5.5 behind the line, on its -z side, so the direction of the path
        // decides where the belt grows.
        far.At({{x, 0, -arena.Chance.Float(2.8f, 5.5f)}, {0, arena.Chance.Float(0, 360), 0}, Vec3(size)}, [&] {
            far.Cone({}, 0.25f, 0.15f, 3, kStem, 4);
            // Two trees in five are narrow yews; the return skips the three round crowns below,
            // whose fourth number is their radius.
            if (arena.Chance.Value() < 0.4f)
                return far.Lathe({}, {{0.3f, 0.5f}, {0.85f, 2}, {0.65f, 4.4f}, {0, 7}}, Leaves(arena, kGardenYew), 6);
            for (const Vec4& crown : {Vec4(0, 4.2f, 0, 1.5f), Vec4(1, 3.1f, 0.3f, 1.2f), Vec4(-0.9f, 3, -0.3f, 1.3f)})
                far.Ellipsoid(Vec3(crown), Vec3(1, 0.85f, 1) * crown.w, Leaves(arena, leaves, 0.14f), 7);
        });
    };
    AlongPath(arena, path, [&](float length) { ForBays(length, 3.5f, tree); });
}

} // namespace stillpoint::arenas
