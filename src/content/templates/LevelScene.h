#pragma once

#include <functional>
#include <string>
#include <vector>

namespace stillpoint::templates {

/// Registers a level scene: the arena, the player, the explosion service and the level's interface.
///
/// `buildArena` creates the static colliders (on the default layer), the Environment and the NavSurface.
/// `preparations` is slow work of the arena that a background load may do ahead; see SceneRecipe.
void AddLevelScene(const std::string& name, std::function<void()> buildArena,
                   std::vector<std::function<void()>> preparations = {});

} // namespace stillpoint::templates
