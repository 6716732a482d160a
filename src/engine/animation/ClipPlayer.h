#pragma once

#include <string_view>

#include "engine/animation/Playback.h"
#include "engine/scene/Component.h"

namespace stillpoint {

/// Plays plain clips on its object, one at a time. Hiding the object stops it.
class ClipPlayer : public Copyable<ClipPlayer> {
public:
    float Speed = 1;
    /// Ignores the time scale. Leave it off where the caller sets Speed against the scale.
    bool RealTime = false;
    /// Plays the first clip whenever the object is shown and nothing is playing.
    bool PlayOnEnable = false;

    ClipPlayer& AddClip(std::string name, Clip clip);

    /// Plays the first clip from its beginning.
    void Play();
    /// From its beginning. An unknown name changes nothing.
    void Play(std::string_view name);
    /// Leaves the pose as it is.
    void Stop() { mPlaying = false; }
    bool IsPlaying() const { return mPlaying; }
    bool IsPlaying(std::string_view name) const { return mPlaying && mCurrent == name; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Relink(const CopyMap&) override { Stop(); }
    /// The engine's frame calls this.
    void Advance();

private:
    struct NamedClip {
        std::string Name;
        std::shared_ptr<const Clip> Motion;
    };

    std::vector<NamedClip> mClips;
    std::string mCurrent;
    Playback mPlayback;
    bool mPlaying = false;
};

} // namespace stillpoint
