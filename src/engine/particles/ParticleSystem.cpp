/*
 * Simulates particles and turns them into a list ready to draw. Play and Stop set flags on a whole
 * family of systems, and Advance does the work: it ages and moves the flights, drops the dead,
 * emits what is due and rebuilds the particles from the flights. Flights are the lasting state,
 * held in the owner's space while Attached and in world space otherwise, so Attached must not
 * change while particles live.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace stillpoint {
namespace {

/// The last share of its life, in which a solid particle shrinks to nothing.
constexpr float kShrinkShare = 0.25f;

// Drawing the forward part evenly, instead of the angle, spreads directions evenly over the cap of
// a sphere; 180 degrees gives -1 to 1, the whole sphere.
Vec3 DirectionInCone(Dice& dice, float degrees) {
    const float along = dice.Float(std::cos(Radians(degrees)), 1);
    const float aside = std::sqrt(std::max(0.0f, 1 - along * along));
    const float round = dice.Float(0, 2 * kPi);
    return {aside * std::cos(round), aside * std::sin(round), along};
}

} // namespace

ParticleSystem::ParticleSystem(Emitter settings, bool playOnStart)
    : Settings(std::move(settings)), mPlayOnStart(playOnStart) {}

void ParticleSystem::OnAttach() {
    mDice = Dice(Time::Get().FrameCount() << 32 | Identity().Slot);
}

void ParticleSystem::OnStart() {
    if (mPlayOnStart) Play();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().AllInChildren<ParticleSystem>()) {
        // Keeps a descendant that has yet to start from playing a second time.
        system->mPlayOnStart = false;
        system->mEmitting = true;
        system->mPlayTime = 0;
        // Sent in the next step, since whoever plays an effect may still move it.
        system->mDue = static_cast<float>(system->Settings.Burst);
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().AllInChildren<ParticleSystem>()) {
        system->mPlayOnStart = system->mEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().AllInChildren<ParticleSystem>()) system->Forget();
}

// Also drops a burst that was not yet sent, but leaves mEmitting alone, so a running rate goes on.
void ParticleSystem::Forget() {
    mFlights.clear();
    mParticles.clear();
    mDue = 0;
}

float ParticleSystem::InheritedSpeed() const {
    const ParticleSystem* above = Owner().Parent() ? Owner().Parent()->GetInParents<ParticleSystem>() : nullptr;
    return PlaybackSpeed * (above ? above->InheritedSpeed() : 1);
}

void ParticleSystem::Advance() {
    if (!IsPlaying()) return;
    const float seconds = Time::Get().Delta() * InheritedSpeed();
    // Drag 2 over half a second keeps e^-1, about 0.37 of the speed, whether in one step or in
    // many.
    const float kept = std::exp(-Settings.Drag * seconds);
    for (Flight& flight : mFlights) {
        flight.Age += seconds;
        flight.Velocity = flight.Velocity * kept - kUp * (Settings.Gravity * seconds);
        flight.Position += flight.Velocity * seconds;
        flight.Angles += flight.Tumble * seconds;
    }
    // Must come before Appearance, which relies on an Age below Life.
    std::erase_if(mFlights, [](const Flight& flight) { return flight.Age >= flight.Life; });

    if (mEmitting) {
        mPlayTime += seconds;
        // The fraction carries over: a rate of 30 at 60 frames a second adds 0.5, so one particle
        // leaves per two steps.
        for (mDue += Settings.Rate * seconds; mDue >= 1; --mDue) Emit();
        // Checked after sending, so a system with a burst and no rate still sends it and then
        // ends.
        mEmitting = Settings.Rate > 0 && (Settings.Duration == 0 || mPlayTime < Settings.Duration);
    }

    mParticles.clear();
    for (const Flight& flight : mFlights) mParticles.push_back(Appearance(flight));
}

void ParticleSystem::Emit() {
    const auto draw = [this](Spread spread) { return mDice.Float(spread.Low, spread.High); };
    const auto draw3 = [&](float most) { return Vec3{draw({-most, most}), draw({-most, most}), draw({-most, most})}; };
    Vec3 direction = DirectionInCone(mDice, Settings.Cone);
    if (!Settings.Attached) direction = Owner().Rotation() * direction;
    mFlights.push_back({
        .Position = (Settings.Attached ? Vec3(0) : Owner().Position()) + direction * Settings.Radius,
        .Velocity = direction * draw(Settings.Speed),
        .Tumble = draw3(Settings.Spin),
        .Angles = draw3(180),
        .Life = draw(Settings.Life),
        .Size = draw(Settings.Size),
        .Tint = Settings.Colors[mDice.Int(0, static_cast<int>(Settings.Colors.size()))],
    });
}

Particle ParticleSystem::Appearance(const Flight& flight) const {
    const float lived = flight.Age / flight.Life;
    Particle particle{flight.Position, flight.Velocity * Settings.StreakTime, {}, flight.Size, flight.Tint};
    // Growth is quickest at birth: with Growth 3, half a life gives 1 + 2 * 0.75 = 2.5 times the
    // width.
    particle.Size *= Lerp(1.0f, Settings.Growth, 1 - (1 - lived) * (1 - lived));
    if (Settings.Look == ParticleLook::Solid) {
        particle.Rotation = FromEuler(flight.Angles);
        particle.Size *= Clamp01((1 - lived) / kShrinkShare);
    } else if (lived > Settings.FadeFrom) {
        // With FadeFrom 0.3, a share of 0.65 leaves 0.35 / 0.7, half the alpha. A FadeFrom of 1
        // never gets here, so nothing is divided by 0.
        particle.Tint.A *= (1 - lived) / (1 - Settings.FadeFrom);
    }
    if (Settings.Attached) {
        particle.Position = Owner().ToWorld(particle.Position);
        particle.Streak = Owner().Rotation() * particle.Streak;
    }
    return particle;
}

} // namespace stillpoint
