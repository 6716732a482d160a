#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace stillpoint {

/// Plays a clip at its object's position. How far it has got follows from the engine's real-time clock and its pitch,
/// with or without a sound device. Hiding the object stops it.
class AudioSource : public Component {
public:
    /// From `Catalogue::Load<SoundClip>`. A change takes effect at the next Play.
    std::shared_ptr<const SoundClip> Clip;
    /// From 0 to 1.
    float Volume = 1;
    /// The speed of play: 0.5 is an octave lower and lasts twice as long. The time scale has no effect of its own.
    float Pitch = 1;
    /// 0 is heard the same everywhere; 1 comes from the object and weakens with distance.
    float SpatialBlend = 0;
    bool Loop = false;
    /// A muted source plays on unheard.
    bool Mute = false;

    /// Starts from the beginning, also when already playing. Without a clip, or while hidden, nothing plays.
    void Play() { PlayDelayed(0); }
    /// Like Play, after a wait in real seconds, during which it already counts as playing.
    void PlayDelayed(float seconds);
    void Stop() { mPlayingClip = nullptr; }
    bool IsPlaying() const { return mPlayingClip && IsRunning(); }

    void OnDisable() override { Stop(); }

    /// Moves every source on. The engine's frame calls this.
    static void AdvanceAll(float realSeconds);

private:
    friend class SoundDevice;

    void Advance(float realSeconds);

    std::shared_ptr<const SoundClip> mPlayingClip;
    /// Seconds into the clip.
    double mPosition = 0;
    float mDelay = 0;
    /// Lets the device tell a fresh start from a sound that goes on.
    std::uint32_t mPlayCount = 0;
};

} // namespace stillpoint
