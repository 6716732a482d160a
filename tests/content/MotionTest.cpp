#include "content/screens/kit/Motion.h"
#include "engine/ui/UiFixture.h"

namespace stillpoint {
namespace {

using MotionTest = UiFixture;

// A menu page is drawn anew only where it changed, so a slow swing must not move its picture a little in every frame.
TEST_F(MotionTest, ASlowSwingMovesAndTurnsByWholePixelsAndLeavesMostFramesAlone) {
    Widget& swung = AddWidget(canvas, {.Size = {200, 100}});
    swung.Owner().Add<screens::Sway>(screens::Sway::By{.Offset = {0, 4}, .Degrees = 2, .Period = 4});
    const float pixel = 1 / Canvas::Scale();
    // The rim lies 100 units from the middle.
    const float turnStep = Degrees(pixel / 100);
    const auto isWhole = [](float steps) { return std::abs(steps - std::round(steps)) < 1e-3f; };
    int changes = 0;
    Vec3 place = swung.Owner().LocalPosition();
    // Turned the other way, it reads as nearly a whole turn.
    const auto angleOf = [&] { return std::remainder(swung.Owner().LocalEuler().z, 360.0f); };
    float angle = angleOf();
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step();
        const Vec3 nextPlace = swung.Owner().LocalPosition();
        const float nextAngle = angleOf();
        EXPECT_TRUE(isWhole(nextPlace.y / pixel)) << nextPlace.y;
        EXPECT_TRUE(isWhole(nextAngle / turnStep)) << nextAngle;
        changes += nextPlace != place || nextAngle != angle;
        place = nextPlace;
        angle = nextAngle;
    }
    // Smoothly it would change in all 120: four seconds of a swing over 16 pixels and 7 steps of its turn each way.
    EXPECT_GT(changes, 10);
    EXPECT_LT(changes, 60);
}

} // namespace
} // namespace stillpoint
