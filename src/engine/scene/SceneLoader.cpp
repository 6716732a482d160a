/*
 * Holds at most one request, which a newer one replaces together with its callback. Step first
 * runs the preparations of a background load, one per call, and then swaps the scenes once
 * MayFinish is set.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/FaultLines.h"
#include "engine/Log.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Scene.h"

namespace stillpoint {
namespace {

const SceneRecipe* RecipeOf(const std::string& name) {
    const SceneRecipe* recipe = Catalogue::Get().FindScene(name);
    if (!recipe) Log(faults::kNoScene, name);
    return recipe;
}

} // namespace

void SceneLoader::Load(const std::string& name) {
    if (RecipeOf(name)) mRequest = Request{.Name = name, .MayFinish = true};
}

void SceneLoader::LoadInBackground(const std::string& name, std::function<void()> onDone) {
    if (const SceneRecipe* recipe = RecipeOf(name))
        mRequest = Request{
            .Name = name, .InBackground = true, .ToPrepare = recipe->Preparations.size(), .OnDone = std::move(onDone)};
}

void SceneLoader::AllowFinish() {
    if (mRequest) mRequest->MayFinish = true;
}

float SceneLoader::Progress() const {
    if (!mRequest) return 1;
    // Also covers a scene without preparations, which would divide zero by zero below. With 1 of 3
    // done, the result is 0.9 * 1 / 3 = 0.3.
    if (mRequest->Prepared == mRequest->ToPrepare) return kReadyProgress;
    return kReadyProgress * static_cast<float>(mRequest->Prepared) / static_cast<float>(mRequest->ToPrepare);
}

bool SceneLoader::Step() {
    if (!mRequest) return false;
    const SceneRecipe& recipe = *RecipeOf(mRequest->Name);
    if (mRequest->Prepared < mRequest->ToPrepare) {
        recipe.Preparations[mRequest->Prepared++]();
    } else if (mRequest->MayFinish) {
        mCurrentName = mRequest->Name;
        const std::function<void()> onDone = std::move(mRequest->OnDone);
        // Cleared before the build, so that a load requested by the new scene or by onDone is kept
        // for the next Step.
        mRequest.reset();
        Scene::Get().RemoveAllButPersistent();
        recipe.Build();
        if (onDone) onDone();
        return true;
    }
    return false;
}

} // namespace stillpoint
