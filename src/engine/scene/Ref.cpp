#include "engine/scene/Ref.h"

#include <vector>

#include "engine/Log.h"

namespace stillpoint {
namespace {

struct Slot {
    Entity* Target = nullptr;
    std::uint32_t Generation = 1; // Never 0, which is the generation of an empty Ref.
};

// The table outlives every engine, so that a static Ref from an earlier one stays empty.
std::vector<Slot> slots;
std::vector<std::uint32_t> freeSlots;

} // namespace

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    mId = {freeSlots.back(), slots[freeSlots.back()].Generation};
    freeSlots.pop_back();
    slots[mId.Slot].Target = this;
}

Entity::~Entity() {
    slots[mId.Slot] = {nullptr, mId.Generation + 1};
    freeSlots.push_back(mId.Slot);
}

Entity* Entity::Find(Id id) {
    return id.Slot < slots.size() && slots[id.Slot].Generation == id.Generation ? slots[id.Slot].Target : nullptr;
}

Entity& Entity::Require(Id id) {
    Entity* entity = Find(id);
    if (!entity)
        Fail(id.Generation == 0 ? "Followed a Ref that was never set" : "Followed a Ref to something destroyed");
    return *entity;
}

} // namespace stillpoint
