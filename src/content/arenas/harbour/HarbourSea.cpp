/*
 * Builds the sea, the edges that meet it and the scenery in and beyond it. Heights hang on
 * kSeaLevel and kSwell: the surface swings by kSwell about sea level, and crests and foam lie at
 * its peak or just above, where no wave hides them. QuayEdge and PierEdge each hand a function
 * that draws one post to RopeFence, which spaces the posts, hangs the rope and lays the surf.
 * Paths need the walkable side on their right, because a leg's local +z points there and the surf
 * goes to -z.
 */
#include "content/arenas/harbour/HarbourKit.h"

namespace stillpoint::arenas {
namespace {

constexpr float kSwell = 0.09f;
constexpr Color kFoam = Rgb(0xe4f0ec);

/// The lines of the sea's grid: even from `low` to `high`, then ever wider apart.
std::vector<float> GridLines(float low, float high) {
    constexpr float kHorizon = 280;
    constexpr float kEvenLines = 26;
    const float spacing = (high - low) / kEvenLines;
    std::vector<float> lines;
    for (float line = 0; line <= kEvenLines; ++line) lines.push_back(low + line * spacing);
    // Needs high above low, since a step of zero would never reach the horizon. From -22 to 22 the
    // even spacing is 1.69, and nine growing steps, the first 2.2, carry each side out to about
    // 325, which makes 45 lines. Adding at both ends keeps them in ascending order.
    for (float step = spacing * 1.3f; lines.back() < high + kHorizon; step *= 1.65f) {
        lines.push_back(lines.back() + step);
        lines.insert(lines.begin(), lines.front() - step);
    }
    return lines;
}

/// Light crests that drift by on scaled time. They go round so widely that they seem to follow a current.
void Crests(Arena& arena, Area near) {
    constexpr int kCrests = 420;
    constexpr float kDrift = 0.3f;
    const float reach = Length(near.Size()) / 2;
    // The angular speed moves a crest at distance reach by kDrift a second. An area of 44 by 44
    // has a reach of 31.1 and turns 0.55 degrees a second; crests farther out move faster.
    arena.Turning(Raised(near.Center(), kSeaLevel + kSwell), kUp, Degrees(kDrift / reach), [&](MeshBuilder& model) {
        for (int crest = 0; crest < kCrests; ++crest) {
            const float out = arena.Chance.Float(0.35f, 1.4f),
                        size = arena.Chance.Float(0.3f, 0.8f) * (0.2f + out * out);
            model.At({.Angles = {0, arena.Chance.Float(0, 360), 0}}, [&] {
                // Squaring out crowds the crests toward the middle. At a reach of 31.1 they lie
                // from 9.8 to 67 away, and their size grows with the distance so that the far ones
                // still show.
                const Vec3 middle = kForward * (out * out * reach + 6), half = kRight * size;
                const Vec3 peak = middle + kUp * (0.07f * size), toe = middle - kForward * (0.14f * size);
                model.Quad(middle - half, peak, middle + half, toe, Glowing(Rgb(0xc4e4e4), 0.6f));
            });
        }
    });
}

/// A wavy band of foam at the foot of an edge.
void Surf(Arena& arena, float length) {
    constexpr float kLevel = kSeaLevel + kSwell + 0.02f;
    const auto fringe = [](float x) {
        return Vec3(x, kLevel, -0.55f - 0.1f * std::sin(x * 2.1f) - 0.08f * std::sin(x * 4.7f));
    };
    ForBays(length, 0.7f, [&](float x, float width) {
        const float left = x - width / 2, right = x + width / 2;
        // Neighbouring bays ask fringe for the same x at their shared side, so the band has no
        // gaps. Its outer line wanders between z -0.37 and -0.73.
        arena.Backdrop.Quad({left, kLevel, 0}, {right, kLevel, 0}, fringe(right), fringe(left), Glowing(kFoam, 0.4f));
    });
}

/// Posts along a path with a rope sagging from each to the next.
void RopeFence(Arena& arena, const std::vector<Vec2>& path, float height, const std::function<void(Vec3)>& post) {
    // Along turns a leg so that its +x points back to the start, which makes x - width / 2 the far
    // end of a bay. One post at the start of the path and one for each bay therefore leave no
    // corner bare and none doubled. The path must not be empty.
    post(Raised(path.front()));
    AlongPath(arena, path, [&](float length) {
        ForBays(length, 2.9f, [&](float x, float width) {
            post({x - width / 2, 0, 0});
            std::vector<Vec3> rope;
            // Steps of 0.5 are exact in floats, so t reaches 1 and the rope ends on the post. It
            // sags most, by 0.17, at t 0.
            for (float t = -1; t <= 1; t += 0.5f) rope.emplace_back(x + t * width / 2, height - 0.17f * (1 - t * t), 0);
            arena.Model.Pipe(rope, 0.025f, kHarbourRope, 3);
        });
        Surf(arena, length);
    });
}

} // namespace

void Sea(Arena& arena, Area near, const std::vector<Area>& land, Color water) {
    const std::vector<float> xs = GridLines(near.Min.x, near.Max.x), zs = GridLines(near.Min.y, near.Max.y);
    const auto corner = [&](std::size_t i, std::size_t j) {
        const float x = xs[i] + 0.45f * std::sin(zs[j] * 2.3f + xs[i]), z = zs[j] + 0.45f * std::sin(xs[i] * 1.7f);
        return Vec3(x, kSeaLevel + kSwell * std::sin(x * 1.1f + z * 1.6f), z);
    };
    const auto isAshore = [&](Vec3 point) {
        return std::ranges::any_of(land, [&](const Area& area) {
            return point.x > area.Min.x && point.x < area.Max.x && point.z > area.Min.y && point.z < area.Max.y;
        });
    };
    const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
        // Facets with only some corners ashore stay, so the water runs on beneath the rim of the
        // land instead of stopping short of it.
        if (isAshore(a) && isAshore(b) && isAshore(c)) return;
        // Far water mirrors more of the sky.
        const float far = Clamp01(Distance(a, Raised(near.Center())) / 120);
        // Both facets of a cell pass the same corner as `a` and so mix in the same share of sky:
        // 0.3 at 60 from the middle, 0.6 from 120 on.
        arena.Backdrop.Triangle(a, b, c,
                                Paint(arena.Vary(Mix(water, arena.Sky.Zenith, far * 0.6f), 0.05f), 0.3f, 0.35f));
    };
    for (std::size_t i = 1; i < xs.size(); ++i) {
        for (std::size_t j = 1; j < zs.size(); ++j) {
            facet(corner(i - 1, j - 1), corner(i - 1, j), corner(i, j));
            facet(corner(i - 1, j - 1), corner(i, j), corner(i, j - 1));
        }
    }
    Crests(arena, near);
}

