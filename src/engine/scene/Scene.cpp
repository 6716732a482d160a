/*
 * Creates, copies and removes objects, and drives the steps of their components. A component is
 * filed under its exact type in mGroups, whose order is the order of the start and frame steps.
 * New components wait in mUnstarted until RunStartSteps finds them able to start. Destroy only
 * dooms an object; RemoveDoomed frees it later, so that pointers hold while steps run.
 */
#include "engine/scene/Scene.h"

#include <utility>

#include "engine/scene/Catalogue.h"
#include "engine/scene/CopyMap.h"

namespace stillpoint {

Scene::~Scene() {
    for (const auto& object : mObjects) object->Destroy();
    RemoveDoomed();
}

Object& Scene::Create(std::string name) {
    return *mObjects.emplace_back(new Object(std::move(name)));
}

Object& Scene::Instantiate(const Template& build, Vec3 position, Quat rotation) {
    Object& root = Create("");
    build(root);
    root.SetLocalPosition(position);
    root.SetLocalRotation(rotation);
    return root;
}

Object* Scene::Instantiate(const std::string& path, Vec3 position, Quat rotation) {
    const Template build = Catalogue::Get().FindTemplate(path);
    if (!build) return nullptr;
    Object& root = Instantiate(build, position, rotation);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path;
    // "View/PlayerArm" gives "PlayerArm".
    root.Name = path.substr(path.rfind('/') + 1);
    return &root;
}

// The tree is copied whole before any component is relinked, since one may refer to a part that is
// copied later. The copy joins `parent` last, so that a parent inside the original does not make
// the walk meet its own copies.
Object& Scene::Copy(const Object& original, Object* parent) {
    CopyMap copies;
    Object& copy = CopyTree(original, nullptr, copies);
    for (Component* component : copy.AllInChildren<Component>()) component->Relink(copies);
    copy.SetParent(parent, Keep::Local);
    return copy;
}

Object& Scene::CopyTree(const Object& original, Object* parent, CopyMap& copies) {
    Object& copy = Create(original.Name);
    copies.Add(original, copy);
    copy.Tag = original.Tag;
    copy.Layer = original.Layer;
    copy.SetParent(parent, Keep::Local);
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    copy.SetActive(original.IsActive());
    for (const auto& component : original.Components()) {
        if (auto clone = component->Clone()) copies.Add(*component, copy.Attach(std::move(clone)));
    }
    for (const Object* child : original.Children()) CopyTree(*child, &copy, copies);
    return copy;
}

Object* Scene::Find(std::string_view name) const {
    for (const auto& object : mObjects) {
        if (object->IsActiveInScene() && object->Name == name) return object.get();
    }
    return nullptr;
}

std::vector<Object*> Scene::FindTagged(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& object : mObjects) {
        if (object->IsActiveInScene() && object->Tag == tag) found.push_back(object.get());
    }
    return found;
}

// Types without components get an empty group first, so that they hold their place. Unlisted
// groups all project to the end of `types`, and the stable sort keeps their order: groups C, A, B
// with types {B, A} become B, A, C.
void Scene::SetStepOrder(const std::vector<std::type_index>& types) {
    const auto place = [&](const Group& group) { return std::ranges::find(types, group.Type); };
    for (const std::type_index type : types) GroupOf(type);
    std::ranges::stable_sort(mGroups, {}, place);
}

std::size_t Scene::RankOf(std::type_index type) {
    const std::size_t rank = std::ranges::find(mGroups, type, &Group::Type) - mGroups.begin();
    if (rank == mGroups.size()) mGroups.push_back({type, {}});
    return rank;
}

void Scene::Register(Component& component) {
    GroupOf(typeid(component)).Members.push_back(&component);
    mUnstarted.push_back(&component);
}

void Scene::RunStartSteps() {
    const auto canStart = [](const Component* component) {
        return component->IsRunning() && !component->Owner().IsDoomed();
    };
    // A start step may create or show more components, which start in a further round.
    while (true) {
        std::erase_if(mUnstarted, [](const Component* component) { return component->mStarted; });
        std::vector<std::pair<std::size_t, Component*>> round;
        for (Component* component : mUnstarted) {
            if (canStart(component)) round.emplace_back(RankOf(typeid(*component)), component);
        }
        if (round.empty()) return;
        std::ranges::stable_sort(round, {}, [](const auto& entry) { return entry.first; });
        for (const auto& [rank, component] : round) {
            // Checked again, as an earlier start step of this round may have hidden or doomed the
            // component.
            if (canStart(component)) component->StartNow();
        }
    }
}

template <class Visit>
void Scene::VisitRunning(Visit visit) {
    // By index: a step may add components, even of new types.
    for (std::size_t rank = 0; rank < mGroups.size(); ++rank) {
        // A deque keeps this reference valid when a step adds a group at its end; a vector might
        // move the groups.
        const std::vector<Component*>& members = mGroups[rank].Members;
        for (std::size_t i = 0; i < members.size(); ++i) {
            Component& component = *members[i];
            if (component.mWasRunning && !(mAnyDoomed && component.Owner().IsDoomed())) visit(component);
        }
    }
}

void Scene::RunFrameSteps() {
    VisitRunning([](Component& component) { component.OnFrame(); });
}

void Scene::NotifyAppPause(bool paused) {
    VisitRunning([paused](Component& component) { component.OnAppPause(paused); });
}

void Scene::RemoveDoomed() {
    if (!std::exchange(mAnyDoomed, false)) return;
    // Writes an ancestor's doom into each descendant, since a child must not outlive the parent it
    // points at.
    for (const auto& object : mObjects) object->mDoomed = object->IsDoomed();

    const auto goes = [](const Component* component) { return component->Owner().mDoomed; };
    // Must precede the deletions below, because the test reads each component's owner.
    for (Group& group : mGroups) std::erase_if(group.Members, goes);
    std::erase_if(mUnstarted, goes);

    // Components go first, so that their destructors still find every object in place.
    for (const auto& object : mObjects) {
        while (object->mDoomed && !object->mComponents.empty()) {
            const std::unique_ptr<Component> last = std::move(object->mComponents.back());
            object->mComponents.pop_back();
        }
    }
    // A surviving parent must not keep a pointer to a child that is freed below.
    for (const auto& object : mObjects) {
        if (object->mDoomed && object->mParent) std::erase(object->mParent->mChildren, object.get());
    }
    std::erase_if(mObjects, [](const auto& object) { return object->mDoomed; });
}

// Only roots are tested: descendants go or stay with their root, so being marked persistent does
// not save a child.
void Scene::RemoveAllButPersistent() {
    for (const auto& object : mObjects) {
        if (!object->mParent && !object->mPersistent) object->Destroy();
    }
    RemoveDoomed();
}

} // namespace stillpoint
