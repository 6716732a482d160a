#pragma once

#include "content/animations/Skeleton.h"

namespace stillpoint {
class Animator;
}

namespace stillpoint::animations {

/// Adds an automaton's eight states. The feet keep still on the ground when it runs at `runSpeed`.
void AddEnemyStates(Animator& animator, float runSpeed);

/// Poses to be pictured in.
Stance Brandishing();
Stance Shouldering();

} // namespace stillpoint::animations
