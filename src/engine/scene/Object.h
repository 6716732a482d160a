#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace stillpoint {

/// What a change of parent leaves as it was.
enum class Keep { World, Local };

/// A node of the scene's tree, with a pose and components. The scene owns it; keep a Ref to it across frames.
class Object final : public Entity {
public:
    std::string Name;
    std::string Tag;
    stillpoint::Layer Layer;

    // Tree

    Object* Parent() const { return mParent; }
    Object& Root();
    /// In order; widgets draw later children on top.
    const std::vector<Object*>& Children() const { return mChildren; }
    Object& AddChild(std::string name, Vec3 localPosition = {});
    /// The descendant at a path such as "View/PlayerArm", hidden or not, or null.
    Object* Find(std::string_view path);
    /// The first descendant of that name at any depth, or null.
    Object* FindDescendant(std::string_view name);
    /// Makes this the last child of `parent`, or a root for null.
    void SetParent(Object* parent, Keep keep = Keep::World);
    void MakeLastChild() { SetParent(mParent, Keep::Local); }
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;

    // Life

    /// The object's own switch, whatever its ancestors'.
    bool IsActive() const { return mActive; }
    bool IsActiveInScene() const { return mActiveInScene; }
    void SetActive(bool active);
    /// Removes the object and its descendants at the end of the frame. Until then they take no step, contact or click.
    void Destroy();
    bool IsDoomed() const { return mDoomed || (mParent && mParent->IsDoomed()); }
    /// Lets this root object survive scene loads.
    void MakePersistent() { mPersistent = true; }

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The nearest T on this object or an ancestor, or null.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !mParent ? own : mParent->GetInParents<T>();
    }

    /// Every T on this object and its descendants, hidden or not, depth first.
    template <class T>
    std::vector<T*> AllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// The first of AllInChildren, or null.
    template <class T>
    T* GetInChildren() const {
        const std::vector<T*> found = AllInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    // Pose relative to the parent

    Vec3 LocalPosition() const { return mLocalPosition; }
    Quat LocalRotation() const { return mLocalRotation; }
    Vec3 LocalEuler() const { return ToEuler(mLocalRotation); }
    Vec3 LocalScale() const { return mLocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(Vec3 scale);
    /// Turns about the object's own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(mLocalRotation * FromEuler(angles)); }

    // Pose in the world

    Vec3 Position() const { return Vec3(World().Matrix[3]); }
    Quat Rotation() const { return World().Rotation; }
    /// The product of the scales down the tree; exact unless an unevenly scaled ancestor has a turned child.
    Vec3 Scale() const { return World().Scale; }
    const Mat4& Matrix() const { return World().Matrix; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(Matrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Turns forward toward a point; nothing happens when the object stands on it.
    void LookAt(Vec3 point);
    /// Differs from its last value whenever the pose in the world may have changed since.
    std::uint32_t PoseVersion() const { return World().Version; }

private:
    friend class Scene;

    struct WorldPose {
        Mat4 Matrix;
        Quat Rotation;
        Vec3 Scale;
        std::uint32_t Version = 0;
    };

    explicit Object(std::string name) : Name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void MarkMoved();
    const WorldPose& World() const;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Object* child : mChildren) child->Collect(found);
    }

    Object* mParent = nullptr;
    std::vector<Object*> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Vec3 mLocalPosition{0};
    Quat mLocalRotation;
    Vec3 mLocalScale{1};
    mutable WorldPose mWorld;
    mutable bool mMoved = true;
    bool mActive = true;
    bool mActiveInScene = true;
    bool mDoomed = false;
    bool mPersistent = false;
};

} // namespace stillpoint
