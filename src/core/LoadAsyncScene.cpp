#include "core/LoadAsyncScene.h"

#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "engine/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace stillpoint {

void LoadAsyncScene::OnStart() {
    Time::Get().SetScale(1);
    GameGlobal::instance->ClearGameObjectList();
    progress->Value = "Loading...";
    LoadScene();
}

Routine LoadAsyncScene::LoadScene() {
    SceneLoader& loader = SceneLoader::Get();
    const std::string name = SceneLoadManager::instance.SceneName;
    Time::Get().SetScale(1);
    Log("LoadSceneAsync:{}", name);
    loader.LoadInBackground(name, [name] { Log("LoadSceneAsync completed:{}", name); });

    // The load is neither done nor allowed to finish while this loop runs, hence the fixed flags.
    while (loader.Progress() < 1) {
        const bool ready = loader.Progress() >= SceneLoader::kReadyProgress;
        progressValue = ready ? 1 : loader.Progress();
        Log("async.progress:{} / False / False", loader.Progress());
        progress->Value = fmt::format("{}%", static_cast<int>(progressValue * 100));
        if (ready) {
            loader.AllowFinish();
            Log("async exit:{} / False / True", loader.Progress());
            co_return;
        }
        co_await Wait{};
    }
}

void LoadAsyncScene::UnloadScene() {
    // Only one scene exists at a time, so the last one went when this one came.
    Log("UnloadSceneAsync completed:{}", SceneLoadManager::instance.LastSceneName);
    LoadScene();
}

} // namespace stillpoint
