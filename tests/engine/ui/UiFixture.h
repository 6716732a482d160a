/*
 * Gives each test a running engine, simulated fingers and a canvas, with helpers that add widgets
 * and components in one call.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "support/Pointer.h"
#include "support/TestEngine.h"

namespace stillpoint {

/// An engine with one empty canvas.
class UiFixture : public testing::Test {
protected:
    static Object& NewCanvas(int sortOrder) { return Scene::Get().Create("Canvas").Add<Canvas>(sortOrder).Owner(); }
    static Widget& AddWidget(Object& parent, const Placement& place) { return parent.AddChild("").Add<Widget>(place); }

    template <class T>
    static T& Add(Object& parent, const Placement& place = {}) {
        return AddWidget(parent, place).Owner().Add<T>();
    }

    // Must stay the first member: `touch` steps it, and `canvas` is created in the scene, which
    // needs the engine up.
    TestEngine engine;
    Fingers touch{[this] { engine.Step(); }};
    Object& canvas = NewCanvas(0);
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // The tolerance absorbs rounding from scaling and rotation.
    return Distance(arg, Vec2(x, y)) < 0.1f;
}

} // namespace stillpoint
