#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"

namespace stillpoint {

class Collider;
class CopyMap;
class Object;

/// A piece of behaviour or data on an object. Its constructor cannot reach the object yet; OnAttach can.
class Component : public Entity {
public:
    Component() = default;
    Component(const Component& other) : Entity(other), mEnabled(other.mEnabled) {}

    Object& Owner() const { return *mOwner; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active together with all its ancestors.
    bool IsRunning() const;

    /// Runs the start step at once, for a caller that cannot wait for it. It still runs only once.
    void StartNow();

    /// Calls the method after `seconds` of scaled time: also while hidden, never once destroyed.
    template <class T>
    void CallLater(float seconds, void (T::*method)()) {
        Schedule(seconds, [self = static_cast<T*>(this), method] { (self->*method)(); });
    }

    /// At once, when added to its object.
    virtual void OnAttach() {}
    /// Once, before the first OnFrame, in the first frame in which the component runs.
    virtual void OnStart() {}
    /// Just before OnStart, and at once whenever a started component runs again.
    virtual void OnEnable() {}
    /// At once, whenever a started component stops running. Not on destruction.
    virtual void OnDisable() {}
    virtual void OnFrame() {}
    /// A trigger contact began between `other` and a collider of this object.
    virtual void OnContact(Collider& /*other*/) {}
    /// The app left the foreground, or came back to it.
    virtual void OnAppPause(bool /*paused*/) {}

    /// What a copy of the object gets in place of this component; by default nothing. See Copyable.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    /// Lets a clone point its Refs at the copies of their targets.
    virtual void Relink(const CopyMap& /*copies*/) {}

private:
    friend class Object;
    friend class Scene;

    void Schedule(float seconds, std::function<void()> call);
    void NoticeRunning();

    Object* mOwner = nullptr;
    bool mEnabled = true;
    bool mStarted = false;
    bool mWasRunning = false;
};

/// Base of a component that is copied with its object, by its copy constructor.
template <class T, class Base = Component>
class Copyable : public Base {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

} // namespace stillpoint
