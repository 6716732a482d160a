#pragma once

#include <memory>
#include <vector>

namespace stillpoint {

class AudioSource;

/// Makes the scene's audio sources heard. It only reads the scene, so the game runs the same without it.
class SoundDevice {
public:
    enum class Output {
        Speakers,
        /// Nothing is played; Render hands over what would have been.
        Loopback,
    };

    struct StereoSample {
        float Left;
        float Right;
    };

    /// Where there is no such output the device stays silent, and every call does nothing.
    explicit SoundDevice(Output output = Output::Speakers);
    ~SoundDevice();

    bool IsOpen() const { return mMixer != nullptr; }

    /// Follows the scene. Call it once a frame, also while the engine is paused: that holds every sound where it is.
    void Update();

    /// Mixes the next `seconds` of a loopback device, at the clips' sample rate.
    std::vector<StereoSample> Render(float seconds);

private:
    struct Mixer;

    void ReleaseEndedVoices();
    void StartVoice(const AudioSource& source);

    std::unique_ptr<Mixer> mMixer;
};

} // namespace stillpoint
