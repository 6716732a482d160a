#pragma once

namespace stillpoint {
class Animator;
}

namespace stillpoint::animations {

/// Adds the 20 states of the first-person arms. They move "Left" and "Right", each with a "Sleeve" and a "Fist", the
/// right also with an "Open" hand, and a blade's "Streak", in the space of the view.
void AddArmStates(Animator& animator);

} // namespace stillpoint::animations
