/*
 * Finds scenes, templates and media by key. Media are made lazily: Load makes one when it is first
 * asked for, and MakeAll makes a whole type beforehand on several threads.
 */
#include "engine/scene/Catalogue.h"

#include <malloc.h>

#include "engine/Together.h"

namespace stillpoint {

const SceneRecipe* Catalogue::FindScene(const std::string& name) const {
    const auto found = mScenes.find(name);
    // The pointer stays valid while other scenes are added, since a std::map does not move its
    // entries.
    return found == mScenes.end() ? nullptr : &found->second;
}

Template Catalogue::FindTemplate(const std::string& path) const {
    const auto found = mTemplates.find(path);
    return found == mTemplates.end() ? nullptr : found->second;
}

std::shared_ptr<const void> Catalogue::Load(std::type_index type, const std::string& path) {
    const auto found = mMedia.find({type, path});
    if (found == mMedia.end()) return nullptr;
    Medium& medium = found->second;
    if (!medium.Made) medium.Made = medium.Make();
    return medium.Made;
}

void Catalogue::MakeAll(std::type_index type) {
    // Collected first, so that the threads leave the map itself alone and each writes only the
    // Made of its own entry, which needs no lock.
    std::vector<Medium*> unmade;
    for (auto& [key, medium] : mMedia) {
        if (key.first == type && !medium.Made) unmade.push_back(&medium);
    }
    ForEachTogether(unmade.size(), [&](std::size_t i) { unmade[i]->Made = unmade[i]->Make(); });
    // The makers' scraps lie in their threads' heaps, which would keep them.
    malloc_trim(0);
}

std::vector<std::string> Catalogue::MediaPaths(std::type_index type) const {
    std::vector<std::string> paths;
    for (const auto& [key, medium] : mMedia) {
        if (key.first == type) paths.push_back(key.second);
    }
    return paths;
}

} // namespace stillpoint
