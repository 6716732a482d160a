#pragma once

#include "engine/scene/Scene.h"

namespace stillpoint {

/// Of the objects with that tag whose T passes the test, the nearest to a point, or null. The oldest wins a tie.
template <class T, class Test>
Object* FindNearest(std::string_view tag, Vec3 point, Test passes) {
    Object* nearest = nullptr;
    float shortest = 10000;
    for (Object* candidate : Scene::Get().FindTagged(tag)) {
        const T* component = candidate->Get<T>();
        const float distance = Distance(candidate->Position(), point);
        if (component && passes(*component) && distance < shortest) {
            nearest = candidate;
            shortest = distance;
        }
    }
    return nearest;
}

} // namespace stillpoint
