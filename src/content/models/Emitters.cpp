/*
 * Supplies the parts of which effects are made: functions that fill in an Emitter from a few
 * numbers, meshes for the solid particles, and AddEmitters, which attaches a finished list to an
 * object. The builders derive their ranges from the greatest size, speed and life asked for, and
 * callers may still overwrite single fields of the result. The meshes are about one unit across
 * and centred on the origin, so that an emitter's size is roughly the width seen and pieces tumble
 * about their middle.
 */
#include "content/models/Emitters.h"

#include "content/models/Toybox.h"
#include "engine/scene/Object.h"

namespace stillpoint::models {
namespace {

constexpr Paint kBareMetal{Color{}, 0.3f, 0.5f};
constexpr Paint kBareEnamel{Color{}, 0.45f, 0.2f};

/// A knot of balls, shading from `paint` on one side to `shade` on the other.
void Puff(MeshBuilder& m, Paint paint, Color shade) {
    // The shade comes in from below: above y 0.2 there is only `paint`, at y 0 three tenths of
    // `shade`, and from about -0.47 down nothing else. The glow is carried over, since a new Paint
    // is made for each point.
    m.Repaint([&](Vec3 at, Paint) { return Paint(Mix(paint.Tint, shade, Clamp01(0.3f - at.y * 1.5f)), paint.Glow); },
              [&] {
                  m.Sphere({}, 0.38f, paint, 8);
                  // The slanted axis puts the three smaller balls at different heights, about 0.1,
                  // -0.16 and 0.21, so the lump looks irregular from every side.
                  m.Around(Normalized(Vec3(1, 1, 0)), 3, [&] { m.Sphere({0, 0.1f, 0.3f}, 0.25f, paint, 7); });
              });
}

} // namespace

// A single particle that starts to fade at once. The given alpha is replaced by 0.55.
Emitter Flash(float size, float life, Color color) {
    return {
        .Burst = 1, .Life = {life}, .Size = {size}, .Growth = 1.5f, .Colors = {color.WithAlpha(0.55f)}, .FadeFrom = 0};
}

Emitter Pop(float size, float life, Color color) {
    const SharedMesh spikes = Modelled("Bit/Spikes", [](MeshBuilder& m) {
        const auto whiteHot = [](Vec3 at, Paint) {
            // White at the centre and fully orange from a distance of about 0.42, so the tips of
            // the longer spikes are orange.
            return Glowing(Mix({}, Rgb(0xffb640), Clamp01(Length(at) * 2.4f)));
        };
        m.Repaint(whiteHot, [&] {
            // Spikes with x 0 point nearly along the axis and are drawn once; the other two are
            // repeated five times round it, which makes twelve in all.
            for (const Vec3& spike : {Vec3{0, 0.5f, 0}, {0.3f, 0.2f, 0.2f}, {0.42f, -0.2f, 0}, {0, -0.36f, 0.1f}})
                m.Around(kUp, spike.x > 0 ? 5 : 1, [&] { m.TaperedTube({}, spike, 0.11f, 0, {}, 4); });
        });
    });
    // Starts at half the size and doubles, so `size` is what it reaches at the end: a pop of 6
    // swells from 3.
    return {.Look = ParticleLook::Solid,
            .Shape = spikes,
            .Burst = 1,
            .Life = {life},
            .Size = {size / 2},
            .Growth = 2,
            .Colors = {color}};
}

// Sparks(14, 5, 0.3f) gives speeds from 2.5 to 5 and lives from 0.15 to 0.3. A growth below 1
// shrinks them as they burn out.
Emitter Sparks(int count, float speed, float life, std::vector<Color> colors) {
    return {.Look = ParticleLook::Spark,
            .Burst = count,
            .Life = {life / 2, life},
            .Speed = {speed / 2, speed},
            .Radius = 0.05f,
            .Gravity = 3,
            .Drag = 3,
            .Size = {0.035f, 0.06f},
            .Growth = 0.4f,
            .StreakTime = 0.035f,
            .Colors = std::move(colors),
            .FadeFrom = 0.6f};
}

Emitter Smoke(int count, float size, float speed, float life, Color color) {
    return {.Look = ParticleLook::Soft,
            .Burst = count,
            .Life = {life * 0.6f, life},
            .Speed = {speed / 3, speed},
            .Gravity = -0.8f,
            .Drag = 4,
            .Size = {size * 0.6f, size},
            .Growth = 2.6f,
            .Colors = {color}};
}

// The lives are fixed here and not a parameter; whoever needs shorter ones sets Life afterwards.
// The starting radius equals the size, so larger pieces begin farther apart and overlap less.
Emitter Debris(SharedMesh shape, int count, float size, float speed, std::vector<Color> colors) {
    return {.Look = ParticleLook::Solid,
            .Shape = std::move(shape),
            .Burst = count,
            .Life = {0.55f, 0.95f},
            .Speed = {speed * 0.45f, speed},
            .Radius = size,
            .Gravity = 5,
            .Drag = 1.4f,
            .Spin = 600,
            .Size = {size * 0.7f, size},
            .Colors = std::move(colors)};
}

SharedMesh CogBit() {
    return Modelled("Bit/Cog", [](MeshBuilder& m) { Cog(m, {}, 0.5f, 0.16f, kBareMetal, 7); });
}

SharedMesh SpringBit() {
    return Modelled("Bit/Spring", [](MeshBuilder& m) { Spring(m, {0, -0.5f, 0}, 0.2f, 1, 0.06f, kBareMetal); });
}

SharedMesh ShardBit() {
    return Modelled("Bit/Shard", [](MeshBuilder& m) {
        m.Extrude({}, {{-0.4f, -0.3f}, {0.45f, -0.2f}, {0.2f, 0.2f}, {-0.15f, 0.5f}}, 0.1f, kBareEnamel);
    });
}

SharedMesh StarBit() {
    return Modelled("Bit/Star",
                    [](MeshBuilder& m) { m.Extrude({}, StarOutline(5, 0.5f, 0.24f), 0.16f, Glowing({}, 0.8f)); });
}

SharedMesh SweetBit() {
    return Modelled("Bit/Sweet", [](MeshBuilder& m) {
        m.Ellipsoid({}, {0.3f, 0.22f, 0.22f}, kBareEnamel, 6);
        // The twisted ends begin at 0.24, inside the body's 0.3, so that no gap shows, and flare
        // outward from there.
        m.MirrorX([&] { m.TaperedTube({0.24f, 0, 0}, {0.52f, 0, 0}, 0.04f, 0.2f, kBareEnamel.Shaded(0.85f), 5); });
    });
}

SharedMesh LollipopBit() {
    return Modelled("Bit/Lollipop", [](MeshBuilder& m) {
        m.Tube({0, -0.55f, 0}, {}, 0.03f, kBareEnamel, 4);
        for (int ring = 0; ring < 4; ++ring)
            Disc(m, {0, 0.2f, 0}, 0.3f - 0.07f * ring, 0.08f + 0.02f * ring, ring % 2 ? kBareEnamel : Enamel(0xff4f8b),
                 10);
    });
}

SharedMesh FireBit() {
    return Modelled("Bit/Fire", [](MeshBuilder& m) { Puff(m, Glowing({}, 0.85f), Rgb(0xff7a4a)); });
}

SharedMesh CloudBit() {
    return Modelled("Bit/Cloud", [](MeshBuilder& m) { Puff(m, Glowing({}, 0.2f), Rgb(0xb8b0c0)); });
}

ParticleSystem& AddEmitters(Object& object, const std::vector<Emitter>& emitters, bool playOnStart) {
    // The list must not be empty. Only this system is told whether to play on start; the rest are
    // left to be played through it, which is why they hang beneath its object.
    ParticleSystem& first = object.Add<ParticleSystem>(emitters.front(), playOnStart);
    for (std::size_t i = 1; i < emitters.size(); ++i) object.AddChild("Particles").Add<ParticleSystem>(emitters[i]);
    return first;
}

} // namespace stillpoint::models
