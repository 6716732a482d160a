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
/// Where the mouse is while its button is down.
Pressing HeldMouse();
/// The same, only in the frame in which the button goes down. A control begins with this, as it does with a new touch,
/// so that a press meant for a button or for the other control cannot slide into it.
Pressing NewMousePress();

/// A level is being played, and is not paused.
bool IsPlayRunning();

} // namespace stillpoint
