#pragma once

#include <span>

#include "content/sounds/kit/Tune.h"

namespace stillpoint::sounds {

/// The lines of the menu's waltz and of the boss's tune: the melody, the harmony, the bass, and then any others.
std::span<const Part> MenuWaltzParts();
std::span<const Part> BossTuneParts();

} // namespace stillpoint::sounds
