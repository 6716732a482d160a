/*
 * Checks what menu windows have in common: the touches they catch, a button that acts only once,
 * and the sounds of a tap. The first test creates the prefabs directly and asks the Ui what lies
 * under a point. The others open windows through the game and tap them as a player would.
 */
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Ui.h"
#include "menus/MenuGame.h"

namespace stillpoint {
namespace {

TEST(Windows, EachTakesEveryTouchFromItsFirstFrameWhileTheTipTakesNone) {
    MenuGame game;
    for (const std::string name : {"BlindBox", "RewardCoin", "UnlockWeapon", "WeaponUpgrade", "UnlockItemTip",
                                   "UnlockMainLevelTip", "QuitGameTip", "StoreScore", "WinRanking", "TipCanvas"}) {
        Object& window = CreatePrefab("Prefabs/Menu/" + name);
        for (const float seconds : {0.0f, 0.5f}) {
            game.Run(seconds);
            // Two opposite corners of the 1280 x 720 screen and two places further in.
            for (const Vec2& place : {Vec2(1, 1), Vec2(1279, 719), Vec2(640, 420), Vec2(300, 300)}) {
                const Widget* widget = Ui::Get().WidgetAt(place);
                // Climbs from the widget that was hit to the top of its tree, which must be the
                // window. Where nothing is hit, root stays null, as is right for TipCanvas alone.
                const Object* root = widget ? &widget->Owner() : nullptr;
                while (root && root->Parent()) root = root->Parent();
                EXPECT_EQ(root == &window, name != "TipCanvas") << name << " after " << seconds << " s";
            }
        }
        window.Destroy();
        game.Step();
    }
}

TEST(Windows, OneThatIsFadingOutTakesNoTouchAndActsOnlyOnce) {
    MenuGame game;
    int calls = 0;
    GameGlobal::instance->ShowRewardCoin(100, [&] { ++calls; });
    game.Run(0.4f);
    game.TapWithTwoFingers("CollectButton");
    // The callback has run at the tap, not at the end of the fade, and the second finger has not
    // repeated it.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(FindButton("MapButton"));
    game.Run(0.3f);
    EXPECT_FALSE(IsTextShown("COLLECT"));
}

TEST(Windows, ButtonsOfPagesAndWindowsMakeTheirSounds) {
    using Sounds = std::vector<std::string>;
    const Sounds click = {"Sound:button"};
    // One continuous route, so the order matters: each button must be within reach after the taps
    // before it. It starts in the rating prompt, which a save at level 7 brings up.
    const std::pair<const char*, Sounds> walk[] = {
        {"Star2", {}},
        {"NotNowButton", {}},
        {"CoinButton", {}},
        {"WarehouseButton", click},
        {"Weapon1_1", click},
        {"BUY", click},
        {"UpgradeButton", {"Sound:weapon_upgrade", "Sound:button"}},
        {"EQUIP", click},
        {"ReturnButton", click},
        {"BoxButton", click},
        {"OpenButton", {"Sound:blind_box_1", "Sound:button"}},
        {"ReturnButton", click},
    };
    MenuGame game({.Saved = {{"UnlockMainLevel", 7}, {"GameCoin", "4000"}}});
    for (const auto& [button, expected] : walk) {
        // Silences what the previous tap left playing, which would otherwise be counted for this
        // one.
        AudioManager::instance->StopAll();
        ASSERT_TRUE(game.Touch.TapButton(button)) << button;
        Sounds heard;
        for (const AudioSource* source : Scene::Get().All<AudioSource>()) {
            // Looping sources are left out, since they are not the answer to a tap.
            if (source->IsPlaying() && !source->Loop) heard.push_back(source->Owner().Name);
        }
        EXPECT_EQ(heard, expected) << button;
        game.Run(0.4f);
    }
}

} // namespace
} // namespace stillpoint
