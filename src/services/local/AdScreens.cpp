/*
 * Draws the house ad from the elapsed time alone, so the card keeps no state between frames.
 */
#include "services/local/AdScreens.h"

namespace stillpoint {

void AdCard::Show(bool rewarded, float watched, float length) {
    const bool over = watched >= length;
    Countdown->SetActive(!over);
    // Rounds up: with 8.2 seconds left it reads 9, and 0 is reached when the countdown is over.
    Seconds->Value = std::to_string(static_cast<int>(std::ceil(length - watched)));
    Ring->FillAmount = Clamp01(1 - watched / length);
    CloseButton->Owner().SetActive(rewarded && !over);
    ContinueButton->Owner().SetActive(over);
    if (rewarded) {
        Status->Value = over ? "Reward earned!" : "Watch to the end for your reward";
    } else {
        Status->Value = over ? "Thanks for watching!" : "Back to the game in a moment";
    }
    Animate(watched);
}

} // namespace stillpoint
