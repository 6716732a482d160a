#pragma once

#include "core/AudioManager.h"
#include "engine/ui/Button.h"

namespace stillpoint {

inline void PlayButtonSound() {
    AudioManager::instance->PlaySound("button");
}

/// A click runs the action, given as for Listeners::Add, and then sounds.
template <class... Action>
void OnClickWithSound(Button& button, Action... action) {
    button.OnClick.Add(action...);
    button.OnClick.Add(PlayButtonSound);
}

} // namespace stillpoint
