#pragma once

namespace stillpoint {

/// The icons of the attack button.
enum class JoyStickIcon { BULLET, FIST, PICK_UP, KNIFE };

} // namespace stillpoint