void QuayEdge(Arena& arena, const std::vector<Vec2>& path) {
    constexpr Color kWeed = Rgb(0x66765e);
    MeshBuilder& model = arena.Model;
    for (const Vec2& corner : path) model.Box(Raised(corner, -0.45f), {0.8f, 1.1f, 0.8f}, kQuayStone);
    AlongPath(arena, path, [&](float length) {
        // Reaches 0.03 farther out than the stone above it, so that the weed shows along the
        // waterline.
        model.Box({0, kSeaLevel, -0.1f}, {length, 0.6f, 0.52f}, kWeed);
        ForBays(length, 1.2f, [&](float x, float width) {
            model.Box({x, -0.2f, 0}, {width, 0.52f, 0.66f}, arena.Vary(kQuayStone.Shaded(1.08f)));
        });
    });
    RopeFence(arena, path, 0.42f, [&](Vec3 base) {
        model.Lathe(base, {{0.16f, 0}, {0.1f, 0.42f}, {0.17f, 0.5f}, {0.09f, 0.58f}}, kTownIron, 6);
        if (arena.Chance.Value() < 0.08f) PerchedBird(arena, base + kUp * 0.58f, kGullWhite);
    });
}

void PierEdge(Arena& arena, const std::vector<Vec2>& path) {
    MeshBuilder& model = arena.Model;
    AlongPath(arena, path, [&](float length) { model.Box(kUp * -0.1f, {length, 0.34f, 0.2f}, kWalnut); });
    RopeFence(arena, path, 0.55f, [&](Vec3 base) {
        const float top = arena.Chance.Float(0.68f, 0.85f);
        // The 0.2 that sinks the foot below sea level is added to the length again, so that the
        // pile ends at `top`: for 0.8 it starts at -0.9 and is 1.7 long.
        model.Cylinder(base + kUp * (kSeaLevel - 0.2f), 0.15f, top - kSeaLevel + 0.2f, arena.Vary(kOak, 0.12f), 7);
        model.Cone(base + kUp * top, 0.15f, 0.08f, 0.05f, kTownCream, 7);
        model.Cylinder(base + kUp * 0.48f, 0.175f, 0.12f, kHarbourRope, 7);
        if (arena.Chance.Value() < 0.14f) PerchedBird(arena, base + kUp * (top + 0.05f), kGullWhite);
    });
}

void SeaRocks(Arena& arena, Vec2 spot, float radius) {
    arena.At(Raised(spot, kSeaLevel), 0, [&] {
        MeshBuilder& model = arena.Backdrop;
        model.Cylinder({}, radius * 1.3f, kSwell + 0.04f, Glowing(kFoam, 0.4f), 11);
        // The origin is at sea level, so a height of 0.65 ends the cone 0.05 below floor level.
        model.Cone({}, radius, radius * 0.8f, -kSeaLevel - 0.05f, kQuayStone.Shaded(0.8f), 7);
        model.Around(kUp, 10, [&] {
            const float size = radius * arena.Chance.Float(0.22f, 0.36f);
            model.At({kForward * (radius * 0.88f), {arena.Chance.Float(-30, 30), arena.Chance.Float(0, 90), 0}},
                     [&] { model.Ellipsoid({}, Vec3(1.2f, 0.95f, 1) * size, arena.Vary(Rgb(0x8c8884), 0.14f), 5); });
        });
    });
}

