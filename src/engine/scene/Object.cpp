/*
 * Keeps a tree of objects whose local poses are what is stored, while world poses are worked out
 * on demand. Each local change marks the object and its descendants as moved, and World recomputes
 * a marked pose when it is next asked for. Activity instead is pushed down the tree at once, and
 * the components are told.
 */
#include "engine/scene/Object.h"

#include "engine/Log.h"
#include "engine/scene/Scene.h"

namespace stillpoint {
namespace {

/// Undoes a scale. An axis that was scaled to nothing is left alone.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) v[axis] /= scale[axis];
    }
    return v;
}

} // namespace

Object& Object::Root() {
    return mParent ? mParent->Root() : *this;
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    Object& child = Scene::Get().Create(std::move(name));
    child.SetParent(this, Keep::Local);
    child.SetLocalPosition(localPosition);
    return child;
}

Object* Object::Find(std::string_view path) {
    // For "a/b" the child "a" is found and then searched for "b". Without a slash, substr(0, npos)
    // is the whole path. Only the first child of a matching name is searched.
    const std::size_t slash = path.find('/');
    for (Object* child : mChildren) {
        if (child->Name == path.substr(0, slash))
            return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view name) {
    // Depth first: a child's whole subtree comes before its next sibling.
    for (Object* child : mChildren) {
        if (child->Name == name) return child;
        if (Object* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Object::SetParent(Object* parent, Keep keep) {
    // Checked before any link changes, since a cycle would make the recursion through parents
    // endless. IsWithin counts the object itself, so it cannot be its own parent either.
    if (parent && parent->IsWithin(*this)) Fail("An object cannot become its own descendant: " + Name);
    // Taken while the old parent is still linked, as World would otherwise use the new one.
    const WorldPose before = keep == Keep::World ? World() : WorldPose{};
    if (mParent) std::erase(mParent->mChildren, this);
    mParent = parent;
    if (mParent) mParent->mChildren.push_back(this);
    MarkMoved();
    if (keep == Keep::World) {
        SetPosition(Vec3(before.Matrix[3]));
        SetRotation(before.Rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3.
        SetLocalScale(mParent ? Unscaled(before.Scale, mParent->Scale()) : before.Scale);
    }
    RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

void Object::SetActive(bool active) {
    mActive = active;
    RefreshActive();
}

void Object::Destroy() {
    // Only leaves marks and frees nothing here, so a component may call this on its own owner and
    // carry on.
    mDoomed = true;
    Scene::Get().mAnyDoomed = true;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *mComponents.emplace_back(std::move(component));
    // The owner must be set before OnAttach, which may already use it.
    attached.mOwner = this;
    Scene::Get().Register(attached);
    attached.OnAttach();
    return attached;
}

void Object::RefreshActive() {
    const bool active = mActive && (!mParent || mParent->mActiveInScene);
    // If this object's state stays the same, so does that of its descendants, and the walk can end
    // here.
    if (active == mActiveInScene) return;
    // Stored before the walk, because the children read it through mParent.
    mActiveInScene = active;
    // By index: a notice may add components or children.
    for (std::size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->RefreshActive();
    for (std::size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->NoticeRunning();
}

void Object::SetLocalPosition(Vec3 position) {
    mLocalPosition = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    // Renormalised, or rounding would build up in something that spins for long.
    const float length = Length(Vec2(Length(Vec3(rotation.x, rotation.y, rotation.z)), rotation.w));
    mLocalRotation = rotation / length;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    mLocalScale = scale;
    MarkMoved();
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Undoes position, rotation and scale in the reverse of the order in which they apply. For an
    // unrotated object at x = 10 with scale 2, a world x of 14 becomes 2.
    return Unscaled(Inverse(Rotation()) * (worldPoint - Position()), Scale());
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(mParent ? mParent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(mParent ? Inverse(mParent->Rotation()) * rotation : rotation);
}

void Object::LookAt(Vec3 point) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0))
        SetRotation(LookRotation(direction));
}

void Object::MarkMoved() {
    // A moved object's descendants are all marked already.
    if (mMoved) return;
    mMoved = true;
    for (Object* child : mChildren) child->MarkMoved();
}

const Object::WorldPose& Object::World() const {
    if (!mMoved) return mWorld;
    // The version goes up once per recomputation, however many changes came before it.
    mWorld = {Compose(mLocalPosition, mLocalRotation, mLocalScale), mLocalRotation, mLocalScale, mWorld.Version + 1};
    if (mParent) {
        // This clears the marks of the ancestors before this object's own, so that nothing
        // unmarked ever lies below a marked object. MarkMoved relies on that when it stops early.
        const WorldPose& parent = mParent->World();
        mWorld.Matrix = parent.Matrix * mWorld.Matrix;
        mWorld.Rotation = parent.Rotation * mWorld.Rotation;
        mWorld.Scale *= parent.Scale;
    }
    mMoved = false;
    return mWorld;
}

} // namespace stillpoint
