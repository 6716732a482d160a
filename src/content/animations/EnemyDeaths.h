#pragma once

#include "engine/animation/Clip.h"

namespace stillpoint::animations {

Clip FallBack();
Clip Crumple();

/// The size of a dead automaton and of its parts, from its death on.
Keyframes<float> Dwindling();

} // namespace stillpoint::animations
