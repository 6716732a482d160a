/*
 * Finds a clip by name and runs it on its own object through one Playback, which moves on only
 * while the playing flag is set.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace stillpoint {

ClipPlayer& ClipPlayer::AddClip(std::string name, Clip clip) {
    mClips.push_back({std::move(name), std::make_shared<Clip>(std::move(clip))});
    return *this;
}

void ClipPlayer::Play() {
    if (!mClips.empty()) Play(mClips.front().Name);
}

void ClipPlayer::Play(std::string_view name) {
    const auto found = std::ranges::find(mClips, name, &NamedClip::Name);
    if (found == mClips.end()) return;
    mCurrent = name;
    // Set before the first pose, since a track may hide this object and the Stop that follows must
    // not be undone.
    mPlaying = true;
    const Ref<Object> root = Owner();
    mPlayback.Start(found->Motion, {&root, 1});
    mPlayback.Advance(0);
}

void ClipPlayer::OnEnable() {
    if (PlayOnEnable && !mPlaying) Play();
}

void ClipPlayer::Advance() {
    if (!mPlaying) return;
    mPlayback.Advance(Speed * (RealTime ? Time::Get().RealDelta() : Time::Get().Delta()));
    // A looping clip's overrun stays at -1, so it never ends here.
    if (mPlayback.Overrun() >= 0) Stop();
}

} // namespace stillpoint
