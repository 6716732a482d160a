#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/System.h"

namespace stillpoint {

class Object;

/// Builds a thing on a new, empty root object. An empty Template is "none".
using Template = std::function<void(Object& root)>;

struct SceneRecipe {
    /// Creates the scene's objects.
    std::function<void()> Build;
    /// Slow work that creates no object and that Build would otherwise do, such as making media. A background load
    /// spreads it over frames.
    std::vector<std::function<void()>> Preparations;
};

/// Everything that is loaded by name or path: scenes, templates and media.
class Catalogue : public System<Catalogue> {
public:
    void AddScene(const std::string& name, SceneRecipe recipe) { mScenes[name] = std::move(recipe); }
    /// Null for an unknown name.
    const SceneRecipe* FindScene(const std::string& name) const;

    void AddTemplate(const std::string& path, Template build) { mTemplates[path] = std::move(build); }
    /// Empty for an unknown path.
    Template FindTemplate(const std::string& path) const;

    /// `make` returns a T. It runs when the path is first loaded, and what it made is kept.
    template <class T, class Make>
    void AddMedia(const std::string& path, Make make) {
        mMedia[{typeid(T), path}] = {[make] { return std::make_shared<T>(make()); }, nullptr};
    }

    /// Null for an unknown path.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& path) {
        return std::static_pointer_cast<const T>(Load(typeid(T), path));
    }

    /// Load for media that content makes on the spot, such as a mesh that all copies of a template share.
    template <class T, class Make>
    std::shared_ptr<const T> Shared(const std::string& path, Make make) {
        if (!mMedia.contains({typeid(T), path})) AddMedia<T>(path, std::move(make));
        return Load<T>(path);
    }

    /// The media that have been made and that nothing else holds now.
    template <class T>
    std::vector<const T*> Unused() const {
        std::vector<const T*> unused;
        for (const auto& [key, medium] : mMedia) {
            if (key.first == typeid(T) && medium.Made.use_count() == 1)
                unused.push_back(static_cast<const T*>(medium.Made.get()));
        }
        return unused;
    }

    template <class T>
    std::vector<std::string> MediaPaths() const {
        return MediaPaths(typeid(T));
    }

    /// Makes every medium of the type that is not made yet, on as many threads as there are cores. Each maker must
    /// touch nothing but what it makes.
    template <class T>
    void MakeAll() {
        MakeAll(typeid(T));
    }

private:
    struct Medium {
        std::function<std::shared_ptr<const void>()> Make;
        std::shared_ptr<const void> Made;
    };

    std::shared_ptr<const void> Load(std::type_index type, const std::string& path);
    std::vector<std::string> MediaPaths(std::type_index type) const;
    void MakeAll(std::type_index type);

    std::map<std::string, SceneRecipe> mScenes;
    std::map<std::string, Template> mTemplates;
    std::map<std::pair<std::type_index, std::string>, Medium> mMedia;
};

} // namespace stillpoint
