#pragma once

#include <functional>

namespace stillpoint {

using OnWindowClosed = std::function<void()>;
using OnBlindBoxOpen = std::function<void()>;
/// The blind box's whole sequence has ended. May be empty.
using OnBlindBoxOpenFinish = std::function<void()>;

} // namespace stillpoint
