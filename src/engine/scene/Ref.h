#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace stillpoint {

/// What a Ref can point at: objects and components.
class Entity {
public:
    struct Id {
        std::uint32_t Slot = 0;
        std::uint32_t Generation = 0;
    };

    Entity();
    /// A copy is a new entity: no Ref to the original leads to it.
    Entity(const Entity&) : Entity() {}
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Id Identity() const { return mId; }

    /// Null once the entity is destroyed.
    static Entity* Find(Id id);
    /// Stops the program with a message once the entity is destroyed.
    static Entity& Require(Id id);

private:
    Id mId;
};

/// A handle that becomes empty when its target is destroyed. Following an empty one stops the program.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_base_of_v<T, U> Ref(U* target) : mId(target ? target->Identity() : Entity::Id{}) {}

    template <class U>
    requires std::is_base_of_v<Entity, U> && std::is_base_of_v<T, U> Ref(U& target) : mId(target.Identity()) {}

    /// Null when empty.
    T* Get() const { return static_cast<T*>(Entity::Find(mId)); }
    T& operator*() const { return static_cast<T&>(Entity::Require(mId)); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Entity::Find(mId) != nullptr; }

    /// All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return Entity::Find(a.mId) == Entity::Find(b.mId); }

private:
    Entity::Id mId;
};

} // namespace stillpoint
