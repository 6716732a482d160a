#pragma once

#include <string>

#include "engine/Log.h"
#include "engine/scene/Scene.h"

namespace stillpoint {

/// Instantiates a template that the game cannot do without: an unknown path is an error.
inline Object& CreatePrefab(const std::string& path) {
    Object* const object = Scene::Get().Instantiate(path);
    if (!object) Fail("There is no template \"" + path + '"');
    return *object;
}

} // namespace stillpoint
