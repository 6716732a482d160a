/*
 * Builds birds purely as looks, from a few low-sided shapes. A perched one joins the arena's
 * shared backdrop, while a flock becomes one turning model of its own. Both roll the arena's dice,
 * so adding a bird changes what is rolled after it.
 */
#include "content/arenas/kit/Birds.h"

namespace stillpoint::arenas {

void PerchedBird(Arena& arena, Vec3 feet, Color plumage) {
    constexpr Color kBeak = Rgb(0xd9a04e);
    arena.At(feet, arena.Chance.Float(0, 360), [&] {
        MeshBuilder& model = arena.Backdrop;
        model.Box(kUp * 0.025f, {0.05f, 0.05f, 0.015f}, kBeak);
        model.Ellipsoid(kUp * 0.11f, {0.07f, 0.07f, 0.12f}, plumage, 6);
        model.TaperedTube({0, 0.13f, 0}, {0, 0.15f, -0.22f}, 0.07f, 0.01f, plumage.Shaded(0.7f), 4);
        model.Sphere({0, 0.2f, 0.08f}, 0.045f, plumage, 5);
        model.TaperedTube({0, 0.2f, 0.11f}, {0, 0.19f, 0.17f}, 0.018f, 0, kBeak, 3);
    });
}

void WheelingBirds(Arena& arena, Vec3 center, float radius, Color plumage) {
    constexpr int kBirds = 6;
    constexpr float kSpeed = 2.5f;
    const Paint paint = Glowing(plumage, 0.6f);
    // The turn rate is speed over radius: at radius 10 it is 0.25 radians, about 14 degrees, a
    // second. All birds turn together, so those nearer the middle fly slower.
    arena.Turning(center, kUp, -Degrees(kSpeed / radius), [&](MeshBuilder& model) {
        model.Around(kUp, kBirds, [&] {
            const Vec3 place{radius * arena.Chance.Float(0.6f, 1.2f), arena.Chance.Float(-1, 1), 0};
            model.At({place, {0, 0, 15}}, [&] {
                model.Ellipsoid({}, {0.07f, 0.06f, 0.22f}, paint, 4);
                model.MirrorX([&] {
                    model.TaperedTube({}, {0.25f, 0.12f, 0.05f}, 0.05f, 0.06f, paint, 3);
                    model.TaperedTube({0.25f, 0.12f, 0.05f}, {0.6f, 0.04f, -0.08f}, 0.06f, 0, paint.Shaded(0.8f), 3);
                });
            });
        });
    });
}

} // namespace stillpoint::arenas
