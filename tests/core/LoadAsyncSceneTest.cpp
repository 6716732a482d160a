/*
 * Drives the loading screen from its first frame until the scene it loads has taken over. The
 * fixture registers a slow scene, names it in the load manager and opens the screen in slow
 * motion. Both tests end in ExpectToArrive, which runs the game until the new scene is current and
 * checks that it completed once.
 */
#include <gmock/gmock.h>

#include "content/screens/services/ServiceScreens.h"
#include "core/GameGlobal.h"
#include "core/LoadAsyncScene.h"
#include "core/SceneLoadManager.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// The loading scene is built but not started. It is to load a scene that takes three steps to prepare.
class LoadingScreen : public testing::Test {
protected:
    LoadingScreen() {
        game.Boot();
        const auto work = [] {};
        Catalogue::Get().AddScene("Slow", {work, {work, work, work}});
        SceneLoadManager::instance.SceneName = "Slow";
        SceneLoader::Get().Load(screens::kLoadingScene);
        game.Step();
        // Left slow on purpose, so that ExpectToArrive can tell that loading puts the scale back
        // to 1.
        Time::Get().SetScale(0.03f);
    }

    void ExpectToArrive() {
        EXPECT_TRUE(game.RunUntil([] { return SceneLoader::Get().CurrentName() == "Slow"; }));
        EXPECT_EQ(game.Logged->Count("completed:Slow"), 1);
        EXPECT_EQ(Time::Get().Scale(), 1);
    }

    static LoadAsyncScene& Screen() { return *Scene::Get().All<LoadAsyncScene>().at(0); }

    TestGame game{{.FirstScene = ""}};
};

TEST_F(LoadingScreen, ClearsTheListedObjectsCountsUpAndGivesWay) {
    const Ref<Object> listed = GameGlobal::instance->ObjectList.emplace_back(Scene::Get().Create("Listed"));
    std::vector<std::string> texts;
    std::vector<float> bar;
    game.Present = [&] {
        EXPECT_FALSE(listed);
        // Frames that show the same text as the last one are skipped, which leaves one entry for
        // each change however many frames a step takes.
        if (!texts.empty() && texts.back() == Screen().progress->Value) return;
        texts.push_back(Screen().progress->Value);
        bar.push_back(Screen().slider->Value());
    };
    ExpectToArrive();
    // Each step moves the text by about 30 points but the bar by a third. 29 and 59 are accepted
    // because a float just under 0.3 or 0.6 loses its fraction when cut to a whole number.
    EXPECT_THAT(texts, ElementsAre("0%", AnyOf("29%", "30%"), AnyOf("59%", "60%"), "100%"));
    EXPECT_THAT(bar, Pointwise(FloatNear(0.01f), {0.0f, 0.33f, 0.67f, 1.0f}));
}

TEST_F(LoadingScreen, CanBeginByUnloadingTheLastScene) {
    SceneLoadManager::instance.LastSceneName = "Old";
    Screen().SetEnabled(false);
    // Called by hand on a disabled screen, so the arrival has to follow from the unloading.
    Screen().UnloadScene();
    EXPECT_EQ(game.Logged->Count("completed:Old"), 1);
    ExpectToArrive();
}

} // namespace
} // namespace stillpoint
