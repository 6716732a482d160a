#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace stillpoint {
namespace {

/// A world sound has its full volume up to this distance.
constexpr float kFullVolumeDistance = 3;
/// This much farther off it has half. Far gentler than nature, so that a shot across an arena still warns the player.
constexpr float kHalvingDistance = 15;
/// Nearer than this a sound moves to the middle, or the player's own weapon would be heard in one ear.
constexpr float kSidedDistance = 2;
/// Leaves room for several sounds at once before the mixer's limiter has to act.
constexpr float kMasterVolume = 0.9f;

/// One playing of one source.
struct Voice {
    Ref<const AudioSource> Source;
    std::uint32_t PlayCount;
    ALuint Handle;
    const SoundClip* Clip;
    bool Held = true;
};

/// Where a point lies for the listener: x to the right, y up and z ahead.
Vec3 AsHeard(Vec3 point, const AudioListener* listener) {
    if (!listener) return point;
    const Object& ears = listener->Owner();
    const Vec3 offset = point - ears.Position();
    return {Dot(offset, ears.Right()), Dot(offset, ears.Up()), Dot(offset, ears.Forward())};
}

// OpenAL has no blend between flat and positional sound, so it is given only a direction and a finished gain.
void Tune(ALuint handle, const AudioSource& source, const AudioListener* listener) {
    const Vec3 place = AsHeard(source.Owner().Position(), listener);
    const float distance = Length(place);
    const float falloff = 1 / (1 + std::max(distance - kFullVolumeDistance, 0.0f) / kHalvingDistance);
    const Vec3 direction = Lerp(kForward, Normalized(place), source.SpatialBlend * Clamp01(distance / kSidedDistance));

    // OpenAL's listener looks along -z.
    alSource3f(handle, AL_POSITION, direction.x, direction.y, -direction.z);
    alSourcef(handle, AL_GAIN, source.Mute ? 0 : source.Volume * Lerp(1.0f, falloff, source.SpatialBlend));
    alSourcef(handle, AL_PITCH, source.Pitch);
    alSourcei(handle, AL_LOOPING, source.Loop);
}

void Hold(Voice& voice, bool held) {
    if (voice.Held == held) return;
    voice.Held = held;
    ALint state = 0;
    alGetSourcei(voice.Handle, AL_SOURCE_STATE, &state);
    // After a hitch a voice runs out before its source does, and playing it then would start it all over again.
    if (state == AL_STOPPED) return;
    if (held) {
        alSourcePause(voice.Handle);
    } else {
        alSourcePlay(voice.Handle);
    }
}

} // namespace

struct SoundDevice::Mixer {
    ~Mixer() {
        for (const Voice& voice : Voices) alDeleteSources(1, &voice.Handle);
        for (const auto& [clip, buffer] : Buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        if (Device) alcCloseDevice(Device);
    }

    ALuint BufferOf(const std::shared_ptr<const SoundClip>& clip) {
        ALuint& buffer = Buffers[clip];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, clip->Samples.data(),
                         static_cast<ALsizei>(clip->Samples.size() * sizeof(std::int16_t)), SoundClip::kSampleRate);
        }
        return buffer;
    }

    /// A buffer is a second copy of its clip, and quickly made again.
    void ReleaseUnusedBuffers() {
        std::erase_if(Buffers, [this](const auto& entry) {
            if (std::ranges::count(Voices, entry.first.get(), &Voice::Clip) > 0) return false;
            alDeleteBuffers(1, &entry.second);
            return true;
        });
    }

    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    std::map<std::shared_ptr<const SoundClip>, ALuint> Buffers;
    std::vector<Voice> Voices;
};

SoundDevice::SoundDevice(Output output) {
    auto mixer = std::make_unique<Mixer>();
    // Filtering for headphones would colour the music and the interface too.
    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    // No effects are used, and every voice would set memory aside for them.
    attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, 0});
    if (output == Output::Loopback) {
        mixer->Device = alcLoopbackOpenDeviceSOFT(nullptr);
        attributes.insert(attributes.end(), {ALC_FREQUENCY, SoundClip::kSampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    } else {
        mixer->Device = alcOpenDevice(nullptr);
    }
    if (!mixer->Device) return;

    attributes.push_back(0);
    mixer->Context = alcCreateContext(mixer->Device, attributes.data());
    if (!mixer->Context || !alcMakeContextCurrent(mixer->Context)) return;

    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, kMasterVolume);
    mMixer = std::move(mixer);
}

SoundDevice::~SoundDevice() = default;

void SoundDevice::Update() {
    if (!mMixer) return;
    Scene& scene = Scene::Get();

    ReleaseEndedVoices();
    for (const AudioSource* source : scene.All<AudioSource>()) {
        if (!source->IsPlaying() || source->mDelay > 0) continue;
        const auto playsIt = [source](const Voice& voice) { return voice.Source.Get() == source; };
        if (std::ranges::none_of(mMixer->Voices, playsIt)) StartVoice(*source);
    }

    mMixer->ReleaseUnusedBuffers();

    const std::vector<AudioListener*> listeners = scene.Running<AudioListener>();
    for (Voice& voice : mMixer->Voices) {
        Tune(voice.Handle, *voice.Source, listeners.empty() ? nullptr : listeners.back());
        Hold(voice, Engine::Get().IsPaused());
    }
}

void SoundDevice::ReleaseEndedVoices() {
    std::erase_if(mMixer->Voices, [](const Voice& voice) {
        if (voice.Source && voice.Source->IsPlaying() && voice.Source->mPlayCount == voice.PlayCount) return false;
        alDeleteSources(1, &voice.Handle);
        return true;
    });
}

void SoundDevice::StartVoice(const AudioSource& source) {
    ALuint handle = 0;
    alGenSources(1, &handle);
    // All of the mixer's voices are busy. The sound joins in when one comes free.
    if (handle == 0) return;
    alSourcei(handle, AL_BUFFER, static_cast<ALint>(mMixer->BufferOf(source.mPlayingClip)));
    // A delay seldom ends on a frame, and skipping that little would cost the sound its attack.
    if (source.mPosition > Time::kLongestFrame) alSourcef(handle, AL_SEC_OFFSET, static_cast<float>(source.mPosition));
    mMixer->Voices.push_back({source, source.mPlayCount, handle, source.mPlayingClip.get()});
}

std::vector<SoundDevice::StereoSample> SoundDevice::Render(float seconds) {
    std::vector<StereoSample> samples(static_cast<std::size_t>(std::lround(seconds * SoundClip::kSampleRate)));
    if (mMixer) alcRenderSamplesSOFT(mMixer->Device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

} // namespace stillpoint
