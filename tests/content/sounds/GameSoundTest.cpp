/*
 * Plays shots through a loopback device and judges them by level, side and pitch. hearShot stops
 * whatever sounded before, starts one shot, steps the game and listens, so the near shot can serve
 * as the yardstick for the far and slowed ones.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "engine/scene/Time.h"
#include "support/Hearing.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

TEST(GameSound, AShotIsHeardFromItsPlaceSlowsWithTimeAndFollowsTheMusicSetting) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    SoundDevice device(SoundDevice::Output::Loopback);
    const auto hearShot = [&](Vec3 position) {
        AudioManager::instance->StopAll();
        AudioManager::instance->PlaySound("weapon_2_fire", position);
        game.Step();
        return Listen(device);
    };

    const Heard near = hearShot({4, 0, 2});
    EXPECT_GT(near.Right, 0.05f);
    EXPECT_GT(near.Right, 2 * near.Left);

    const Heard far = hearShot({-24, 0, 12});
    EXPECT_GT(far.Left, 2 * far.Right);
    EXPECT_LT(far.Level(), near.Level() / 2);
    EXPECT_GT(far.Level(), near.Level() / 4);

    Time::Get().SetScale(0.03f);
    const Heard slow = hearShot({4, 0, 2});
    EXPECT_LT(slow.Hz, near.Hz / 2);
    EXPECT_GT(slow.Level(), near.Level() / 2);

    // The slow shot is not stopped first, so this hears the setting act on a sound under way; the
    // last check covers one started afterwards.
    GameGlobal::instance->Music = false;
    game.Step();
    EXPECT_LT(Listen(device).Level(), 1e-4f) << "The slow shot should fall silent at once";
    EXPECT_LT(hearShot({4, 0, 2}).Level(), 1e-4f);
}

} // namespace
} // namespace stillpoint
