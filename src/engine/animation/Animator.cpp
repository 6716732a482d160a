/*
 * Keeps named states and runs the current one's clip on a single Playback. A clip that does not
 * loop enters its state's Next when it runs out, through the same CrossFade that callers use.
 * Until a first state is entered the index is -1 and Advance does nothing.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace stillpoint {

Animator& Animator::AddState(AnimatorState state) {
    mStates.push_back(std::move(state));
    return *this;
}

Animator& Animator::AddState(std::string name, Clip clip, std::string next, float exitFade) {
    return AddState({std::move(name), std::make_shared<Clip>(std::move(clip)), std::move(next), exitFade});
}

int Animator::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(mStates, name, &AnimatorState::Name);
    return found == mStates.end() ? -1 : static_cast<int>(found - mStates.begin());
}

void Animator::CrossFade(std::string_view name, float normalizedDuration) {
    const int index = IndexOf(name);
    if (index < 0) return;
    if (Roots.empty()) Roots.emplace_back(Owner());
    mCurrent = index;
    // The length is read before Start replaces the clip, so it is the outgoing state's; on first
    // entry it is 0 and nothing fades.
    mPlayback.Start(mStates[index].Motion, Roots, normalizedDuration * mPlayback.Length());
    mPlayback.Advance(0);
}

std::string_view Animator::CurrentState() const {
    return mCurrent < 0 ? std::string_view() : mStates[mCurrent].Name;
}

void Animator::OnStart() {
    if (mCurrent < 0) Play(DefaultState);
}

void Animator::Advance() {
    if (mCurrent < 0 || Speed == 0) return;
    mPlayback.Advance(Speed * (RealTime ? Time::Get().RealDelta() : Time::Get().Delta()));
    const AnimatorState& state = mStates[mCurrent];
    if (const float overrun = mPlayback.Overrun(); overrun >= 0 && HasState(state.Next)) {
        CrossFade(state.Next, state.ExitFade);
        // The time past the end goes to the new state: 1.02 seconds into a clip of 1 starts the
        // next at 0.02.
        mPlayback.Advance(overrun);
    }
}

} // namespace stillpoint
