#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace stillpoint {

class AudioSource;
struct SoundClip;

/// Plays the game's sounds and music by name, slows world sounds with time and follows the music setting.
class AudioManager : public Component {
public:
    /// Set in the start step.
    static inline Ref<AudioManager> instance;

    /// The pitch of world sounds at the current time scale.
    float Pitch = 1;

    /// An interface sound. Each PlaySound gives the sound's object, or null while sounds are muted.
    Object* PlaySound(const std::string& name) { return PlaySound(name, 0, Vec3(0)); }
    /// A world sound.
    Object* PlaySound(const std::string& name, Vec3 position) { return PlaySound(name, 1, position); }
    Object* PlaySound(const std::string& name, float spatialBlend, Vec3 position);
    /// Loops until the scene ends.
    void PlayBackgroundMusic(const std::string& name);
    /// Leaves the music playing.
    void StopAll();
    /// Muting stops the music; unmuting does not start it again.
    void SetBackgroundMusicMute(bool mute);
    void SetSoundMute(bool mute);

    void OnStart() override { _Init(); }
    void OnFrame() override;

private:
    /// From a sound's name to its path in the catalogue.
    static const std::map<std::string, std::string> mAudioClipPath;

    /// The object's source, which is added when it has none.
    static AudioSource& GetTransformAudioSource(Object& object);

    void _Init();
    /// Null for an unknown name.
    std::shared_ptr<const SoundClip> LoadAudioClip(const std::string& name);
    void FollowTimeScale();
    void RemoveSpentSounds();
    void FollowMusicSetting();

    /// The clips loaded so far, by name.
    std::map<std::string, std::shared_ptr<const SoundClip>> mAudioClips;
    Ref<AudioSource> mBackgroundMusicAudioSource;
    std::vector<Ref<AudioSource>> mAudioSource;
    float mBackgroundMusicVolume = 1;
    float mSoundVolume = 1;
    bool mBackgroundMusicMute = false;
    bool mSoundMute = false;
};

} // namespace stillpoint