void FarShore(Arena& arena, Vec2 from, Vec2 to, const TownStyle& style) {
    arena.Along(from, to, [&](float length) {
        MeshBuilder& model = arena.Backdrop;
        model.Box({0, -0.4f, -6}, {length + 4, 1.2f, 16}, kQuayStone);
        ForBays(length, 7, [&](float x, float) {
            arena.At(Vec2(x, 0), 0, [&] { FarHouse(arena, style, 4.6f); });
            if (std::abs(x) < length * 0.3f) arena.At(Vec2(x + 3, -9), 0, [&] { FarHouse(arena, style, 9.5f); });
        });
        for (const float side : {-0.2f, 0.25f}) {
            const Vec3 radii{length * 0.5f, arena.Chance.Float(13, 21), 20};
            model.Ellipsoid({side * length, -2, -28}, radii, arena.Vary(Rgb(0x7f9878)), 9);
        }
    });
}

void Hinterland(Arena& arena, Area land, Area built, const TownStyle& style) {
    constexpr float kPlot = 8.5f;
    // The slab spans -1.05 to -0.05, which keeps its top just under a floor at 0.
    arena.Backdrop.Box(Raised(land.Center(), -0.55f), Raised(land.Size(), 1), kQuayStone.Shaded(0.85f));
    ForBays(built.Size().x, kPlot, [&](float x, float) {
        ForBays(built.Size().y, kPlot, [&](float z, float) {
            arena.At(built.Center() + Vec2(x, z + kPlot / 2), 0, [&] { FarHouse(arena, style, 5); });
        });
    });
}

void Lighthouse(Arena& arena, Vec2 spot, float yaw, float size, Color stripes) {
    constexpr float kBands = 5, kBand = 1.6f, kGallery = kBands * kBand;
    const auto radius = [](float y) { return Lerp(1.8f, 1.1f, y / kGallery); };
    arena.At(spot, yaw, [&] {
        // The scale further down acts on the mesh builder alone, so the collision boxes, and later
        // the lens, multiply by size themselves.
        arena.BackstopBox({}, Vec3(2.5f, kGallery, 2.5f) * size);
        arena.BackstopBox(kForward * (1.7f * size), Vec3(1.4f, 2.1f, 0.9f) * size);
        MeshBuilder& model = arena.Backdrop;
        model.At({.Scale = Vec3(size)}, [&] {
            model.Cylinder(kUp * kSeaLevel, 2.1f, 0.25f - kSeaLevel, kQuayStone, 12);
            for (int band = 0; band < kBands; ++band) {
                const float y = band * kBand;
                // Each band ends at the radius where the next begins, the first going from 1.8 to
                // 1.66, so the tower tapers without steps.
                model.Cone(kUp * y, radius(y), radius(y + kBand), kBand, Glowing(band % 2 ? stripes : kTownCream, 0.3f),
                           12);
                // Windows start at the third band. One in the second would sit at 2.05, behind the
                // porch roof that rises to 2.65.
                if (band > 1) WallArch(model, {0, y + 0.45f, radius(y + 0.4f) + 0.01f}, {0.36f, 0.7f}, kWindowGlass);
            }
            model.Box({0, 1, 1.7f}, {1.4f, 2.1f, 0.9f}, kTownCream);
            model.TaperedBox({0, 2.05f, 1.7f}, {1.8f, 1.2f}, {0, 1.2f}, 0.6f, stripes);
            model.At({kForward * 2.15f}, [&] { HouseDoor(arena, 0, kPaintBlue); });
            model.At({kUp * kGallery}, [&] {
                model.Lathe({}, {{1.1f, -0.5f}, {1.75f, 0}, {1.75f, 0.12f}}, kTownIron, 12);
                model.Torus(kUp * 0.7f, 1.68f, 0.035f, kTownIron, 12, 3);
                model.Around(kUp, 12, [&] { model.Box({1.64f, 0.4f, 0}, {0.05f, 0.6f, 0.05f}, kTownIron); });
                model.Cylinder({}, 0.95f, 0.6f, kTownCream, 8);
                model.Cylinder(kUp * 0.6f, 0.8f, 1.2f, Glowing(kTownLamplight), 8);
                model.Around(kUp, 8, [&] { model.Box({0.33f, 1.2f, 0.8f}, {0.08f, 1.2f, 0.08f}, kTownIron); });
                model.Lathe(kUp * 1.8f, {{1.2f, 0}, {0.75f, 0.6f}, {0.12f, 1}, {0, 1.9f}}, stripes, 8);
            });
        });
        // At size 1 this is 9.2, the middle of the lamp room between 8.6 and 9.8. Two opposite
        // lamps at 30 degrees a second pass a given direction every 6 seconds.
        arena.Turning(kUp * ((kGallery + 1.2f) * size), kUp, 30, [&](MeshBuilder& lens) {
            lens.At({.Scale = Vec3(size)}, [&] {
                lens.MirrorZ([&] {
                    lens.TaperedTube({}, kForward * 1.1f, 0.2f, 0.5f, kOldBrass, 10);
                    WallDisc(lens, kForward * 1.12f, 0.44f, Glowing(Rgb(0xfff6dc)));
                });
            });
        });
    });
}

} // namespace stillpoint::arenas
