#pragma once

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace stillpoint {

/// Plain scenery for tests of movement: a floor whose top is at 0, and whatever the test adds.
struct Scenery {
    Scenery() { Block({-30, -1, -30}, {30, 0, 30}); }

    Object& Block(Vec3 min, Vec3 max) {
        Object& block = Root.AddChild("Block", (min + max) / 2.0f);
        block.Add<BoxCollider>(max - min);
        return block;
    }

    /// Four wide about x = 0, rising toward +z.
    void Ramp(float fromZ, float toZ, float height) {
        std::vector<Vec3> corners;
        for (const float x : {-2.0f, 2.0f})
            corners.insert(corners.end(), {{x, 0, fromZ}, {x, 0, toZ}, {x, height, toZ}});
        Root.AddChild("Ramp").Add<HullCollider>(corners);
    }

    Object& Root = Scene::Get().Create("Scenery");
};

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}

} // namespace stillpoint
