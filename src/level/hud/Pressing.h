#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace stillpoint {

/// Where a control is pressed in this frame, in screen pixels; empty when it is not.
using Pressing = std::optional<Vec3>;

constexpr int kNoFinger = -1;

/// Where a finger is that a control holds; empty once it has lifted or vanished.
Pressing FollowFinger(int id);
/// Lets go of a control's finger, if it holds one.
void ReleaseFinger(int& id);

/// Whether a control reads the mouse. A press stays with the device that began it.
bool UsesMouse(bool isPressing, int fingerId);
/// Where the mouse is while its button is down. Unlike a finger, the held mouse may take a control wherever its press
/// began.
Pressing HeldMouse();

/// A level is being played, and is not paused.
bool IsPlayRunning();

} // namespace stillpoint
