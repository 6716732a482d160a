#pragma once

namespace stillpoint {

class Scene;

/// Declares the order in which the game's components start and take their per-frame steps.
void DeclareStepOrder(Scene& scene);

} // namespace stillpoint
