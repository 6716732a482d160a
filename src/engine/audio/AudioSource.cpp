/*
 * Keeps time for each source: real seconds first use up the delay, and the rest, times the pitch,
 * moves the position.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Scene.h"

namespace stillpoint {

void AudioSource::PlayDelayed(float seconds) {
    mPlayingClip = IsRunning() ? Clip : nullptr;
    mPosition = 0;
    mDelay = seconds;
    ++mPlayCount;
}

void AudioSource::AdvanceAll(float realSeconds) {
    for (AudioSource* source : Scene::Get().All<AudioSource>()) source->Advance(realSeconds);
}

void AudioSource::Advance(float realSeconds) {
    if (!IsPlaying()) return Stop();

    const float waited = std::min(mDelay, realSeconds);
    mDelay -= waited;
    // A delay of 0.01 and a frame of 0.016 leave 0.006 seconds of sound.
    mPosition += (realSeconds - waited) * Pitch;

    const double length = mPlayingClip->Seconds();
    if (mPosition < length) return;
    // An empty clip stops instead, as fmod by 0 gives no number.
    if (Loop && length > 0) {
        mPosition = std::fmod(mPosition, length);
    } else {
        Stop();
    }
}

} // namespace stillpoint
