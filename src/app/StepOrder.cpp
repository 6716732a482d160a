#include "app/StepOrder.h"

#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "engine/scene/Scene.h"

namespace stillpoint {

void DeclareStepOrder(Scene& scene) {
    scene.SetStepOrder({
        typeid(GameGlobal),
        // Before the menu, which unmutes only the music: this way switching music on brings the sounds back too.
        typeid(AudioManager),

        // The menu scene

        // A level scene
    });
}

} // namespace stillpoint
