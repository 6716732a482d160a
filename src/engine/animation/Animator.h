#pragma once

#include <string_view>

#include "engine/animation/Playback.h"
#include "engine/scene/Component.h"

namespace stillpoint {

struct AnimatorState {
    std::string Name;
    std::shared_ptr<const Clip> Motion;
    /// The state that follows when the clip ends. With none, the last pose stays.
    std::string Next;
    /// The cross-fade to Next, in lengths of this state.
    float ExitFade = 0;
};

/// Plays one of some named states at a time. What a state has no track for stays as it is.
class Animator : public Component {
public:
    float Speed = 1;
    /// Ignores the time scale, as interface animation should.
    bool RealTime = false;
    /// Entered when the animator starts, unless a state was played before. Empty for none.
    std::string DefaultState;
    /// Where the clips' paths begin; the owner when empty. With several, all move alike.
    std::vector<Ref<Object>> Roots;

    Animator& AddState(AnimatorState state);
    Animator& AddState(std::string name, Clip clip, std::string next = {}, float exitFade = 0);
    bool HasState(std::string_view name) const { return IndexOf(name) >= 0; }

    /// Starts the state from its beginning, also when it is the current one. An unknown name changes nothing.
    void Play(std::string_view name) { CrossFade(name, 0); }
    /// As Play, blending from the present pose over a share of the present state's length. The new state is the
    /// current one at once.
    void CrossFade(std::string_view name, float normalizedDuration);
    /// Jumps ahead by a share of the current state's length.
    void Skip(float normalizedDuration) { mPlayback.Advance(normalizedDuration * mPlayback.Length()); }

    /// Empty before the first state.
    std::string_view CurrentState() const;
    bool IsInState(std::string_view name) const { return mCurrent >= 0 && CurrentState() == name; }
    /// In lengths of the current state; it keeps counting past 1.
    float NormalizedTime() const { return mPlayback.NormalizedTime(); }

    void OnStart() override;
    /// The engine's frame calls this.
    void Advance();

private:
    int IndexOf(std::string_view name) const;

    std::vector<AnimatorState> mStates;
    int mCurrent = -1;
    Playback mPlayback;
};

} // namespace stillpoint
