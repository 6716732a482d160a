#pragma once

#include "engine/scene/Routine.h"

namespace stillpoint {

class Slider;
class Text;

/// A loading screen: loads the scene that SceneLoadManager names in the background and shows how far it has got.
/// The game's own flow loads its scenes directly.
class LoadAsyncScene : public Component {
public:
    Ref<Text> progress;
    /// The scene's bar, which the scene fills itself.
    Ref<Slider> slider;

    /// The other way to begin, which the start step does not take: lets the last scene go and then loads.
    void UnloadScene();

    void OnStart() override;

private:
    Routine LoadScene();

    /// From 0 to 1.
    float progressValue = 0;
};

} // namespace stillpoint
