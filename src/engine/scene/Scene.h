#pragma once

#include <deque>
#include <typeindex>

#include "engine/System.h"
#include "engine/scene/Object.h"

namespace stillpoint {

using Template = std::function<void(Object& root)>;

/// Owns every object and runs the steps of their components.
class Scene : public System<Scene> {
public:
    ~Scene();

    /// A new, empty root object.
    Object& Create(std::string name);
    Object& Instantiate(const Template& build, Vec3 position = {}, Quat rotation = {});
    /// From the catalogue, named after the path's last part; null for an unknown path.
    Object* Instantiate(const std::string& path, Vec3 position = {}, Quat rotation = {});
    /// Copies a tree, with its Copyable components and its local pose, to the end of `parent`'s children.
    Object& Copy(const Object& original, Object* parent);

    /// All objects, hidden ones too, oldest first.
    const std::vector<std::unique_ptr<Object>>& Objects() const { return mObjects; }
    /// The first active object of that name, or null.
    Object* Find(std::string_view name) const;
    /// The active objects with that tag, oldest first.
    std::vector<Object*> FindTagged(std::string_view tag) const;

    /// The components of exactly this type, oldest first, running or not.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> all;
        for (Component* component : GroupOf(typeid(T)).Members) all.push_back(static_cast<T*>(component));
        return all;
    }

    /// Those of All() that are running.
    template <class T>
    std::vector<T*> Running() {
        std::vector<T*> running = All<T>();
        std::erase_if(running, [](const Component* component) { return !component->IsRunning(); });
        return running;
    }

    /// Components start and step type by type: these types first, in this order, then all others.
    void SetStepOrder(const std::vector<std::type_index>& types);

    // The engine's frame calls these.

    void RunStartSteps();
    void RunFrameSteps();
    void NotifyAppPause(bool paused);
    void RemoveDoomed();
    void RemoveAllButPersistent();

private:
    friend class Object;

    struct Group {
        std::type_index Type;
        std::vector<Component*> Members;
    };

    std::size_t RankOf(std::type_index type);
    Group& GroupOf(std::type_index type) { return mGroups[RankOf(type)]; }
    void Register(Component& component);
    Object& CopyTree(const Object& original, Object* parent, CopyMap& copies);
    template <class Visit>
    void VisitRunning(Visit visit);

    std::vector<std::unique_ptr<Object>> mObjects;
    std::deque<Group> mGroups; // In step order.
    std::vector<Component*> mUnstarted;
    bool mAnyDoomed = false;
};

} // namespace stillpoint
