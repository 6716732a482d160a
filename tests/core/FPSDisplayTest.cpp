/*
 * Reads the overlay's text with two fingers down in slow motion, then looks for the camera's entry
 * in a main level.
 */
#include <gtest/gtest.h>

#include "content/screens/services/ServiceScreens.h"
#include "core/TouchManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

TEST(FPSDisplay, ShowsTheRealFrameRateAndEachFingersLock) {
    TestGame game({.FirstScene = ""});
    Scene::Get().Instantiate(screens::kFrameRateOverlay);
    Time::Get().SetScale(0.03f);
    game.Touch.Down(0, {10, 10});
    game.Touch.Down(1, {90, 10});
    TouchManager::instance.LockFingerId(0);
    game.Run(4);
    // The 33.3 ms are a real frame of 1/30 s, untouched by the scale of 0.03. Only finger 0 was
    // locked.
    EXPECT_EQ(ShownTexts().at(0), "33.3 ms (30 fps) i:0=0/True/False   i:1=1/False/False  ");

    game.StartMainLevel(0);
    Scene::Get().Instantiate(screens::kFrameRateOverlay);
    game.Step();
    EXPECT_TRUE(IsTextShown(" Camera Speed:0"));
}

} // namespace
} // namespace stillpoint
