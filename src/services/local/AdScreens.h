#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The screens of the local ad provider. No component steps under a cover, so the provider drives them.
namespace stillpoint {

/// The house ad.
class AdCard : public Component {
public:
    /// Says what the player is waiting for.
    Ref<Text> Status;
    /// Shown while the countdown runs, with its seconds and its ring.
    Ref<Object> Countdown;
    Ref<Text> Seconds;
    Ref<Image> Ring;
    /// Leaves a rewarded ad early, without the reward.
    Ref<Button> CloseButton;
    /// Shown once the countdown has run out.
    Ref<Button> ContinueButton;
    /// Poses the picture for the real seconds since the card appeared.
    std::function<void(float seconds)> Animate;

    /// Shows a countdown of `length` seconds of which `watched` have gone by.
    void Show(bool rewarded, float watched, float length);
};

/// Lists the state of each ad unit.
class AdDebugger : public Component {
public:
    Ref<Text> Report;
    Ref<Button> CloseButton;
};

} // namespace stillpoint
