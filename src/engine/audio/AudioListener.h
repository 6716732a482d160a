#pragma once

#include "engine/scene/Component.h"

namespace stillpoint {

/// The ears: world sounds are heard from the pose of its object, usually the camera. Of several that run, the newest
/// counts; without one, sounds are heard from the origin.
class AudioListener : public Component {};

} // namespace stillpoint
