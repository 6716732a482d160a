#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Dice.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace stillpoint {

struct Mesh;

enum class ParticleLook {
    /// A round, soft-edged billboard that covers what is behind it: smoke.
    Soft,
    /// The same, adding its light: flashes.
    Glow,
    /// A glow drawn from the particle back along its Streak.
    Spark,
    /// The emitter's Shape, lit, tinted and tumbling.
    Solid,
};

/// Each particle draws its own value from between the two.
struct Spread {
    float Low = 0;
    float High = Low;
};

/// What a particle system sends out. Directions are those of its object.
struct Emitter {
    ParticleLook Look = ParticleLook::Glow;
    /// For Solid: a mesh about 1 across.
    std::shared_ptr<const Mesh> Shape;

    /// Particles at once when played.
    int Burst = 0;
    /// Particles a second while playing.
    float Rate = 0;
    /// Seconds for which Rate lasts; 0 for as long as the system plays.
    float Duration = 0;

    /// Seconds.
    Spread Life{1};
    /// Negative flies inward from Radius.
    Spread Speed;
    /// Degrees between forward and the widest direction; 180 is all round.
    float Cone = 180;
    /// How far along its direction a particle starts.
    float Radius = 0;
    /// Downward, in units a second squared; negative rises.
    float Gravity = 0;
    /// The rate at which speed is lost, per second.
    float Drag = 0;
    /// The fastest tumble, in degrees a second.
    float Spin = 0;
    /// Particles keep their place on the object as it moves, instead of staying behind.
    bool Attached = false;

    /// Width at birth.
    Spread Size{0.1f};
    /// The width at death, as a multiple of that at birth. A Solid also shrinks away at the very end.
    float Growth = 1;
    /// A Spark's length, in seconds of its flight.
    float StreakTime = 0.04f;
    /// Each particle takes one.
    std::vector<Color> Colors{Color{}};
    /// The share of its life after which a particle that is not Solid begins to fade.
    float FadeFrom = 0.3f;
};

/// In world space, ready to draw.
struct Particle {
    Vec3 Position;
    /// From a Spark's tail to its head.
    Vec3 Streak;
    Quat Rotation;
    /// Full width.
    float Size = 0;
    Color Tint;
};

/// Decoration only: it draws from dice of its own. Play, Stop and Clear also reach the systems on descendants.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(Emitter settings = {}, bool playOnStart = false);

    Emitter Settings;
    /// Multiplies scaled time, for the systems on descendants too.
    float PlaybackSpeed = 1;

    /// Sends the burst and starts the rate, again when already playing.
    void Play();
    /// Sends no more; living particles live on.
    void Stop();
    void Clear();
    /// Still sending, or with living particles.
    bool IsPlaying() const { return mEmitting || !mParticles.empty(); }

    const std::vector<Particle>& Particles() const { return mParticles; }

    void OnAttach() override;
    void OnStart() override;
    void OnDisable() override { Forget(); }
    /// The engine's frame calls this.
    void Advance();

private:
    struct Flight {
        Vec3 Position;
        Vec3 Velocity;
        Vec3 Tumble;
        Vec3 Angles;
        float Age = 0;
        float Life = 0;
        float Size = 0;
        Color Tint;
    };

    float InheritedSpeed() const;
    void Emit();
    void Forget();
    Particle Appearance(const Flight& flight) const;

    std::vector<Flight> mFlights;
    std::vector<Particle> mParticles;
    Dice mDice{0};
    float mPlayTime = 0;
    float mDue = 0;
    bool mEmitting = false;
    bool mPlayOnStart;
};

} // namespace stillpoint
