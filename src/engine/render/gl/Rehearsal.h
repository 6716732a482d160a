#pragma once

#include <deque>
#include <functional>

namespace stillpoint {

/// A driver builds a shader when it is first drawn with, and again for each new blending or depth test, which takes
/// longer than a frame. Each of these steps draws a triangle without area in one such way, so that play never waits.
using Rehearsal = std::deque<std::function<void()>>;

} // namespace stillpoint
