/*
 * Renders a device's output on demand and reduces it to loudness and pitch; the first 0.05 seconds
 * are rendered and dropped.
 */
#include "support/Hearing.h"

#include <cmath>

namespace stillpoint {

Heard Listen(SoundDevice& device, float seconds) {
    constexpr float kSettleSeconds = 0.05f;
    device.Update();
    device.Render(kSettleSeconds);

    const auto samples = device.Render(seconds);
    float left = 0, right = 0, crossings = 0, previous = 0;
    for (const auto& sample : samples) {
        left += sample.Left * sample.Left;
        right += sample.Right * sample.Right;
        // One count per cycle: 44 rises in 0.1 seconds make 440 Hz.
        if (previous < 0 && sample.Left + sample.Right >= 0) ++crossings;
        previous = sample.Left + sample.Right;
    }
    const auto count = static_cast<float>(samples.size());
    return {std::sqrt(left / count), std::sqrt(right / count), crossings / seconds};
}

} // namespace stillpoint
