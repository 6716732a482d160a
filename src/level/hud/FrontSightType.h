#pragma once

namespace stillpoint {

/// The crosshairs of the HUD.
enum class FrontSightType { NORMAL, FIRE, PICKUP, ATTACK, KNIFE };

} // namespace stillpoint
