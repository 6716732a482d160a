#pragma once

namespace stillpoint {

enum class Ease { Linear, In, Out, InOut, OutBack };

/// Shapes a progress from 0 to 1. OutBack overshoots 1 on the way.
constexpr float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    }
    return t;
}

} // namespace stillpoint
